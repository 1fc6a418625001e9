#pragma once
// The texts of saving a report: the name the Save As dialog suggests and what
// the user is told when a save fails.

#include <cstdint>
#include <string>

namespace corvane {

// "<computer name> report.txt"; characters a file name cannot hold become "_",
// and without a computer name it is just "report.txt".
std::string SuggestedReportName(const std::string& computerName);

// The system's description of an error without its line end, or "Error N."
// when the system has none.
std::string ErrorReasonText(uint32_t error, const std::string& systemText);

// The same for an error of this system, with the system's own description.
std::string SystemErrorReason(uint32_t error);

// The message shown when a save fails: the file, then the reason, and, when
// the old contents could not go back under the file's name, where they are.
std::string SaveFailureText(const std::string& path, const std::string& reason,
                            const std::string& oldContentsIn = std::string());

// Where the old contents of a file are after a save that failed half way.
std::string OldContentsText(const std::string& oldContentsIn);

// Why the Save As dialog gave no file name, from its extended error (never 0).
std::string SaveDialogFailureText(uint32_t dialogError);

// The message shown when the Save As dialog fails.
std::string SaveDialogFailureMessage(const std::string& reason);

}  // namespace corvane
