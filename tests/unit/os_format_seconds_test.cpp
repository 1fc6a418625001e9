/*
 * Checks FormatSeconds against a table of durations and one huge value. Each case gives the
 * whole-seconds and all-units flags, the input seconds and the exact text expected. The table
 * covers singular and plural unit names and the point where each larger unit first appears. It
 * also covers a value just below a multiple, the two-decimal fractional form, and the all-units
 * mode that starts from centuries even at zero.
 */
#include "probes/os/format_seconds.h"

#include <gtest/gtest.h>

#include <cmath>

namespace corvane {
namespace {

// One table row: the two flags in the order FormatSeconds takes them, then the duration and the
// full expected text, including its closing period.
struct DurationCase {
  bool wholeSeconds;
  bool showAllUnits;
  double seconds;
  const char* expected;
};

// The rows fix the unit sizes. A month is 2678400 s (31 days), a year 31579200 s (365.5 days) and
// a century 100 such years. So 2592000 s (30 days) is still under a month and reads as 4 weeks and
// 2 days. Once a unit is shown, every smaller unit follows even when it is zero, as the 3600 and
// 604800 rows show.
const DurationCase kDurationCases[] = {
    {true, false, 0.0, "0 Seconds."},
    {true, false, 0.4, "0 Seconds."},
    {true, false, 1.7, "1 Second."},
    {true, false, 59, "59 Seconds."},
    {true, false, 61, "1 Minute, 1 Second."},
    {true, false, 3600, "1 Hour, 0 Minutes, 0 Seconds."},
    {true, false, 3725.4, "1 Hour, 2 Minutes, 5 Seconds."},
    {true, false, 7200, "2 Hours, 0 Minutes, 0 Seconds."},
    {true, false, 90061, "1 Day, 1 Hour, 1 Minute, 1 Second."},
    {true, false, 604800, "1 Week, 0 Days, 0 Hours, 0 Minutes, 0 Seconds."},
    {true, false, 2592000, "4 Weeks, 2 Days, 0 Hours, 0 Minutes, 0 Seconds."},
    {true, false, 2678400, "1 Month, 0 Weeks, 0 Days, 0 Hours, 0 Minutes, 0 Seconds."},
    {true, false, 31579200,
     "1 Year, 0 Months, 0 Weeks, 0 Days, 0 Hours, 0 Minutes, 0 Seconds."},
    {true, false, 3157920000.0,
     "1 Century, 0 Years, 0 Months, 0 Weeks, 0 Days, 0 Hours, 0 Minutes, 0 Seconds."},
    {true, false, 2 * 3157920000.0 + 31579200 + 60,
     "2 Centuries, 1 Year, 0 Months, 0 Weeks, 0 Days, 0 Hours, 1 Minute, 0 Seconds."},
    // Just below a multiple, where the division alone rounds up to the next hour.
    {true, false, std::nextafter(7200.0, 0.0), "1 Hour, 59 Minutes, 59 Seconds."},
    {true, false, 6 * 86400, "6 Days, 0 Hours, 0 Minutes, 0 Seconds."},
    {true, true, 3725.4,
     "0 Centuries, 0 Years, 0 Months, 0 Weeks, 0 Days, 1 Hour, 2 Minutes, 5 Seconds."},
    {true, true, 0.0,
     "0 Centuries, 0 Years, 0 Months, 0 Weeks, 0 Days, 0 Hours, 0 Minutes, 0 Seconds."},
    {false, false, 1.0, "1.00 Second."},
    {false, false, 61.25, "1 Minute, 1.25 Seconds."},
    {false, false, 0.999, "1.00 Seconds."},  // the word follows the value, not its text
    {false, false, 0.0, "0.00 Seconds."},
};

TEST(FormatSeconds, WritesEveryUnitFromTheFirstShownDownToSeconds) {
  for (const DurationCase& c : kDurationCases) {
    // Labels any failure with the row's inputs, since the loop alone would not say which row
    // failed.
    SCOPED_TRACE(testing::Message() << "seconds " << c.seconds << ", whole " << c.wholeSeconds
                                    << ", all units " << c.showAllUnits);
    EXPECT_EQ(c.expected, FormatSeconds(c.wholeSeconds, c.showAllUnits, c.seconds));
  }
}

// The seconds keep every digit, however many a wrapped 16-bit count leaves.
TEST(FormatSeconds, WritesEveryDigitOfAVeryLongDuration) {
  // Only the seconds count is checked: the text after the last ", " and before " Seconds.". It
  // must be 301 characters, all decimal digits, so the count is written out in full with no
  // exponent or sign.
  const std::string text = FormatSeconds(true, false, 1e300);
  const std::string ending = " Seconds.";
  ASSERT_GT(text.size(), ending.size());
  const std::string::size_type end = text.size() - ending.size();
  const std::string::size_type lastUnit = text.rfind(", ");
  // With no ", " in the text, everything before the ending is the seconds count.
  const std::string::size_type start = lastUnit == std::string::npos ? 0 : lastUnit + 2;
  const std::string seconds = text.substr(start, end - start);
  EXPECT_EQ(301u, seconds.size()) << text;
  EXPECT_EQ(std::string::npos, seconds.find_first_not_of("0123456789")) << text;
}

}  // namespace
}  // namespace corvane
