#include "probes/os/utc_offset.h"

#include <gtest/gtest.h>

namespace corvane {
namespace {

// Biases are minutes to add to local time for UTC: west of Greenwich they are positive.
TEST(UtcOffsetMinutes, TakesTheBiasOfTheTimeInForce) {
  const struct {
    TimeZoneAnswer answer;
    std::optional<int> offset;
  } rows[] = {
      {{0, 300, 15, -60}, -300},  // no daylight saving: the standard bias is not added
      {{1, 300, 0, -60}, -300},   // New York in winter
      {{2, 300, 0, -60}, -240},   // and in summer
      {{2, -60, 0, -60}, 120},    // Berlin in summer
      {{1, -330, 0, 0}, 330},     // India
      {{1, 0, 30, 0}, -30},       // a standard bias of its own
      {{0xFFFFFFFF, 0, 0, 0}, std::nullopt},
      {{3, 0, 0, 0}, std::nullopt},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(testing::Message() << row.answer.state << " " << row.answer.bias);
    EXPECT_EQ(row.offset, UtcOffsetMinutes(row.answer));
  }
}

}  // namespace
}  // namespace corvane
