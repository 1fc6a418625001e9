#include "probes/os/format_seconds.h"

#include <cmath>
#include <cstdint>
#include <cstdio>

namespace corvane {
namespace {

struct Unit {
  double seconds;
  const char* singular;
  const char* plural;
};

// Largest first. A year is 365.5 days, a month 31 days.
constexpr Unit kUnits[] = {
    {3157920000.0, " Century, ", " Centuries, "},
    {31579200.0, " Year, ", " Years, "},
    {2678400.0, " Month, ", " Months, "},
    {604800.0, " Week, ", " Weeks, "},
    {86400.0, " Day, ", " Days, "},
    {3600.0, " Hour, ", " Hours, "},
    {60.0, " Minute, ", " Minutes, "},
};
constexpr size_t kUnitCount = sizeof kUnits / sizeof kUnits[0];

// Whole units in rest, kept as a 16-bit count. The unit lengths are whole
// numbers, so an exact multiple divides exactly and keeps its unit.
uint16_t WholeUnits(double rest, double unit) {
  return static_cast<uint16_t>(static_cast<uint64_t>(std::trunc(rest / unit)));
}

std::string SecondsText(bool wholeSeconds, double seconds) {
  char text[64];
  std::snprintf(text, sizeof text, wholeSeconds ? "%.0f" : "%.2f", seconds);
  return text;
}

}  // namespace

std::string FormatSeconds(bool WholeSeconds, bool ShowAllUnits, double Seconds) {
  uint16_t counts[kUnitCount];
  double rest = Seconds;
  size_t first = ShowAllUnits ? 0 : kUnitCount;
  for (size_t i = 0; i < kUnitCount; ++i) {
    counts[i] = WholeUnits(rest, kUnits[i].seconds);
    rest -= counts[i] * kUnits[i].seconds;
    if (counts[i] != 0 && first == kUnitCount) first = i;
  }

  std::string text;
  for (size_t i = first; i < kUnitCount; ++i)
    text += std::to_string(counts[i]) + (counts[i] == 1 ? kUnits[i].singular : kUnits[i].plural);
  const double seconds = WholeSeconds ? std::trunc(rest) : rest;
  return text + SecondsText(WholeSeconds, seconds) + (seconds == 1.0 ? " Second." : " Seconds.");
}

}  // namespace corvane
