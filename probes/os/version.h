#pragma once
// The operating system's version record, as GetVersionEx fills it.

#include <cstdint>
#include <string>

namespace corvane {

enum : uint32_t {
  kPlatformWin32s = 0,
  kPlatformWindows = 1,  // the Windows 95 family
  kPlatformNT = 2,
};

struct VersionRecord {
  uint32_t major = 0;
  uint32_t minor = 0;
  uint32_t build = 0;     // on the Windows 95 family the high 16 bits repeat the version
  uint32_t platform = 0;
  std::string csd;        // service-pack text, up to its first zero character

  bool IsNtFamily() const { return platform == kPlatformNT; }
  uint16_t BuildLow() const { return static_cast<uint16_t>(build & 0xFFFF); }
};

// Asks the system with a zeroed OSVERSIONINFO whose size field is 148. A failed
// call leaves the record zeroed, and it is classified like any other.
VersionRecord ReadVersionRecord();

}  // namespace corvane
