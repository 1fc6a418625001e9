/*
 * Tests the processor clock-rate measurement against FakeClocks, which stands in for the
 * performance counter, the time-stamp counter and the tick count. It also checks the rounding and
 * formatting helpers the measurement uses. ClockMeter writes its results into a shared ClockState
 * and receives the CPU feature flags, from which bit 4 decides whether the time-stamp counter may
 * be read. The tests check both the returned rate and what is left in the state and in the fake's
 * read count.
 */
#include "probes/cpu/clock_rate.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <map>

#include "tests/unit/cpu_fakes.h"

namespace corvane {
namespace {

// Only bit 4 set.
constexpr uint32_t kWithTsc = 0x00000010;
constexpr uint32_t kWithoutTsc = 0x00800001;  // FPU and MMX, no bit 4

// Two decimals in a field six wide, padded on the left. Wider values such as 1000.00 are not cut,
// and the decimal separator is the one passed in.
TEST(FormatClockMHz, WritesSixWideWithTwoDecimalsAndTheLocaleSeparator) {
  const struct {
    double mhz;
    char separator;
    const char* text;
  } cases[] = {
      {233.866, '.', "233.87 Mhz"},
      {66.67, '.', " 66.67 Mhz"},
      {1000.0, '.', "1000.00 Mhz"},
      {233.866, ',', "233,87 Mhz"},
      {0.0, '.', "  0.00 Mhz"},
      {2596.134, ',', "2596,13 Mhz"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.mhz << " with '" << c.separator << "'");
    EXPECT_EQ(c.text, FormatClockMHz(c.mhz, c.separator));
  }
}

// Halves go to the even neighbour on both signs: 5/2 gives 2, -7/2 gives -4. Non-halves round to
// the nearest, as 11/3 gives 4. The last row needs a remainder comparison that cannot overflow.
TEST(RoundedQuotient, RoundsHalvesToEven) {
  const struct {
    int64_t numerator, denominator, quotient;
  } cases[] = {
      {7, 1, 7},   {7, 2, 4},   {5, 2, 2},    {9, 2, 4}, {11, 2, 6},  {10, 3, 3},
      {11, 3, 4},  {-5, 2, -2}, {-7, 2, -4},  {-11, 3, -4}, {0, 5, 0},
      {233866001, 2, 116933000}, {233866003, 2, 116933002},
      {INT64_MAX - 1, INT64_MAX, 1},  // twice the remainder would not fit
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.numerator << " / " << c.denominator);
    EXPECT_EQ(c.quotient, RoundedQuotient(c.numerator, c.denominator));
  }
}

// Without the feature bit the result is 0 and the fake sees no read at all; with it, one read
// supplies the whole 64-bit value.
TEST(GetTimeStamp, IsZeroWithoutBit4AndThenExecutesNoRdtsc) {
  FakeClocks clocks;
  clocks.timeStampBase = 0x0000000123456789ull;
  EXPECT_EQ(0, GetTimeStamp(kWithoutTsc, clocks));
  EXPECT_EQ(0, clocks.TimeStampReads());

  EXPECT_EQ(0x0000000123456789ll, GetTimeStamp(kWithTsc, clocks));
  EXPECT_EQ(1, clocks.TimeStampReads());  // both halves from one read
}

// Each bracket is a counter read, a time stamp and another counter read; the interval runs between
// the bracket middles. In the first row those are 1001 and 1001001, so one second at 1 MHz over
// 233866000 ticks. Ticks of 5 over 2 s give 2.5, which rounds to 2; 7 give 3.5, which rounds to 4.
// A zero or backward interval gives 0.
TEST(RateOverInterval, DividesTheTicksByTheCounterIntervalBetweenTheBracketsMiddles) {
  const struct {
    const char* name;
    BracketedTimeStamp start, stop;
    int64_t frequency, rate;
  } cases[] = {
      {"one second", {1000, 5000, 1002}, {1001000, 233871000, 1001002}, 1000000, 233866000},
      {"a second and a half", {0, 0, 0}, {1500000, 350799000, 1500000}, 1000000, 233866000},
      {"brackets of different widths", {0, 0, 4}, {2000001, 467732000, 2000003}, 1000000,
       233866000},
      {"a half rounds to even, down", {0, 0, 0}, {2, 5, 2}, 1, 2},
      {"a half rounds to even, up", {0, 0, 0}, {2, 7, 2}, 1, 4},
      {"a counter at the processor's rate: beyond 64-bit products", {0, 0, 0},
       {3000000000, 2600000000, 3000000000}, 3000000000, 2600000000},
      {"no interval", {5, 1, 5}, {5, 2000, 5}, 1000000, 0},
      {"a counter that went back", {9, 1, 9}, {5, 2000, 5}, 1000000, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(c.rate, RateOverInterval(c.start, c.stop, c.frequency));
  }
}

// The rate must fall within a millionth of the fake's rate. ClockMHz must be that rate times
// 0.000001, and the elapsed ticks must cover the whole requested wait. With 1 µs polling, exactly
// one time stamp is taken at each end.
TEST(MeasureClockRate, CountsTicksOverThePerformanceCounterInterval) {
  const struct {
    const char* name;
    uint16_t seconds;
    int64_t frequency, pollMicroseconds;
  } cases[] = {
      {"1 s at 1 MHz", 1, 1000000, 1},
      {"1 s of the power-management timer", 1, 3579545, 1},
      {"2 s of the interval timer", 2, 1193182, 1},
      {"3 s at 10 MHz", 3, 10000000, 1},
      {"a slow counter: every bracket is wide", 1, 1000000, 100},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    FakeClocks clocks;
    clocks.frequency = c.frequency;
    clocks.pollMicroseconds = c.pollMicroseconds;
    clocks.timeStampHz = 233866000;
    clocks.timeStampBase = 1000000000000ull;
    ClockState state;
    ClockMeter meter(state, clocks, kWithTsc);

    const int64_t rate = meter.MeasureClockRate(c.seconds);
    EXPECT_NEAR(233866000, rate, 234) << "within a millionth";
    EXPECT_EQ(static_cast<double>(rate) * 0.000001, state.ClockMHz);
    EXPECT_LT(0, state.TimingStart);
    EXPECT_EQ(state.TimingStop - state.TimingStart, state.TimingElapsed);
    EXPECT_LE(c.seconds * int64_t{233866000}, state.TimingElapsed) << "the whole wait is timed";
    if (c.pollMicroseconds == 1) {
      EXPECT_EQ(2, clocks.TimeStampReads()) << "one time stamp at each end";
    }
  }
}

// Another program takes the processor for 15 ms beside one of the time stamps that end the
// interval: the loop, or a bracket read, finishes only when the thread runs again.
TEST(MeasureClockRate, KeepsItsRateWhenTheThreadIsAwayBesideATimeStamp) {
  // 15 ms in microseconds.
  constexpr int64_t kAway = 15000;
  const struct {
    const char* name;
    // Keys number the fake's time-stamp reads from 1; values put that many microseconds of absence
    // just before or just after that read.
    std::map<int, int64_t> before, after;
  } cases[] = {
      {"after the last poll of the wait, before the end's time stamp", {{2, kAway}}, {}},
      {"between the end's time stamp and its counter read", {}, {{2, kAway}}},
      {"between the start's counter read and its time stamp", {{1, kAway}}, {}},
      {"between the start's time stamp and its counter read", {}, {{1, kAway}}},
      {"beside both ends", {{1, kAway}, {3, kAway}}, {}},
      {"twice beside the end", {{2, kAway}, {3, kAway}}, {}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    FakeClocks clocks;
    clocks.pollMicroseconds = 1;
    clocks.timeStampHz = 2600000000;
    clocks.awayBeforeTimeStampRead = c.before;
    clocks.awayAfterTimeStampRead = c.after;
    ClockState state;
    ClockMeter meter(state, clocks, kWithTsc);

    EXPECT_NEAR(2600000000, meter.MeasureClockRate(1), 2600) << "within a millionth";
  }
}

// With no performance counter, the call returns 0 without reading the time stamp and leaves the
// earlier state values in place.
TEST(MeasureClockRate, WithoutAPerformanceCounterMeasuresNothing) {
  FakeClocks clocks;
  clocks.frequency = std::nullopt;
  clocks.timeStampHz = 233866000;
  ClockState state;
  state.ClockMHz = 12.5;
  state.TimingStart = 7;
  ClockMeter meter(state, clocks, kWithTsc);

  EXPECT_EQ(0, meter.MeasureClockRate(1));
  EXPECT_EQ(12.5, state.ClockMHz);
  EXPECT_EQ(7, state.TimingStart);
  EXPECT_EQ(0, clocks.TimeStampReads());
}

// Zero seconds is refused before any time stamp is read.
TEST(MeasureClockRate, RefusesAnEmptyInterval) {
  FakeClocks clocks;
  clocks.timeStampHz = 233866000;
  ClockState state;
  ClockMeter meter(state, clocks, kWithTsc);
  EXPECT_EQ(0, meter.MeasureClockRate(0));
  EXPECT_EQ(0, clocks.TimeStampReads());
}

TEST(MeasureClockRateByTicks, CountsFromTheTickReadBeforeTheEdge) {
  const struct {
    const char* name;
    uint32_t tickBase, tickStep;
    int64_t timeStampHz, expected;
  } cases[] = {
      // The start follows the first change of the tick count; the end is t0 + 1000.
      {"1 ms ticks", 5000, 1, 233866000, 233632134},
      {"10 ms ticks", 5000, 10, 233866000, 231527340},
      {"55 ms ticks", 5000, 55, 100000000, 99000000},
      {"tick count about to pass 2^31", 0x7FFFFF00u, 1, 233866000, 233632134},
      {"tick count about to wrap", 0xFFFFFF00u, 1, 233866000, 233632134},
      {"beyond 32 bits", 5000, 1, 3000000000, 2997000000},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    FakeClocks clocks;
    clocks.tickBase = c.tickBase;
    clocks.tickStep = c.tickStep;
    clocks.timeStampHz = c.timeStampHz;
    ClockState state;
    ClockMeter meter(state, clocks, kWithTsc);
    EXPECT_EQ(c.expected, meter.MeasureClockRateByTicks());
  }
}

struct SpeedCase {
  const char* name;
  bool performanceCounter;
  uint32_t featureFlags;
  bool measured, rdtsc;
  int64_t clockRate;  // -1: the performance-counter measurement, checked by range
};

TEST(MeasureSpeed, ChoosesTheMeasurementByWhatTheMachineHas) {
  // Both counters use the performance-counter measurement. The time-stamp counter alone uses the
  // tick count. Without the time-stamp counter, nothing is measured and the rate is set to 0.
  const SpeedCase cases[] = {
      {"performance counter and time-stamp counter", true, kWithTsc, true, true, -1},
      {"time-stamp counter only: the tick count times it", false, kWithTsc, true, true,
       233632134},
      {"performance counter only", true, kWithoutTsc, false, false, 0},
      {"neither", false, kWithoutTsc, false, false, 0},
  };
  for (const SpeedCase& c : cases) {
    SCOPED_TRACE(c.name);
    FakeClocks clocks;
    if (!c.performanceCounter) clocks.frequency = std::nullopt;
    clocks.timeStampHz = 233866000;
    ClockState state;
    // Seeded with 99 so each row must overwrite both values, zero included.
    state.ClockRate = 99;
    state.ClockMHz = 99;
    ClockMeter meter(state, clocks, c.featureFlags);

    const SpeedReading reading = meter.MeasureSpeed();
    EXPECT_EQ(c.measured, reading.measured);
    EXPECT_EQ(c.rdtsc, reading.rdtsc);
    if (c.clockRate >= 0) {
      EXPECT_EQ(c.clockRate, state.ClockRate);
    } else {
      // Within 23387, one part in ten thousand of the fake's rate.
      EXPECT_NEAR(233866000, state.ClockRate, 23387);
    }
    EXPECT_EQ(static_cast<double>(state.ClockRate) * 0.000001, state.ClockMHz);
    if ((c.featureFlags & kWithTsc) == 0) {
      EXPECT_EQ(0, clocks.TimeStampReads());
    }
  }
}

TEST(SpeedLine, ShowsTheRateOnlyWhenMeasured) {
  // Only the measured flag decides between the formatted rate and the fixed unknown text.
  EXPECT_EQ("233.87 Mhz", SpeedLine({true, true}, 233.866, '.'));
  EXPECT_EQ("Unknown?!", SpeedLine({false, false}, 0.0, '.'));
}

}  // namespace
}  // namespace corvane
