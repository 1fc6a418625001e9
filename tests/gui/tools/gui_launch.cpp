// Starts the program and watches it to its end, for the tests of the modes
// that show nothing:
//   gui_launch [--hook DLL ROUTINE] [--windows] -- PROGRAM ARGUMENTS...
// --hook puts one of the hook DLL's replacements into the program before its
// first instruction runs (see gui_inject). --windows looks for windows of the
// program's process, shown or hidden, top-level or message-only, the whole
// time it runs, and prints "windows N" and the class of each one it saw.
// The exit status is the program's own exit code.
#include <windows.h>

#include <cstdio>
#include <cstring>
#include <set>
#include <string>

#include "remote_call.h"

namespace {

constexpr DWORD kLookMilliseconds = 2;

struct Watch {
  DWORD processId;
  DWORD mainThread;
  std::set<HWND> seen;
  std::set<std::string> classes;
};

void Note(Watch& watch, HWND window) {
  DWORD owner = 0;
  const DWORD thread = GetWindowThreadProcessId(window, &owner);
  if (owner != watch.processId || !watch.seen.insert(window).second) return;
  char name[256] = {};
  GetClassNameA(window, name, sizeof name);
  watch.classes.insert(std::string(name) + (thread == watch.mainThread ? "(main)" : "(other)"));
}

BOOL CALLBACK NoteTopLevel(HWND window, LPARAM watch) {
  Note(*reinterpret_cast<Watch*>(watch), window);
  return TRUE;
}

void Look(Watch& watch) {
  EnumWindows(NoteTopLevel, reinterpret_cast<LPARAM>(&watch));
  for (HWND window = FindWindowExA(HWND_MESSAGE, nullptr, nullptr, nullptr); window;
       window = FindWindowExA(HWND_MESSAGE, window, nullptr, nullptr)) {
    Note(watch, window);
  }
}

// The command line of the program: its arguments, each quoted.
std::string CommandLine(int argc, char** argv, int first) {
  std::string line;
  for (int i = first; i < argc; ++i) {
    if (!line.empty()) line += ' ';
    line += '"';
    line += argv[i];
    line += '"';
  }
  return line;
}

}  // namespace

int main(int argc, char** argv) {
  const char* hookDll = nullptr;
  const char* hookRoutine = nullptr;
  bool watchWindows = false;
  int first = 1;
  for (; first < argc && std::strcmp(argv[first], "--") != 0; ++first) {
    if (std::strcmp(argv[first], "--hook") == 0 && first + 2 < argc) {
      hookDll = argv[++first];
      hookRoutine = argv[++first];
    } else if (std::strcmp(argv[first], "--windows") == 0) {
      watchWindows = true;
    } else {
      std::fprintf(stderr, "gui_launch: unknown option %s\n", argv[first]);
      return 125;
    }
  }
  if (++first >= argc) {
    std::fprintf(stderr, "usage: gui_launch [--hook DLL ROUTINE] [--windows] -- PROGRAM ...\n");
    return 125;
  }
  std::string commandLine = CommandLine(argc, argv, first);
  // The program writes where this tool writes: a report mode's lines reach the test.
  STARTUPINFOA startup = {};
  startup.cb = sizeof startup;
  startup.dwFlags = STARTF_USESTDHANDLES;
  startup.hStdInput = GetStdHandle(STD_INPUT_HANDLE);
  startup.hStdOutput = GetStdHandle(STD_OUTPUT_HANDLE);
  startup.hStdError = GetStdHandle(STD_ERROR_HANDLE);
  PROCESS_INFORMATION process = {};
  if (!CreateProcessA(nullptr, &commandLine[0], nullptr, nullptr, TRUE, CREATE_SUSPENDED, nullptr,
                      nullptr, &startup, &process)) {
    std::fprintf(stderr, "gui_launch: cannot start %s\n", argv[first]);
    return 126;
  }
  if (hookDll && remote::Call(process.hProcess, hookDll, hookRoutine) == 0) {
    std::fprintf(stderr, "gui_launch: could not hook %s\n", hookRoutine);
    TerminateProcess(process.hProcess, 127);
    return 127;
  }
  Watch watch{process.dwProcessId, process.dwThreadId, {}, {}};
  ResumeThread(process.hThread);
  while (WaitForSingleObject(process.hProcess, watchWindows ? kLookMilliseconds : INFINITE) ==
         WAIT_TIMEOUT) {
    Look(watch);
  }
  if (watchWindows) {
    std::printf("windows %u", static_cast<unsigned>(watch.seen.size()));
    for (const std::string& name : watch.classes) std::printf(" %s", name.c_str());
    std::printf("\n");
  }
  DWORD exitCode = 0;
  GetExitCodeProcess(process.hProcess, &exitCode);
  CloseHandle(process.hThread);
  CloseHandle(process.hProcess);
  return static_cast<int>(exitCode);
}
