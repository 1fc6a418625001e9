/*
 * Builds the texts of saving a report: the file name the dialog suggests, the reason for a system
 * error, and the messages shown when a save or the Save As dialog fails. These are pure string
 * functions. The Win32 SystemErrorReason fetches the system's text and passes it to
 * ErrorReasonText.
 */
#include "app/save_texts.h"

#include <cstdio>
#include <cstring>

#include "app/all_or_nothing.h"

namespace corvane {
namespace {

bool AllowedInFileName(char c) {
  // The check for 32 comes first, so NUL never reaches strchr, which would otherwise match the
  // set's own terminator.
  return static_cast<unsigned char>(c) >= 32 && std::strchr("\\/:*?\"<>|", c) == nullptr;
}

bool IsLineEndOrBlank(char c) { return c == '\r' || c == '\n' || c == ' ' || c == '\t'; }

}  // namespace

// Characters are replaced one for one. For example, "PC:1" gives "PC_1 report.txt".
std::string SuggestedReportName(const std::string& computerName) {
  if (computerName.empty()) return "report.txt";
  std::string name = computerName;
  for (char& c : name) {
    if (!AllowedInFileName(c)) c = '_';
  }
  return name + " report.txt";
}

std::string ErrorReasonText(uint32_t error, const std::string& systemText) {
  // The system's own words speak of a file name, while it is the folder's
  // path that leaves no room for the working file.
  if (error == kErrorPathTooLong) return "The path is too long.";
  std::string reason = systemText;
  while (!reason.empty() && IsLineEndOrBlank(reason.back())) reason.pop_back();
  if (reason.empty()) reason = "Error " + std::to_string(error) + ".";
  return reason;
}

std::string SaveFailureText(const std::string& path, const std::string& reason,
                            const std::string& oldContentsIn) {
  std::string text = "The report could not be saved to\n" + path + "\n\n" + reason;
  // The old-contents note is added only when a save failed half way and left a place to name.
  if (!oldContentsIn.empty()) text += "\n\n" + OldContentsText(oldContentsIn);
  return text;
}

std::string OldContentsText(const std::string& oldContentsIn) {
  return "The file's old contents are now in " + oldContentsIn + ".";
}

std::string SaveDialogFailureText(uint32_t dialogError) {
  struct DialogError {
    uint32_t code;
    const char* text;
  };
  static constexpr DialogError kDialogErrors[] = {
      {0x3003, "The name typed is longer than a path may be."},  // FNERR_BUFFERTOOSMALL
      {0x3002, "The name typed is not a valid file name."},      // FNERR_INVALIDFILENAME
  };
  // A known code gets its own sentence. Any other code is shown as the four hex digits of its low
  // 16 bits, so 0x3001 reads "(error 3001)".
  for (const DialogError& known : kDialogErrors)
    if (known.code == dialogError) return known.text;
  char code[8];
  // The mask caps the output at four digits, which fit the eight-byte buffer with its NUL.
  std::snprintf(code, sizeof code, "%04X", static_cast<unsigned>(dialogError & 0xFFFFu));
  return std::string("The Save As dialog could not be shown (error ") + code + ").";
}

std::string SaveDialogFailureMessage(const std::string& reason) {
  return "The report could not be saved.\n\n" + reason;
}

}  // namespace corvane
