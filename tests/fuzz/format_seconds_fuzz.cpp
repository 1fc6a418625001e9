// Durations in words and the three uptime lines, from any time-stamp count
// and clock rate the processor and the measurement may give, and from any
// duration the formatter may be handed.
#include <cmath>

#include "probes/os/format_seconds.h"
#include "probes/os/uptime.h"
#include "tests/fuzz/fuzz_check.h"
#include "tests/fuzz/fuzzed_values.h"

using namespace corvane;

namespace {

// The size test comes first because text.size() − suffix.size() would wrap around, and compare
// would throw, for a text shorter than the suffix.
bool EndsWith(const std::string& text, const std::string& suffix) {
  return text.size() >= suffix.size() &&
         text.compare(text.size() - suffix.size(), suffix.size(), suffix) == 0;
}

// A duration always ends with its seconds unit, singular or plural.
bool IsDuration(const std::string& text) {
  return EndsWith(text, " Second.") || EndsWith(text, " Seconds.");
}

// Names for the boot date and time lines, with ":" separating hours, minutes and seconds.
LocaleNames EnglishNames() {
  return LocaleNames{{"Sun", "Mon", "Tue", "Wed", "Thu", "Fri", "Sat"},
                     {"January", "February", "March", "April", "May", "June", "July", "August",
                      "September", "October", "November", "December"},
                     ":"};
}

// Days stop at 28, so every month and year drawn gives a real date.
LocalDateTime FuzzedNow(FuzzedDataProvider& input) {
  LocalDateTime now;
  now.year = input.ConsumeIntegralInRange(1980, 2107);
  now.month = input.ConsumeIntegralInRange(1, 12);
  now.day = input.ConsumeIntegralInRange(1, 28);
  now.hour = input.ConsumeIntegralInRange(0, 23);
  now.minute = input.ConsumeIntegralInRange(0, 59);
  now.second = input.ConsumeIntegralInRange(0, 59);
  now.millisecond = input.ConsumeIntegralInRange(0, 999);
  return now;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  FuzzedDataProvider input(data, size);
  const bool wholeSeconds = input.ConsumeBool();
  const bool showAllUnits = input.ConsumeBool();
  // Half the time a bounded duration, otherwise any double made non-negative, up to the largest
  // one.
  const double seconds = input.ConsumeBool()
                             ? input.ConsumeFloatingPointInRange<double>(0, 1e12)
                             : std::fabs(input.ConsumeFloatingPoint<double>());
  FUZZ_CHECK(IsDuration(FormatSeconds(wholeSeconds, showAllUnits, seconds)));

  // Any signed count and rate, including zero and negative rates, which ActiveTimeText may answer
  // with "Unknown?!" instead of a duration.
  const int64_t ticks = input.ConsumeIntegral<int64_t>();
  const int64_t clockRate = input.ConsumeIntegral<int64_t>();
  const std::string active = ActiveTimeText(ticks, clockRate);
  FUZZ_CHECK(IsDuration(active) || active == "Unknown?!");

  const UptimeLines lines = ComputeUptimeLines(ticks, clockRate, FuzzedNow(input), EnglishNames());
  // All three uptime lines must be present, and the active line must match ActiveTimeText for the
  // same count and rate.
  FUZZ_CHECK(lines.bootDate && lines.bootTime && lines.activeTime);
  FUZZ_CHECK(*lines.activeTime == active);
  return 0;
}
