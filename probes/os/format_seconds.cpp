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

constexpr double kCountRange = 65536.0;  // counts are 16-bit

// Whole units in rest, kept as a 16-bit count that wraps like one, also for a
// count too large for any integer type. The unit lengths are whole numbers,
// so an exact multiple divides exactly and keeps its unit.
uint16_t WholeUnits(double rest, double unit) {
  return static_cast<uint16_t>(std::fmod(std::trunc(rest / unit), kCountRange));
}

// As long as the number needs: a wrapped count can leave hundreds of digits.
std::string SecondsText(bool wholeSeconds, double seconds) {
  const char* format = wholeSeconds ? "%.0f" : "%.2f";
  std::string text(static_cast<size_t>(std::snprintf(nullptr, 0, format, seconds)), '\0');
  std::snprintf(text.data(), text.size() + 1, format, seconds);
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
