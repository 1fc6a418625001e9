#include "probes/cpu/clock_rate.h"

#include <cstdio>

#include "probes/cpu/features.h"
#include "probes/placeholders.h"

namespace corvane {
namespace {

constexpr double kHzToMHz = 0.000001;
constexpr uint32_t kTickInterval = 1000;  // milliseconds
constexpr size_t kSpeedTextSize = 64;     // fits any 64-bit rate in MHz

bool HasTimeStampCounter(uint32_t featureFlags) {
  return (featureFlags & kTimeStampCounterFlag) != 0;
}

int64_t Magnitude(int64_t value) { return value < 0 ? -value : value; }

}  // namespace

int64_t GetTimeStamp(uint32_t featureFlags, TimeSources& sources) {
  if (!HasTimeStampCounter(featureFlags)) return 0;
  return static_cast<int64_t>(sources.ReadTimeStampCounter());
}

ClockMeter::ClockMeter(ClockState& state, TimeSources& sources, uint32_t featureFlags)
    : state_(state), sources_(sources), featureFlags_(featureFlags) {}

int64_t ClockMeter::GetTimeStamp() { return corvane::GetTimeStamp(featureFlags_, sources_); }

void ClockMeter::StartTiming() {
  state_.TimingStart = GetTimeStamp();
  state_.TimingStop = 0;
  state_.TimingElapsed = 0;
}

void ClockMeter::StopTiming() {
  state_.TimingStop = GetTimeStamp();
  state_.TimingElapsed = state_.TimingStop - state_.TimingStart;
}

int64_t ClockMeter::MeasureClockRate(uint16_t seconds) {
  // A zero-second interval would divide by zero; a non-positive frequency times nothing.
  const std::optional<int64_t> frequency = sources_.PerformanceFrequency();
  if (!frequency || *frequency <= 0 || seconds == 0) return 0;

  const int64_t target = seconds * *frequency + sources_.PerformanceCounter();
  StartTiming();
  while (target > sources_.PerformanceCounter()) {
  }
  StopTiming();

  const int64_t rate = RoundedQuotient(state_.TimingElapsed, seconds);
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
