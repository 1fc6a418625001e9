/*
 * The Win32 side of script modes. It writes lines to the standard error handle and turns off the
 * system's error boxes. It runs a mode under both a fault handler and exception handlers, and
 * writes files all or nothing while reporting each failure as a line.
 */
#include <windows.h>

#include "app/script_output.h"

#include <exception>

#include "app/FaultGuard.h"
#include "app/all_or_nothing.h"
#include "app/command_line.h"
#include "app/save_texts.h"

namespace corvane {

void SilenceSystemErrorBoxes() {
  // Critical errors, general protection faults and missing files then fail at once instead of
  // opening a box.
  SetErrorMode(SEM_FAILCRITICALERRORS | SEM_NOGPFAULTERRORBOX | SEM_NOOPENFILEERRORBOX);
}

void TellScript(const std::string& line) {
  HANDLE output = GetStdHandle(STD_ERROR_HANDLE);
  // A started program with no error handle gets null or INVALID_HANDLE_VALUE; the line is dropped
  // then.
  if (!output || output == INVALID_HANDLE_VALUE) return;
  const std::string text = "corvane: " + line + "\r\n";
  DWORD written = 0;
  WriteFile(output, text.data(), static_cast<DWORD>(text.size()), &written, nullptr);
}

int RunForScript(const char* task, const std::function<int()>& mode) {
  SilenceSystemErrorBoxes();
  // Installed before mode() runs, so a fault anywhere in the mode ends the program with this code.
  EndProgramOnFault(kExitReportNotWritten, TellScript);
  try {
    return mode();
  } catch (const std::exception& failure) {
    TellScript(std::string("could not ") + task + ": " + failure.what());
  } catch (...) {
    TellScript(std::string("could not ") + task);
  }
  // Reached only after one of the catches above.
  return kExitReportNotWritten;
}

bool WriteFileTellingScript(const std::string& path, const std::string& bytes) {
  std::string oldContentsIn;
  const SystemError error = WriteFileAllOrNothing(path, bytes, &oldContentsIn);
  if (error == kNoError) return true;
  TellScript("could not write " + path + ": " + SystemErrorReason(error));
  // oldContentsIn is non-empty only when the old contents did not go back under the file's name.
  if (!oldContentsIn.empty()) TellScript(OldContentsText(oldContentsIn));
  return false;
}

}  // namespace corvane
