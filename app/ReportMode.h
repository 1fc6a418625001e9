#pragma once
// The program started by a script: no window, one report written to a file.

#include <string>

namespace corvane {

// Runs the collection run without showing anything, writes the report to the
// file all or nothing, and returns the exit code. Nothing waits for a user.
int RunReportMode(const std::string& path);

// Says what is wrong with the arguments where a script can read it, and
// returns the exit code for bad arguments.
int RejectArguments(const std::string& problem);

}  // namespace corvane
