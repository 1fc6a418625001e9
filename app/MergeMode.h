#pragma once
// The program started by a script to gather the report tables of many
// machines: no window, one table written to a file.

#include <string>

namespace corvane {

// Merges every report table of the folder (its "*.csv" files, not those of
// its subfolders, and not the table itself when it lies there) into the
// table file, written all or nothing. Each file left out is named on the
// error output with the reason. Returns the exit code. Nothing waits for a user.
int RunMergeMode(const std::string& folder, const std::string& table);

}  // namespace corvane
