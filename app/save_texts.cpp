#include "app/save_texts.h"

#include <cstring>

namespace corvane {
namespace {

bool AllowedInFileName(char c) {
  return static_cast<unsigned char>(c) >= 32 && std::strchr("\\/:*?\"<>|", c) == nullptr;
}

bool IsLineEndOrBlank(char c) { return c == '\r' || c == '\n' || c == ' ' || c == '\t'; }

}  // namespace

std::string SuggestedReportName(const std::string& computerName) {
  if (computerName.empty()) return "report.txt";
  std::string name = computerName;
  for (char& c : name) {
    if (!AllowedInFileName(c)) c = '_';
  }
  return name + " report.txt";
}

std::string ErrorReasonText(uint32_t error, const std::string& systemText) {
  std::string reason = systemText;
  while (!reason.empty() && IsLineEndOrBlank(reason.back())) reason.pop_back();
  if (reason.empty()) reason = "Error " + std::to_string(error) + ".";
  return reason;
}

std::string SaveFailureText(const std::string& path, const std::string& reason) {
  return "The report could not be saved to\n" + path + "\n\n" + reason;
}

}  // namespace corvane
