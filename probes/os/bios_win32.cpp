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

// How many bytes from address on, up to limit, lie in readable committed pages.
// Asked before reading, so that a page the process cannot see is never touched.
size_t ReadableLength(uintptr_t address, size_t limit) {
  size_t length = 0;
  while (length < limit) {
    MEMORY_BASIC_INFORMATION region;
    const auto at = reinterpret_cast<LPCVOID>(address + length);
    if (VirtualQuery(at, &region, sizeof region) != sizeof region || !RegionIsReadable(region))
      break;
    const uintptr_t regionEnd =
        reinterpret_cast<uintptr_t>(region.BaseAddress) + region.RegionSize;
    length = regionEnd - address;
  }
  return length < limit ? length : limit;
}

}  // namespace

ReportLine ReadMemoryText(uintptr_t address) {
  const size_t length = ReadableLength(address, kBiosTextCapacity);
  if (length == 0) return std::string(kUnavailable);
  const auto* bytes = reinterpret_cast<const uint8_t*>(address);
  return TextUpToFirstZero(std::vector<uint8_t>(bytes, bytes + length));
}

BiosLines ReadBiosArea() {
  BiosLines lines;
  for (const BiosText& text : kBiosTexts) lines.*text.line = ReadMemoryText(text.address);
  return lines;
}

BiosLines ReadBiosLines(const VersionRecord& version) {
  if (!version.IsNtFamily()) return ReadBiosArea();
  RegistryReader registry;
  return ReadRegistryBios(registry);
}

}  // namespace corvane
