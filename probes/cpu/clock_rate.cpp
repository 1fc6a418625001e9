#include "probes/cpu/clock_rate.h"

#include <cmath>
#include <cstdio>

#include "probes/cpu/features.h"
#include "probes/placeholders.h"

namespace corvane {
namespace {

constexpr double kHzToMHz = 0.000001;
constexpr uint32_t kTickInterval = 1000;  // milliseconds
constexpr size_t kSpeedTextSize = 64;     // fits any 64-bit rate in MHz
// A bracket of two counter reads around one time stamp takes a few microseconds; one that
// took longer than 10 us was interrupted and is read again, up to a few times.
constexpr int64_t kNarrowBracketsPerSecond = 100000;
constexpr int kBracketTries = 16;

bool HasTimeStampCounter(uint32_t featureFlags) {
  return (featureFlags & kTimeStampCounterFlag) != 0;
}

int64_t Magnitude(int64_t value) { return value < 0 ? -value : value; }

// At least one tick, so that a slow counter's bracket can count as narrow.
int64_t NarrowBracketLimit(int64_t frequency) {
  const int64_t limit = frequency / kNarrowBracketsPerSecond;
  return limit > 0 ? limit : 1;
}

}  // namespace

int64_t GetTimeStamp(uint32_t featureFlags, TimeSources& sources) {
  if (!HasTimeStampCounter(featureFlags)) return 0;
  return static_cast<int64_t>(sources.ReadTimeStampCounter());
}

ClockMeter::ClockMeter(ClockState& state, TimeSources& sources, uint32_t featureFlags)
    : state_(state), sources_(sources), featureFlags_(featureFlags) {}

int64_t ClockMeter::GetTimeStamp() { return corvane::GetTimeStamp(featureFlags_, sources_); }

void ClockMeter::StartTiming(const BracketedTimeStamp& start) {
  state_.TimingStart = start.timeStamp;
  state_.TimingStop = 0;
  state_.TimingElapsed = 0;
}

void ClockMeter::StopTiming(const BracketedTimeStamp& stop) {
  state_.TimingStop = stop.timeStamp;
  state_.TimingElapsed = state_.TimingStop - state_.TimingStart;
}

BracketedTimeStamp ClockMeter::ReadBracketedTimeStamp(int64_t narrowLimit) {
  BracketedTimeStamp narrowest;
  for (int attempt = 0; attempt < kBracketTries; ++attempt) {
    BracketedTimeStamp bracket;
    bracket.counterBefore = sources_.PerformanceCounter();
    bracket.timeStamp = GetTimeStamp();
    bracket.counterAfter = sources_.PerformanceCounter();
    if (attempt == 0 || bracket.Width() < narrowest.Width()) narrowest = bracket;
    if (narrowest.Width() <= narrowLimit) break;
  }
  return narrowest;
}

int64_t ClockMeter::MeasureClockRate(uint16_t seconds) {
  // A zero-second interval would divide by zero; a non-positive frequency times nothing.
  const std::optional<int64_t> frequency = sources_.PerformanceFrequency();
  if (!frequency || *frequency <= 0 || seconds == 0) return 0;

  const int64_t narrowLimit = NarrowBracketLimit(*frequency);
  const BracketedTimeStamp start = ReadBracketedTimeStamp(narrowLimit);
  const int64_t target = seconds * *frequency + start.counterAfter;
  StartTiming(start);
  while (target > sources_.PerformanceCounter()) {
  }
  const BracketedTimeStamp stop = ReadBracketedTimeStamp(narrowLimit);
  StopTiming(stop);

  const int64_t rate = RateOverInterval(start, stop, *frequency);
  state_.ClockMHz = static_cast<double>(rate) * kHzToMHz;
  return rate;
}

int64_t ClockMeter::MeasureClockRateByTicks() {
  const uint32_t t0 = sources_.TickCount();
  while (sources_.TickCount() == t0) {
  }
  const uint64_t start = sources_.ReadTimeStampCounter();
  // Counted from t0, and as a difference, so that the wrap of the tick count ends no wait early.
  while (static_cast<uint32_t>(sources_.TickCount() - t0) < kTickInterval) {
  }
  const uint64_t end = sources_.ReadTimeStampCounter();
  return static_cast<int64_t>(end - start);
}

SpeedReading ClockMeter::MeasureSpeed() {
  state_.ClockMHz = 0;
  state_.ClockRate = MeasureClockRate(1);
  if (state_.ClockRate > 0) return {true, HasTimeStampCounter(featureFlags_)};
  if (HasTimeStampCounter(featureFlags_)) {
    state_.ClockRate = MeasureClockRateByTicks();
    state_.ClockMHz = static_cast<double>(state_.ClockRate) * kHzToMHz;
    return {true, true};
  }
  state_.ClockRate = 0;
  state_.ClockMHz = 0;
  return {false, false};
}

int64_t RateOverInterval(const BracketedTimeStamp& start, const BracketedTimeStamp& stop,
                         int64_t frequency) {
  // Twice the interval, so that the middles stay whole numbers.
  const int64_t doubleInterval =
      (stop.counterBefore + stop.counterAfter) - (start.counterBefore + start.counterAfter);
  if (doubleInterval <= 0) return 0;
  const int64_t ticks = stop.timeStamp - start.timeStamp;
  int64_t product = 0;
  if (!__builtin_mul_overflow(ticks, frequency, &product) &&
      !__builtin_add_overflow(product, product, &product))
    return RoundedQuotient(product, doubleInterval);
  // A counter that runs near the processor's own rate outgrows 64 bits here; the 64-bit
  // mantissa of long double holds the product, and rounding to nearest takes halves to even.
  return static_cast<int64_t>(std::nearbyint(static_cast<long double>(ticks) * 2 *
                                             static_cast<long double>(frequency) /
                                             doubleInterval));
}

int64_t RoundedQuotient(int64_t numerator, int64_t denominator) {
  int64_t quotient = numerator / denominator;
  const int64_t remainder = Magnitude(numerator % denominator);
  const int64_t rest = denominator - remainder;  // compared instead of doubled: no overflow
  if (remainder > rest || (remainder == rest && quotient % 2 != 0))
    quotient += numerator < 0 ? -1 : 1;
  return quotient;
}

std::string FormatClockMHz(double clockMHz, char decimalSeparator) {
  char text[kSpeedTextSize];
  std::snprintf(text, sizeof text, "%6.2f Mhz", clockMHz);
  std::string line = text;
  const size_t point = line.find('.');
  if (point != std::string::npos) line[point] = decimalSeparator;
  return line;
}

std::string SpeedLine(const SpeedReading& reading, double clockMHz, char decimalSeparator) {
  return reading.measured ? FormatClockMHz(clockMHz, decimalSeparator) : std::string(kUnknown);
}

}  // namespace corvane
