#include <gtest/gtest.h>

#include <cstdint>

#include "probes/devices/memory.h"

namespace corvane {
namespace {

struct AmountCase {
  uint64_t bytes;
  const char* text;
};

constexpr AmountCase kAmounts[] = {
    {0, "0 bytes"},
    {1024, "1024 bytes"},
    {1025, "1 Kb"},  // 1.0009 Kb
    {2560, "2 Kb"},  // 2.5 rounds to even
    {3584, "4 Kb"},  // 3.5 rounds to even
    {786432, "768 Kb"},
    {1048576, "1024 Kb"},  // exactly 1024 Kb is not above 1024
    {1048577, "1 Mb"},     // 1024.0009 Kb is
    {1572864, "2 Mb"},     // 1.5 Mb
    {2621440, "2 Mb"},     // 2.5 Mb
    {130023424, "124 Mb"},
    {1073741824, "1024 Mb"},
    {3221225472, "3 Gb"},
    {6442450944, "6 Gb"},        // above 4 GB
    {25276014592, "24 Gb"},      // 23.54 Gb
    {2199023255552, "2048 Gb"},  // Gb is the largest unit
    {UINT64_MAX, "17179869184 Gb"},
};

TEST(MemoryAmountText, ScalesWhileTheUnroundedAmountIsAbove1024) {
  for (const AmountCase& c : kAmounts) {
    SCOPED_TRACE(c.bytes);
    EXPECT_EQ(c.text, MemoryAmountText(c.bytes));
  }
}

TEST(MemoryLineText, ScalesTheTwoAmountsIndependently) {
  EXPECT_EQ("124 Mb [45 Mb free]", MemoryLineText({130023424, 47185920}));
  EXPECT_EQ("64 Mb [768 Kb free]", MemoryLineText({67108864, 786432}));
  EXPECT_EQ("6 Gb [1024 Mb free]", MemoryLineText({6442450944, 1073741824}));
  EXPECT_EQ("0 bytes [0 bytes free]", MemoryLineText({0, 0}));
}

struct GaugeCase {
  uint64_t total, available;
  int percent;
};

constexpr GaugeCase kGauges[] = {
    {1000, 300, 70},                                                 // 30 % free
    {1000, 125, 88},                                                 // 12.5 rounds to even 12
    {1000, 875, 12},                                                 // 87.5 rounds to even 88
    {1000, 5, 100},                                                  // 0.5 rounds to 0
    {1000, 0, 100},  {1000, 1000, 0}, {8589934592, 2147483648, 75},  // 64-bit counts
    {0, 0, 0},                         // no total: nothing known to be in use
    {0, 4096, 0},    {1000, 1500, 0},  // more free than total never goes below 0
};

TEST(MemoryGaugePercent, IsTheRoundedShareInUse) {
  for (const GaugeCase& c : kGauges) {
    SCOPED_TRACE(testing::Message() << c.available << " of " << c.total << " free");
    EXPECT_EQ(c.percent, MemoryGaugePercent({c.total, c.available}));
  }
}

}  // namespace
}  // namespace corvane
