#pragma once
// Measures the processor's clock rate by counting time-stamp ticks across a known interval.

#include <cstdint>
#include <optional>
#include <string>

namespace corvane {

class TCPUID;

// The clocks the measurement polls. The real ones ask the system and the processor
// (NativeTimeSources, win32 tree); tests hand in counters of their own.
class TimeSources {
 public:
  virtual ~TimeSources() = default;
  // Performance-counter ticks per second; nothing when the system has no such counter.
  virtual std::optional<int64_t> PerformanceFrequency() = 0;
  virtual int64_t PerformanceCounter() = 0;
  virtual uint32_t TickCount() = 0;  // milliseconds, wrapping
  virtual uint64_t ReadTimeStampCounter() = 0;  // both halves from one RDTSC
};

TimeSources& NativeTimeSources();  // win32 tree only

// What the measurement leaves on the main window.
struct ClockState {
  int64_t ClockRate = 0;  // time-stamp ticks per second; 0 when not measured
  double ClockMHz = 0;    // ClockRate in MHz, the value shown
  int64_t TimingStart = 0;
  int64_t TimingStop = 0;
  int64_t TimingElapsed = 0;
};

// 0 unless featureFlags reports the time-stamp counter (bit 4); RDTSC is not executed then.
int64_t GetTimeStamp(uint32_t featureFlags, TimeSources& sources);

// The main window's reader, for its newest probe (nullptr before the first run gives 0).
// win32 tree only.
int64_t GetTimeStamp(const TCPUID* probe);

// How the speed step ended: whether a rate was measured (the speed line shows it) and the
// RDTSC indicator.
struct SpeedReading {
  bool measured = false;
  bool rdtsc = false;
};

class ClockMeter {
 public:
  // state and sources are not owned; featureFlags are the newest probe's leaf 1 EDX.
  ClockMeter(ClockState& state, TimeSources& sources, uint32_t featureFlags);

  int64_t GetTimeStamp();
  void StartTiming();
  void StopTiming();

  // Time-stamp ticks per second over the given seconds of the performance counter, also stored
  // in ClockMHz. 0, with ClockMHz untouched, without a performance counter or for 0 seconds.
  int64_t MeasureClockRate(uint16_t seconds);

  // Time-stamp ticks across one second of the millisecond tick count, starting on a tick edge.
  int64_t MeasureClockRateByTicks();

  // The speed step of the collection run: sets ClockRate and ClockMHz.
  SpeedReading MeasureSpeed();

  const ClockState& State() const { return state_; }

 private:
  ClockState& state_;     // not owned
  TimeSources& sources_;  // not owned
  uint32_t featureFlags_;
};

// Rounds numerator / denominator to the nearest whole number, halves to even. denominator > 0.
int64_t RoundedQuotient(int64_t numerator, int64_t denominator);

// "%6.2f Mhz" with the given decimal separator, such as " 66.67 Mhz".
std::string FormatClockMHz(double clockMHz, char decimalSeparator);

// The "Speed:" line: the measured rate, or "Unknown?!".
std::string SpeedLine(const SpeedReading& reading, double clockMHz, char decimalSeparator);

// The first character of the user's locale decimal separator; '.' when it cannot be read.
// win32 tree only.
char UserDecimalSeparator();

}  // namespace corvane
