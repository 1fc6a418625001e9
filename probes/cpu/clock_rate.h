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

// One time stamp read between two reads of the performance counter. The
// counter's value at the time stamp lies between the two; a wide bracket means
// the thread was interrupted beside its time stamp.
struct BracketedTimeStamp {
  int64_t counterBefore = 0;
  int64_t timeStamp = 0;
  int64_t counterAfter = 0;
  int64_t Width() const { return counterAfter - counterBefore; }
};

// Time-stamp ticks per second between two bracketed time stamps: their ticks
// over the performance-counter interval between the brackets' middles, rounded
// to the nearest whole number (halves to even). 0 when that interval is not
// positive. frequency > 0.
int64_t RateOverInterval(const BracketedTimeStamp& start, const BracketedTimeStamp& stop,
                         int64_t frequency);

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
  // TimingStart from the bracket's time stamp; TimingStop and TimingElapsed 0.
  void StartTiming(const BracketedTimeStamp& start);
  // TimingStop from the bracket's time stamp, and TimingElapsed.
  void StopTiming(const BracketedTimeStamp& stop);

  // Time-stamp ticks per second across a busy wait of the given seconds of the performance
  // counter, also stored in ClockMHz. The ticks are divided by the counter's interval as
  // measured between the two ends, not by the seconds asked for: the wait ends only when the
  // thread next runs, which on a busy machine may be well past its target. 0, with ClockMHz
  // untouched, without a performance counter or for 0 seconds.
  int64_t MeasureClockRate(uint16_t seconds);

  // Time-stamp ticks across one second of the millisecond tick count, starting on a tick edge.
  int64_t MeasureClockRateByTicks();

  // The speed step of the collection run: sets ClockRate and ClockMHz.
  SpeedReading MeasureSpeed();

  const ClockState& State() const { return state_; }

 private:
  // A time stamp whose bracket is at most narrowLimit counter ticks wide, read again when the
  // thread was interrupted beside it; after a few tries the narrowest.
  BracketedTimeStamp ReadBracketedTimeStamp(int64_t narrowLimit);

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
