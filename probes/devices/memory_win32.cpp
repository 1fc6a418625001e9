#include <windows.h>

#include <cstring>

#include "probes/devices/memory.h"

namespace corvane {
namespace {

using GlobalMemoryStatusExFunction = BOOL(WINAPI*)(LPMEMORYSTATUSEX);

// Windows 2000 and later only, so it is looked up rather than imported.
GlobalMemoryStatusExFunction FindGlobalMemoryStatusEx() {
  const HMODULE kernel = GetModuleHandleA("kernel32.dll");
  if (!kernel) return nullptr;
  return reinterpret_cast<GlobalMemoryStatusExFunction>(
      reinterpret_cast<void*>(GetProcAddress(kernel, "GlobalMemoryStatusEx")));
}

}  // namespace

MemoryCounts ReadMemoryCountsOfMemoryStatus() {
  static_assert(sizeof(MEMORYSTATUS) == 32, "the record the system expects is 32 bytes");
  MEMORYSTATUS status;
  std::memset(&status, 0, sizeof status);
  status.dwLength = sizeof status;
  GlobalMemoryStatus(&status);
  return MemoryCounts{status.dwTotalPhys, status.dwAvailPhys};
}

MemoryCounts ReadMemoryCounts() {
  // Looked up once: the refresh timer asks twice a second.
  static const GlobalMemoryStatusExFunction statusEx = FindGlobalMemoryStatusEx();
  if (!statusEx) return ReadMemoryCountsOfMemoryStatus();
  MEMORYSTATUSEX status;
  std::memset(&status, 0, sizeof status);
  status.dwLength = sizeof status;
  if (!statusEx(&status)) return ReadMemoryCountsOfMemoryStatus();
  return MemoryCounts{status.ullTotalPhys, status.ullAvailPhys};
}

}  // namespace corvane
