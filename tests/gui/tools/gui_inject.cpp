// Loads a DLL into the running program and runs one of its routines there:
//   gui_inject DLL ROUTINE
// The routine runs on a thread of its own in the program and its answer is
// printed; the exit status is 0 when it answered more than 0.
#include <windows.h>

#include <cstdio>
#include <string>

namespace {

constexpr const char kMainWindowClass[] = "TSysForm";
constexpr DWORD kWaitMilliseconds = 10000;

// Runs routine(argument) on a new thread of process; its exit code, or 0.
DWORD RunRemote(HANDLE process, LPTHREAD_START_ROUTINE routine, void* argument) {
  HANDLE thread = CreateRemoteThread(process, nullptr, 0, routine, argument, 0, nullptr);
  if (!thread) return 0;
  DWORD result = 0;
  if (WaitForSingleObject(thread, kWaitMilliseconds) == WAIT_OBJECT_0)
    GetExitCodeThread(thread, &result);
  CloseHandle(thread);
  return result;
}

// Loads the DLL in process; its base address there, or 0.
DWORD LoadRemote(HANDLE process, const std::string& path) {
  void* remotePath =
      VirtualAllocEx(process, nullptr, path.size() + 1, MEM_COMMIT, PAGE_READWRITE);
  if (!remotePath) return 0;
  WriteProcessMemory(process, remotePath, path.c_str(), path.size() + 1, nullptr);
  // kernel32 lies at the same address in every process.
  const auto loadLibrary = reinterpret_cast<LPTHREAD_START_ROUTINE>(
      reinterpret_cast<DWORD_PTR>(GetProcAddress(GetModuleHandleA("kernel32.dll"), "LoadLibraryA")));
  const DWORD base = RunRemote(process, loadLibrary, remotePath);
  VirtualFreeEx(process, remotePath, 0, MEM_RELEASE);
  return base;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: gui_inject DLL ROUTINE\n");
    return 1;
  }
  char path[MAX_PATH];
  if (!GetFullPathNameA(argv[1], MAX_PATH, path, nullptr)) return 2;
  HMODULE local = LoadLibraryA(path);
  const FARPROC routine = local ? GetProcAddress(local, argv[2]) : nullptr;
  if (!routine) {
    std::fprintf(stderr, "gui_inject: no routine %s in %s\n", argv[2], path);
    return 2;
  }
  const DWORD offset = reinterpret_cast<DWORD>(routine) - reinterpret_cast<DWORD>(local);

  DWORD processId = 0;
  HWND window = FindWindowA(kMainWindowClass, nullptr);
  if (!window || !GetWindowThreadProcessId(window, &processId)) return 3;
  HANDLE process = OpenProcess(PROCESS_ALL_ACCESS, FALSE, processId);
  if (!process) return 3;
  const DWORD base = LoadRemote(process, path);
  const DWORD answer =
      base ? RunRemote(process, reinterpret_cast<LPTHREAD_START_ROUTINE>(base + offset), nullptr)
           : 0;
  CloseHandle(process);
  std::printf("%lu\n", answer);
  return answer > 0 ? 0 : 4;
}
