/*
 * Tests the integer arithmetic behind a gauge's range: the whole percent a value shows, the value
 * a percent maps back to, and how min, max and stepped values are held within int32. It also tests
 * ChangeValue, which clamps a requested value and reports whether it was taken, which bound event
 * it raises and whether a repaint is due.
 */
#include "components/led_gauge_range.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>

namespace corvane {
namespace {

constexpr int32_t kLargest = std::numeric_limits<int32_t>::max();
constexpr int32_t kSmallest = std::numeric_limits<int32_t>::min();

struct PercentCase {
  GaugeRange range;
  uint8_t percent;
};

// The percent is (value - min) * 100 / (max - min) truncated, then cut to a byte: 150 stays 150,
// 356 becomes 100 and -10 becomes 246.
constexpr PercentCase kPercentCases[] = {
    {{0, 100, 57}, 57},
    {{0, 100, 0}, 0},
    {{0, 100, 100}, 100},
    {{0, 1000, 505}, 50},
    {{0, 1000, 509}, 50},
    {{0, 80, 40}, 50},
    {{-50, 50, 0}, 50},
    {{0, 3, 2}, 66},  // truncated
    // Values left outside the range by a range change wrap to a byte.
    {{0, 100, 150}, 150},
    {{0, 100, 356}, 100},
    {{0, 100, -10}, 246},
    // Wide ranges that 32-bit products would overflow.
    {{0, kLargest, kLargest}, 100},
    {{kSmallest, kLargest, 0}, 50},
};

TEST(GaugePercent, IsTheTruncatedShareOfTheRangeAsAByte) {
  for (const PercentCase& c : kPercentCases) {
    SCOPED_TRACE(testing::Message() << c.range.value << " in " << c.range.min << ".."
                                    << c.range.max);
    EXPECT_EQ(c.percent, GaugePercent(c.range));
  }
}

struct ValueForPercentCase {
  int32_t min, max;
  uint8_t percent;
  int32_t value;
};

// The whole result min + (max - min) * percent / 100 is truncated once: for -10..5 at 1 % that is
// -9.85, giving -9.
constexpr ValueForPercentCase kValueForPercentCases[] = {
    {0, 100, 57, 57},
    {0, 100, 150, 100},  // above 100 counts as 100
    {0, 100, 255, 100},
    {10, 20, 50, 15},
    {0, 3, 50, 1},      // 1.5 truncated
    {-3, 0, 50, -1},    // -1.5 truncated
    {-10, 5, 1, -9},    // -9.85 truncated as a whole, not -10 + 0
    {-100, 0, 50, -50},
    {kSmallest, kLargest, 100, kLargest},
    {kSmallest, kLargest, 0, kSmallest},
};

TEST(ValueForPercent, TruncatesTheShareOfTheRange) {
  for (const ValueForPercentCase& c : kValueForPercentCases) {
    SCOPED_TRACE(testing::Message() << int{c.percent} << " % of " << c.min << ".." << c.max);
    EXPECT_EQ(c.value, ValueForPercent(c.min, c.max, c.percent));
  }
}

TEST(ValueForPercent, ReadsBackEveryPercentOfTheDefaultRange) {
  // Every percent from 0 to 100 must map to a value that shows the same percent again.
  for (int percent = 0; percent <= 100; ++percent) {
    SCOPED_TRACE(percent);
    const uint8_t p = static_cast<uint8_t>(percent);
    EXPECT_EQ(p, GaugePercent({0, 100, ValueForPercent(0, 100, p)}));
  }
}

TEST(AcceptedMax, StaysAboveMin) {
  // A max at or below min is raised to min + 1, so kLargest - 1 with kSmallest gives kLargest.
  EXPECT_EQ(11, AcceptedMax(10, 5));
  EXPECT_EQ(11, AcceptedMax(10, 10));
  EXPECT_EQ(11, AcceptedMax(10, 11));
  EXPECT_EQ(100, AcceptedMax(0, 100));
  EXPECT_EQ(kLargest, AcceptedMax(kLargest - 1, kSmallest));
}

TEST(AcceptedMin, LeavesRoomForMaxAboveIt) {
  // min is capped at kLargest - 1, which leaves one value above it for max.
  EXPECT_EQ(5, AcceptedMin(5));
  EXPECT_EQ(kSmallest, AcceptedMin(kSmallest));
  EXPECT_EQ(kLargest - 1, AcceptedMin(kLargest));
}

TEST(SteppedValue, HoldsTheSumToThe32BitRange) {
  // Steps saturate at the int32 ends instead of wrapping.
  EXPECT_EQ(8, SteppedValue(5, 3));
  EXPECT_EQ(2, SteppedValue(5, -3));
  EXPECT_EQ(kLargest, SteppedValue(kLargest, 1));
  EXPECT_EQ(kSmallest, SteppedValue(kSmallest, -1));
}

struct ValueChangeCase {
  const char* what;
  GaugeRange range;
  int32_t requested;
  bool watchPercent;
  ValueChange expected;
};

// A request equal to the current value is refused with no event, even at max. A request past a
// bound is clamped and raises that bound's event, and so does one landing exactly on the bound.
// With watchPercent, a repaint follows only when the whole percent changes: 505 or 509 of 1000
// still show 50, while 510 shows 51. A value of 150 outside 0..100 that is clamped to 100 shows a
// new percent, so it repaints.
const ValueChangeCase kValueChangeCases[] = {
    {"the current value", {0, 100, 50}, 50, false, {false, 50, GaugeEvent::None, false}},
    {"the current value at max", {0, 100, 100}, 100, false, {false, 100, GaugeEvent::None, false}},
    {"inside the range", {0, 100, 50}, 70, false, {true, 70, GaugeEvent::None, true}},
    {"above max", {0, 100, 50}, 150, false, {true, 100, GaugeEvent::Maximum, true}},
    {"above max while at max", {0, 100, 100}, 150, false, {true, 100, GaugeEvent::Maximum, true}},
    {"above max while at max, watched", {0, 100, 100}, 150, true,
     {true, 100, GaugeEvent::Maximum, false}},
    {"below min", {0, 100, 50}, -5, false, {true, 0, GaugeEvent::Minimum, true}},
    {"exactly min", {10, 20, 15}, 10, false, {true, 10, GaugeEvent::Minimum, true}},
    {"exactly max", {10, 20, 15}, 20, true, {true, 20, GaugeEvent::Maximum, true}},
    {"same whole percent", {0, 1000, 500}, 505, true, {true, 505, GaugeEvent::None, false}},
    {"same whole percent up to 509", {0, 1000, 500}, 509, true,
     {true, 509, GaugeEvent::None, false}},
    {"next whole percent", {0, 1000, 500}, 510, true, {true, 510, GaugeEvent::None, true}},
    {"next whole percent unwatched", {0, 1000, 500}, 505, false,
     {true, 505, GaugeEvent::None, true}},
    {"from outside the range", {0, 100, 150}, 120, true, {true, 100, GaugeEvent::Maximum, true}},
};

TEST(ChangeValue, ClampsRaisesAndDecidesTheRepaint) {
  for (const ValueChangeCase& c : kValueChangeCases) {
    SCOPED_TRACE(c.what);
    const ValueChange change = ChangeValue(c.range, c.requested, c.watchPercent);
    EXPECT_EQ(c.expected.accepted, change.accepted);
    EXPECT_EQ(c.expected.value, change.value);
    EXPECT_EQ(c.expected.event, change.event);
    EXPECT_EQ(c.expected.repaint, change.repaint);
  }
}

}  // namespace
}  // namespace corvane
