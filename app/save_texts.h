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

// The message shown when a save fails: the file, then the reason.
std::string SaveFailureText(const std::string& path, const std::string& reason);

}  // namespace corvane
