#include "app/FaultGuard.h"

#include <windows.h>

#include "app/CollectionRun.h"
#include "app/fault_text.h"

namespace corvane {
namespace {

// Set once, before anything can fault; read only by the filter.
int g_exitCode = 3;
void (*g_tell)(const std::string& line) = nullptr;

std::string TextOf(EXCEPTION_POINTERS* fault) {
  return FaultText(CollectionRun::SectionUnderWay(),
                   static_cast<uint32_t>(fault->ExceptionRecord->ExceptionCode));
}

// The process is in an unknown state: it ends here and now, running nothing of
// its own on the way out.
[[noreturn]] void EndNow() {
  TerminateProcess(GetCurrentProcess(), static_cast<UINT>(g_exitCode));
  ExitProcess(static_cast<UINT>(g_exitCode));
}

LONG WINAPI TellAndEnd(EXCEPTION_POINTERS* fault) {
  if (g_tell) g_tell(TextOf(fault));
  EndNow();
}

LONG WINAPI ShowAndEnd(EXCEPTION_POINTERS* fault) {
  const std::string text = "Corvane has to close: " + TextOf(fault) + ".";
  // Task-modal: the program's own windows take no input while it shows.
  MessageBoxA(nullptr, text.c_str(), "Corvane",
              MB_OK | MB_ICONERROR | MB_TASKMODAL | MB_SETFOREGROUND);
  EndNow();
}

void SuppressSystemFaultBox() {
  const UINT previous = SetErrorMode(0);
  SetErrorMode(previous | SEM_NOGPFAULTERRORBOX);
}

}  // namespace

void EndProgramOnFault(int exitCode, void (*tell)(const std::string& line)) {
  g_exitCode = exitCode;
  g_tell = tell;
  SuppressSystemFaultBox();
  SetUnhandledExceptionFilter(TellAndEnd);
}

void EndProgramOnFaultWithMessage(int exitCode) {
  g_exitCode = exitCode;
  SuppressSystemFaultBox();
  SetUnhandledExceptionFilter(ShowAndEnd);
}

}  // namespace corvane
