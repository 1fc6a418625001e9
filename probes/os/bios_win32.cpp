#include <windows.h>

#include "probes/os/bios.h"
#include "probes/os/registry_reader.h"
#include "probes/placeholders.h"

namespace corvane {
namespace {

constexpr DWORD kReadableProtection = PAGE_READONLY | PAGE_READWRITE | PAGE_WRITECOPY |
                                      PAGE_EXECUTE_READ | PAGE_EXECUTE_READWRITE |
                                      PAGE_EXECUTE_WRITECOPY;

bool RegionIsReadable(const MEMORY_BASIC_INFORMATION& region) {
  return region.State == MEM_COMMIT && (region.Protect & kReadableProtection) != 0 &&
         (region.Protect & (PAGE_GUARD | PAGE_NOACCESS)) == 0;
}

bool QueryReportsReadable(uintptr_t address) {
  MEMORY_BASIC_INFORMATION region;
  return VirtualQuery(reinterpret_cast<LPCVOID>(address), &region, sizeof region) ==
             sizeof region &&
         RegionIsReadable(region);
}

size_t PageSize() {
  SYSTEM_INFO info;
  GetSystemInfo(&info);
  return info.dwPageSize;
}

// How many bytes from address on, up to limit, the process can read, page by
// page: a page counts when the memory query reports it committed and readable,
// or, where the query may not tell (the Windows 95 family's shared BIOS
// area), when a guarded read check finds it readable. Asked before reading, so
// that a page the process cannot see is never touched unguarded.
size_t ReadableLength(uintptr_t address, size_t limit, bool guardedCheck) {
  const size_t page = PageSize();
  size_t length = 0;
  while (length < limit) {
    const uintptr_t at = address + length;
    const size_t toPageEnd = page - at % page;
    const size_t chunk = toPageEnd < limit - length ? toPageEnd : limit - length;
    const bool readable =
        QueryReportsReadable(at) ||
        (guardedCheck && !IsBadReadPtr(reinterpret_cast<const void*>(at), chunk));
    if (!readable) break;
    length += chunk;
  }
  return length;
}

}  // namespace

ProbedText ReadMemoryText(uintptr_t address, bool guardedCheck) {
  const size_t length = ReadableLength(address, kBiosTextCapacity, guardedCheck);
  if (length == 0) return std::string(kUnavailable);
  const auto* bytes = reinterpret_cast<const uint8_t*>(address);
  return TextUpToFirstZero(std::vector<uint8_t>(bytes, bytes + length));
}

BiosLines ReadBiosArea() {
  BiosLines lines;
  for (const BiosText& text : kBiosTexts)
    lines.*text.line = ReadMemoryText(text.address, true);
  return lines;
}

BiosLines ReadBiosLines(const VersionRecord& version) {
  if (!version.IsNtFamily()) return ReadBiosArea();
  RegistryReader registry;
  return ReadRegistryBios(registry);
}

}  // namespace corvane
