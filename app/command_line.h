#pragma once
// What the program was asked to do by its command line: nothing (the window),
// or write a report to a file without showing anything.

#include <string>
#include <vector>

namespace corvane {

// Exit codes of the report mode, documented for scripts.
inline constexpr int kExitReportWritten = 0;
inline constexpr int kExitBadArguments = 2;
inline constexpr int kExitReportNotWritten = 3;
// The window's program, ended by a fault it could not go on from.
inline constexpr int kExitAfterFault = 3;

enum class LaunchMode { Interactive, Report, BadArguments };

struct LaunchRequest {
  LaunchMode mode = LaunchMode::Interactive;
  std::string reportPath;  // Report: the file to write
  std::string problem;     // BadArguments: what is wrong, in a few words
};

// Splits the text after the program name into arguments: blanks separate them,
// double quotes group blanks into one argument and are dropped ("" is an empty
// argument). No escapes: a Windows file name cannot hold a quote.
std::vector<std::string> SplitCommandLine(const std::string& commandLine);

// No arguments: the window. "/report FILE" or "-report FILE" (any case):
// the report mode. Anything else is a bad argument list.
LaunchRequest ParseLaunchArguments(const std::vector<std::string>& arguments);

}  // namespace corvane
