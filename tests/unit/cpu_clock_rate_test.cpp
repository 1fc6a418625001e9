#include "probes/cpu/clock_rate.h"

#include <gtest/gtest.h>

#include <cstdint>

#include "tests/unit/cpu_fakes.h"

namespace corvane {
namespace {

constexpr uint32_t kWithTsc = 0x00000010;
constexpr uint32_t kWithoutTsc = 0x00800001;  // FPU and MMX, no bit 4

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

TEST(GetTimeStamp, IsZeroWithoutBit4AndThenExecutesNoRdtsc) {
  FakeClocks clocks;
  clocks.timeStampBase = 0x0000000123456789ull;
  EXPECT_EQ(0, GetTimeStamp(kWithoutTsc, clocks));
  EXPECT_EQ(0, clocks.TimeStampReads());

  EXPECT_EQ(0x0000000123456789ll, GetTimeStamp(kWithTsc, clocks));
  EXPECT_EQ(1, clocks.TimeStampReads());  // both halves from one read
}

TEST(MeasureClockRate, CountsTicksOverThePerformanceCounterInterval) {
  const struct {
    uint16_t seconds;
    int64_t frequency;
  } cases[] = {{1, 1000000}, {1, 3579545}, {2, 1193182}, {3, 10000000}};
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.seconds << " s at " << c.frequency << " Hz");
    FakeClocks clocks;
    clocks.frequency = c.frequency;
    clocks.timeStampHz = 233866000;
    clocks.timeStampBase = 1000000000000ull;
    ClockState state;
    ClockMeter meter(state, clocks, kWithTsc);

    const int64_t rate = meter.MeasureClockRate(c.seconds);
    // The loop stops at most one poll and one counter tick past the target (200 us of ticks).
    EXPECT_LE(233866000, rate);
    EXPECT_GE(233866000 + 46773 / c.seconds, rate);
    EXPECT_EQ(static_cast<double>(rate) * 0.000001, state.ClockMHz);
    EXPECT_LT(0, state.TimingStart);
    EXPECT_EQ(state.TimingStop - state.TimingStart, state.TimingElapsed);
    EXPECT_EQ(2, clocks.TimeStampReads());
  }
}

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
    state.ClockRate = 99;
    state.ClockMHz = 99;
    ClockMeter meter(state, clocks, c.featureFlags);

    const SpeedReading reading = meter.MeasureSpeed();
    EXPECT_EQ(c.measured, reading.measured);
    EXPECT_EQ(c.rdtsc, reading.rdtsc);
    if (c.clockRate >= 0) {
      EXPECT_EQ(c.clockRate, state.ClockRate);
    } else {
      EXPECT_NEAR(233866000, state.ClockRate, 23387);
    }
    EXPECT_EQ(static_cast<double>(state.ClockRate) * 0.000001, state.ClockMHz);
    if ((c.featureFlags & kWithTsc) == 0) {
      EXPECT_EQ(0, clocks.TimeStampReads());
    }
  }
}

TEST(SpeedLine, ShowsTheRateOnlyWhenMeasured) {
  EXPECT_EQ("233.87 Mhz", SpeedLine({true, true}, 233.866, '.'));
  EXPECT_EQ("Unknown?!", SpeedLine({false, false}, 0.0, '.'));
}

}  // namespace
}  // namespace corvane
