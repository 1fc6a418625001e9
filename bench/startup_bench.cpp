// Start-up: times a program from its start until its main window is visible
// and painted. A window counts as painted once its program has come back to
// its message loop (it answers a sent message) and neither the window nor any
// window in it has anything left to paint. Two ways:
//   corvane_startup_bench launch ROUNDS PROGRAM YARDSTICK
// starts each program itself (CreateProcess, as the shell of Windows does),
// taking turns, closes it again, and prints each start and the medians;
//   corvane_startup_bench watch COUNT CLASS...
// waits COUNT times for a window of one of the classes, of a program someone
// else started, to be visible and painted; prints the class and the moment
// (seconds since 1970, the clock the host's date reads), then closes it.
#include <windows.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "bench/bench_timing.h"

namespace {

using corvane::Median;
using corvane::Now;

constexpr DWORD kStartTimeoutMs = 30000;
constexpr DWORD kExitTimeoutMs = 10000;
constexpr DWORD kPauseBetweenStartsMs = 300;

// Seconds since 1 January 1970 by the system clock, read afresh: Wine's
// GetSystemTimeAsFileTime may answer from a copy that is updated only now and then.
double UnixSeconds() {
  constexpr ULONGLONG kUnixEpochIn100ns = 116444736000000000ULL;
  using PreciseTime = void(WINAPI*)(LPFILETIME);
  static const auto precise = reinterpret_cast<PreciseTime>(reinterpret_cast<void*>(
      GetProcAddress(GetModuleHandleA("kernel32.dll"), "GetSystemTimePreciseAsFileTime")));
  FILETIME now;
  if (precise) {
    precise(&now);
  } else {
    GetSystemTimeAsFileTime(&now);
  }
  ULARGE_INTEGER ticks;
  ticks.LowPart = now.dwLowDateTime;
  ticks.HighPart = now.dwHighDateTime;
  return static_cast<double>(ticks.QuadPart - kUnixEpochIn100ns) / 1e7;
}

// What a top-level window must be to count: visible, and of the process.
struct WindowSearch {
  DWORD process;
  HWND found;
};

BOOL CALLBACK FindWindowOf(HWND window, LPARAM parameter) {
  auto* search = reinterpret_cast<WindowSearch*>(parameter);
  if (!IsWindowVisible(window)) return TRUE;
  DWORD process = 0;
  GetWindowThreadProcessId(window, &process);
  if (process != search->process) return TRUE;
  search->found = window;
  return FALSE;
}

// A visible top-level window of the process.
HWND FindVisibleWindow(DWORD process) {
  WindowSearch search = {process, nullptr};
  EnumWindows(FindWindowOf, reinterpret_cast<LPARAM>(&search));
  return search.found;
}

// A visible top-level window of one of the classes, asked for by class: one
// call per class, where going through every window would cost one per window.
HWND FindVisibleWindowOfClass(const std::vector<std::string>& classes) {
  for (const std::string& name : classes) {
    HWND window = FindWindowA(name.c_str(), nullptr);
    if (window && IsWindowVisible(window)) return window;
  }
  return nullptr;
}

bool NothingToPaint(HWND window) {
  return !IsWindowVisible(window) || !GetUpdateRect(window, nullptr, FALSE);
}

BOOL CALLBACK CheckChild(HWND child, LPARAM parameter) {
  if (NothingToPaint(child)) return TRUE;
  *reinterpret_cast<bool*>(parameter) = false;
  return FALSE;
}

bool NothingLeftToPaint(HWND window) {
  if (!NothingToPaint(window)) return false;
  bool painted = true;
  EnumChildWindows(window, CheckChild, reinterpret_cast<LPARAM>(&painted));
  return painted;
}

// The message goes last and only when nothing seems left to paint: a sent
// message interrupts the program being timed, and each one taken from it
// while it still works would count against it.
bool Painted(HWND window) {
  if (!NothingLeftToPaint(window)) return false;
  DWORD_PTR answer = 0;
  if (!SendMessageTimeoutA(window, WM_NULL, 0, 0, SMTO_NORMAL, kStartTimeoutMs, &answer))
    return false;
  return NothingLeftToPaint(window);
}

void Close(const PROCESS_INFORMATION& process, HWND window) {
  if (window) PostMessageA(window, WM_CLOSE, 0, 0);
  if (WaitForSingleObject(process.hProcess, kExitTimeoutMs) != WAIT_OBJECT_0) {
    TerminateProcess(process.hProcess, 1);
    WaitForSingleObject(process.hProcess, kExitTimeoutMs);
  }
  CloseHandle(process.hThread);
  CloseHandle(process.hProcess);
}

// Seconds from the start of the program until its window is visible and painted; < 0 on failure.
double TimeStart(const std::string& program) {
  std::string commandLine = "\"" + program + "\"";
  STARTUPINFOA startup = {};
  startup.cb = sizeof startup;
  PROCESS_INFORMATION process = {};
  const double start = Now();
  if (!CreateProcessA(program.c_str(), &commandLine[0], nullptr, nullptr, FALSE, 0, nullptr,
                      nullptr, &startup, &process)) {
    std::fprintf(stderr, "bench: cannot start %s\n", program.c_str());
    return -1;
  }
  HWND window = nullptr;
  double seconds = -1;
  while (Now() - start < kStartTimeoutMs / 1000.0) {
    if (WaitForSingleObject(process.hProcess, 0) == WAIT_OBJECT_0) break;
    window = FindVisibleWindow(process.dwProcessId);
    if (window && Painted(window)) {
      seconds = Now() - start;
      break;
    }
    Sleep(1);
  }
  if (seconds < 0) std::fprintf(stderr, "bench: %s never showed a painted window\n", program.c_str());
  Close(process, window);
  return seconds;
}

const char* BaseName(const std::string& path) {
  const size_t slash = path.find_last_of("\\/");
  return path.c_str() + (slash == std::string::npos ? 0 : slash + 1);
}

int Launch(int rounds, const std::string& program, const std::string& yardstick) {
  const std::string programs[2] = {program, yardstick};
  // One start of each first, uncounted: the first start of a program also
  // fills the system's file cache.
  for (const std::string& each : programs) {
    if (TimeStart(each) < 0) return 1;
    Sleep(kPauseBetweenStartsMs);
  }
  std::vector<double> times[2];
  std::vector<double> ratios;
  for (int round = 0; round < rounds; ++round) {
    double seconds[2];
    // The order alternates, so that neither program always goes first.
    for (int turn = 0; turn < 2; ++turn) {
      const int which = (round + turn) % 2;
      seconds[which] = TimeStart(programs[which]);
      if (seconds[which] < 0) return 1;
      times[which].push_back(seconds[which]);
      Sleep(kPauseBetweenStartsMs);
    }
    ratios.push_back(seconds[0] / seconds[1]);
    std::printf("round %d: %s %.1f ms, %s %.1f ms, ratio %.3f\n", round + 1, BaseName(program),
                seconds[0] * 1e3, BaseName(yardstick), seconds[1] * 1e3, ratios.back());
  }
  for (int which = 0; which < 2; ++which) {
    std::printf("median %s %.1f ms (%.1f to %.1f)\n", BaseName(programs[which]),
                Median(times[which]) * 1e3,
                *std::min_element(times[which].begin(), times[which].end()) * 1e3,
                *std::max_element(times[which].begin(), times[which].end()) * 1e3);
  }
  std::printf("median ratio %.3f\n", Median(ratios));
  return 0;
}

int Watch(int count, const std::vector<std::string>& classes) {
  std::printf("watching\n");
  std::fflush(stdout);
  for (int i = 0; i < count; ++i) {
    const double start = Now();
    HWND window = nullptr;
    while (!(window = FindVisibleWindowOfClass(classes)) || !Painted(window)) {
      if (Now() - start > kStartTimeoutMs / 1000.0) {
        std::fprintf(stderr, "bench: no painted window of the classes showed\n");
        return 1;
      }
      Sleep(1);
    }
    const double painted = UnixSeconds();
    char name[256] = {};
    GetClassNameA(window, name, sizeof name);
    std::printf("%s %.6f\n", name, painted);
    std::fflush(stdout);
    PostMessageA(window, WM_CLOSE, 0, 0);
    const double closing = Now();
    while (IsWindow(window) && Now() - closing < kExitTimeoutMs / 1000.0) Sleep(5);
  }
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc == 5 && std::strcmp(argv[1], "launch") == 0)
    return Launch(std::max(1, std::atoi(argv[2])), argv[3], argv[4]);
  if (argc >= 4 && std::strcmp(argv[1], "watch") == 0)
    return Watch(std::max(1, std::atoi(argv[2])), std::vector<std::string>(argv + 3, argv + argc));
  std::fprintf(stderr,
               "usage: corvane_startup_bench launch ROUNDS PROGRAM YARDSTICK\n"
               "       corvane_startup_bench watch COUNT CLASS...\n");
  return 2;
}
