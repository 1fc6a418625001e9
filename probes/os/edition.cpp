/*
 * Names the platform and the edition from the version record's major, minor, build and platform
 * id. The platform id picks a name from a short table. The edition comes from the first range row
 * whose platform matches and whose three inclusive ranges contain the numbers, with the minor
 * number written into its text. Numbers that no row covers give the unknown text; an unknown
 * platform id gives no description at all.
 */
#include "probes/os/edition.h"

#include <climits>

#include "probes/placeholders.h"

namespace corvane {
namespace {

// INT32_MAX serves as an open upper bound, and INT32_MIN as an open lower bound in the rows.
constexpr int32_t kAny = INT32_MAX;

struct PlatformName {
  uint32_t platform;
  const char* text;
};

constexpr PlatformName kPlatformNames[] = {
    {0, "Win 32s"},
    {1, "Windows 95"},
    {2, "Windows NT"},
};

// One edition row: inclusive ranges of major, minor and build. Within a
// platform the first matching row wins. "%minor" stands for the minor version.
struct EditionRow {
  uint32_t platform;
  int32_t majorLow, majorHigh;
  int32_t minorLow, minorHigh;
  int32_t buildLow, buildHigh;
  const char* edition;
};

// Worked cases: platform 0 with 3.11 falls in minor 10 to 49, giving "Windows 3.11 for
// Workgroups". Platform 1 with minor 10 and build 2222 is past 2000, giving "Windows 98 SE".
// Platform 1 with minor 90 and build 2000 matches no row, giving the unknown text.
constexpr EditionRow kEditions[] = {
    {0, 3, 3, INT32_MIN, 4, 0, kAny, "Windows 3.%minor"},
    {0, 3, 3, 5, 9, 0, kAny, "Windows NT"},
    {0, 3, 3, 10, 49, 0, kAny, "Windows 3.%minor for Workgroups"},
    {0, 3, 3, 50, kAny, 0, kAny, "Windows NT"},
    // The Windows 95 family: the major version is not looked at.
    {1, INT32_MIN, kAny, 0, 0, 0, 998, "Windows 95"},
    {1, INT32_MIN, kAny, 0, 0, 999, 999, "Windows 95 (Edition 1996)"},
    {1, INT32_MIN, kAny, 0, 0, 1000, kAny, "Windows 95 OSR2"},
    {1, INT32_MIN, kAny, 10, 10, 0, 2000, "Windows 98"},
    {1, INT32_MIN, kAny, 10, 10, 2001, kAny, "Windows 98 SE"},
    {1, INT32_MIN, kAny, 90, 90, 2223, kAny, "Windows Millennium Edition"},
    {2, INT32_MIN, 4, INT32_MIN, kAny, 0, kAny, "Windows NT (with 95 look)"},
    {2, 5, 5, INT32_MIN, kAny, 0, kAny, "Windows 2000"},
};

bool Within(int32_t value, int32_t low, int32_t high) { return value >= low && value <= high; }

std::string ExpandMinor(std::string pattern, int32_t minor) {
  const std::string token = "%minor";
  const auto at = pattern.find(token);
  // Only the first "%minor" is replaced, and a pattern without it is returned as it is.
  if (at != std::string::npos) pattern.replace(at, token.size(), std::to_string(minor));
  return pattern;
}

std::string EditionText(int32_t major, int32_t minor, uint16_t build, uint32_t platform) {
  for (const EditionRow& row : kEditions) {
    // The build is a uint16_t, so it widens to 0 through 65535 before the int32_t range checks.
    if (row.platform == platform && Within(major, row.majorLow, row.majorHigh) &&
        Within(minor, row.minorLow, row.minorHigh) && Within(build, row.buildLow, row.buildHigh))
      return ExpandMinor(row.edition, minor);
  }
  return kUnknown;
}

}  // namespace

std::optional<OSDescription> GetOSDescription(int32_t major, int32_t minor, uint16_t build,
                                              uint32_t platform) {
  for (const PlatformName& name : kPlatformNames) {
    if (name.platform == platform)
      return OSDescription{name.text, EditionText(major, minor, build, platform)};
  }
  return std::nullopt;
}

std::string ServicePackText(const std::string& csdVersion) {
  // A fixed-size field may be padded with zeros, so the text is cut at its first zero; with no
  // zero, npos keeps the whole text.
  const std::string text = csdVersion.substr(0, csdVersion.find('\0'));
  // "A" or an empty field gives the unavailable text, while " Service Pack 6" stays as it is.
  return text.size() < 2 ? std::string(kUnavailable) : text;
}

std::string VersionText(int32_t major, int32_t minor) {
  return std::to_string(major) + "." + std::to_string(minor);
}

}  // namespace corvane
