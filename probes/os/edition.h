#pragma once
// Names the Windows edition from the four numbers of the version record.

#include <cstdint>
#include <optional>
#include <string>

namespace corvane {

struct OSDescription {
  std::string Platform;  // "Platform:" line
  std::string Edition;   // "Description:" line
};

// Empty for a platform id other than 0 (Win32s), 1 (Windows 95 family) and 2 (NT family).
std::optional<OSDescription> GetOSDescription(int32_t major, int32_t minor, uint16_t build,
                                              uint32_t platform);

// The service-pack line: the text itself, or "UnAvailable?!" when it is shorter than two characters.
std::string ServicePackText(const std::string& csdVersion);

// The version line, such as "4.10".
std::string VersionText(int32_t major, int32_t minor);

}  // namespace corvane
