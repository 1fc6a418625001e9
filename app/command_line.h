#pragma once
// What the program was asked to do by its command line: nothing (the window),
// write a report to a file, or merge a folder of report tables into one,
// without showing anything.

#include <string>
#include <vector>

namespace corvane {

// Exit codes of the report and merge modes, documented for scripts.
inline constexpr int kExitReportWritten = 0;
inline constexpr int kExitBadArguments = 2;
inline constexpr int kExitReportNotWritten = 3;
inline constexpr int kExitSomeFilesSkipped = 4;  // the merged table is written without them
// The window's program, ended by a fault it could not go on from.
inline constexpr int kExitAfterFault = 3;

inline constexpr char kUsage[] = "usage: corvane [/report FILE | /merge FOLDER TABLE.csv]";

enum class LaunchMode { Interactive, Report, Merge, BadArguments };

struct LaunchRequest {
  LaunchMode mode = LaunchMode::Interactive;
  std::string reportPath;   // Report: the file to write
  std::string mergeFolder;  // Merge: the folder of report tables
  std::string mergeTable;   // Merge: the table to write
  std::string problem;      // BadArguments: what is wrong, in a few words
};

// Splits the text after the program name into arguments: blanks separate them,
// double quotes group blanks into one argument and are dropped ("" is an empty
// argument). No escapes: a Windows file name cannot hold a quote.
std::vector<std::string> SplitCommandLine(const std::string& commandLine);

// No arguments: the window. "/report FILE" or "-report FILE" (any case):
// the report mode. "/merge FOLDER TABLE" or "-merge FOLDER TABLE": the merge
// mode. Anything else is a bad argument list.
LaunchRequest ParseLaunchArguments(const std::vector<std::string>& arguments);

}  // namespace corvane
