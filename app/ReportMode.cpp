#include "app/ReportMode.h"

#include <windows.h>

#include <exception>

#include "app/SysForm.h"
#include "app/all_or_nothing.h"
#include "app/command_line.h"
#include "app/save_texts.h"
#include "framework/Application.h"

namespace corvane {
namespace {

// A script that redirected the program's error output reads this there; with
// no such handle (started from the shell) the line goes nowhere.
void TellScript(const std::string& line) {
  HANDLE output = GetStdHandle(STD_ERROR_HANDLE);
  if (!output || output == INVALID_HANDLE_VALUE) return;
  const std::string text = "corvane: " + line + "\r\n";
  DWORD written = 0;
  WriteFile(output, text.data(), static_cast<DWORD>(text.size()), &written, nullptr);
}

// The report of one collection run on a main window that is never shown. The
// run shows no splash, for no splash window is made.
std::string CollectReport() {
  TApplication application;
  // A failure inside a window procedure goes to the script, never to a box.
  application.OnException = [](TObject*, const std::string& message) { TellScript(message); };
  SysForm = application.CreateForm<TSysForm>();
  struct Forget {
    ~Forget() { SysForm = nullptr; }
  } forget;
  SysForm->Button1Click(nullptr);
  return SysForm->ReportText();
}

}  // namespace

int RunReportMode(const std::string& path) {
  // No "drive not ready" or fault box may wait for a user who is not there.
  SetErrorMode(SEM_FAILCRITICALERRORS | SEM_NOGPFAULTERRORBOX | SEM_NOOPENFILEERRORBOX);
  try {
    const SystemError error = WriteFileAllOrNothing(path, CollectReport());
    if (error == kNoError) return kExitReportWritten;
    TellScript("could not write " + path + ": " + SystemErrorReason(error));
  } catch (const std::exception& failure) {
    TellScript(std::string("could not make the report: ") + failure.what());
  } catch (...) {
    TellScript("could not make the report");
  }
  return kExitReportNotWritten;
}

int RejectArguments(const std::string& problem) {
  TellScript(problem);
  TellScript("usage: corvane [/report FILE]");
  return kExitBadArguments;
}

}  // namespace corvane
