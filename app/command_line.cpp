#include "app/command_line.h"

#include <cctype>

namespace corvane {
namespace {

bool IsBlank(char c) { return c == ' ' || c == '\t'; }

std::string Lowered(std::string text) {
  for (char& c : text) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return text;
}

bool IsReportOption(const std::string& argument) {
  const std::string option = Lowered(argument);
  return option == "/report" || option == "-report";
}

LaunchRequest Bad(std::string problem) {
  LaunchRequest request;
  request.mode = LaunchMode::BadArguments;
  request.problem = std::move(problem);
  return request;
}

}  // namespace

std::vector<std::string> SplitCommandLine(const std::string& commandLine) {
  std::vector<std::string> arguments;
  std::string current;
  bool inArgument = false;  // a quote starts an argument even when it stays empty
  bool quoted = false;
  for (char c : commandLine) {
    if (c == '"') {
      quoted = !quoted;
      inArgument = true;
    } else if (IsBlank(c) && !quoted) {
      if (inArgument) arguments.push_back(current);
      current.clear();
      inArgument = false;
    } else {
      current += c;
      inArgument = true;
    }
  }
  if (inArgument) arguments.push_back(current);
  return arguments;
}

LaunchRequest ParseLaunchArguments(const std::vector<std::string>& arguments) {
  if (arguments.empty()) return LaunchRequest{};
  if (!IsReportOption(arguments[0])) return Bad("unknown option " + arguments[0]);
  if (arguments.size() < 2 || arguments[1].empty()) {
    return Bad("no file given after " + arguments[0]);
  }
  if (arguments.size() > 2) return Bad("unexpected argument " + arguments[2]);
  LaunchRequest request;
  request.mode = LaunchMode::Report;
  request.reportPath = arguments[1];
  return request;
}

}  // namespace corvane
