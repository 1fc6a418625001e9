// Loads a DLL into the running program and runs one of its routines there:
//   gui_inject DLL ROUTINE
// The routine runs on a thread of its own in the program and its answer is
// printed; the exit status is 0 when it answered more than 0.
#include <windows.h>

#include <cstdio>

#include "remote_call.h"

namespace {

constexpr const char kMainWindowClass[] = "TSysForm";

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: gui_inject DLL ROUTINE\n");
    return 1;
  }
  DWORD processId = 0;
  HWND window = FindWindowA(kMainWindowClass, nullptr);
  if (!window || !GetWindowThreadProcessId(window, &processId)) return 3;
  HANDLE process = OpenProcess(PROCESS_ALL_ACCESS, FALSE, processId);
  if (!process) return 3;
  const DWORD answer = remote::Call(process, argv[1], argv[2]);
  CloseHandle(process);
  std::printf("%lu\n", answer);
  return answer > 0 ? 0 : 4;
}
