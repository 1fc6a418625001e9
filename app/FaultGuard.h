#pragma once
// The program's answer to a fault that no handler takes (an access violation
// inside a probe, say): it names the section of the collection run under way
// and ends the program, instead of the system's fault box or a crash code.

#include <functional>
#include <string>

namespace corvane {

// A fault ends the program with exitCode, after tell has been given the line
// that names it. For the report mode: tell writes to the error output.
void EndProgramOnFault(int exitCode, void (*tell)(const std::string& line));

// A fault shows one message box that names it, over the main window, and then
// ends the program with exitCode.
void EndProgramOnFaultWithMessage(int exitCode);

}  // namespace corvane
