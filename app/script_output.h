#pragma once
// What the modes a script starts share: no one may be there to answer a
// box, and what went wrong goes to the error output.

#include <functional>
#include <string>

namespace corvane {

// Keeps the system's own boxes ("drive not ready", faults) from waiting for
// a user who is not there.
void SilenceSystemErrorBoxes();

// "corvane: LINE" on the error output, where a script that redirected it
// reads it; with no such handle (started from the shell) the line goes nowhere.
void TellScript(const std::string& line);

// Runs a mode a script started: no system box waits for a user, and a fault
// or an exception ends the mode with kExitReportNotWritten after a line on
// the error output ("could not TASK: ..."). Otherwise the mode's exit code.
int RunForScript(const char* task, const std::function<int()>& mode);

// Writes the file all or nothing. When that fails, tells the script why, and
// where the old contents are should they not have gone back; false then.
bool WriteFileTellingScript(const std::string& path, const std::string& bytes);

}  // namespace corvane
