/*
 * Tests the uptime lines. ComputeUptimeLines takes a tick count, ticks per second, the current
 * local time and locale names. It derives the boot date, boot time and active time from one boot
 * moment found by stepping back from now. A non-positive rate or a negative count makes all three
 * lines "Unknown?!". A boot before year 1 makes only the date and time unknown, while the active
 * time is still given. FormatBootDate, FormatBootTime and DayOfWeek are also checked on their own.
 */
#include "probes/os/uptime.h"

#include <gtest/gtest.h>

#include <limits>

namespace corvane {
namespace {

// Names in the order the code indexes them: day 0 is Sunday and month index 11 is December, which
// the locale test relies on.
LocaleNames EnglishNames() {
  LocaleNames names;
  names.shortDayNames = {"Sun", "Mon", "Tue", "Wed", "Thu", "Fri", "Sat"};
  names.longMonthNames = {"January", "February", "March",     "April",   "May",      "June",
                          "July",    "August",   "September", "October", "November", "December"};
  names.timeSeparator = ":";
  return names;
}

// Milliseconds default to zero; only the borrow case sets them.
LocalDateTime At(int year, int month, int day, int hour, int minute, int second,
                 int millisecond = 0) {
  LocalDateTime moment;
  moment.year = year;
  moment.month = month;
  moment.day = day;
  moment.hour = hour;
  moment.minute = minute;
  moment.second = second;
  moment.millisecond = millisecond;
  return moment;
}

// One boot case: a label for the trace, the current time, ticks and rate, and the three expected
// lines.
struct BootCase {
  const char* what;
  LocalDateTime now;
  int64_t ticks;
  int64_t clockRate;
  const char* date;
  const char* time;
  const char* active;
};

// Worked cases. Sixty times 200000000 ticks at 200000000 per second is 60 s, so 00:00:30 on the
// 8th steps back across midnight to 23:59:30 on the 7th. 307 days back from 1 January 2025 lands
// on 29 February 2024. 1500 ticks at 1000 per second is 1.5 s, so 12:00:00.200 becomes
// 11:59:58.700, shown as second 58. The active time for that case still reads 1 Second.
const BootCase kBootCases[] = {
    {"same day", At(2026, 12, 7, 10, 5, 3), 3600LL * 1000, 1000, "Mon, 7 December 2026",
     "09:05:03", "1 Hour, 0 Minutes, 0 Seconds."},
    {"just before midnight", At(2026, 12, 8, 0, 0, 30), 60LL * 200000000, 200000000,
     "Mon, 7 December 2026", "23:59:30", "1 Minute, 0 Seconds."},
    {"back across a year to a leap day", At(2025, 1, 1, 0, 0, 0), 307LL * 86400 * 10, 10,
     "Thu, 29 February 2024", "00:00:00",
     "9 Months, 4 Weeks, 0 Days, 0 Hours, 0 Minutes, 0 Seconds."},
    {"milliseconds borrow a second", At(2000, 2, 29, 12, 0, 0, 200), 1500, 1000,
     "Tue, 29 February 2000", "11:59:58", "1 Second."},
};

TEST(UptimeLines, TakeDateAndTimeFromOneBootMoment) {
  for (const BootCase& c : kBootCases) {
    SCOPED_TRACE(c.what);
    const UptimeLines lines = ComputeUptimeLines(c.ticks, c.clockRate, c.now, EnglishNames());
    EXPECT_EQ(c.date, lines.bootDate);
    EXPECT_EQ(c.time, lines.bootTime);
    EXPECT_EQ(c.active, lines.activeTime);
  }
}

struct UnknownCase {
  int64_t ticks;
  int64_t clockRate;
};

// No measured rate, or a counter whose top bit is set (a negative count).
const UnknownCase kUnknownCases[] = {
    {5000, 0}, {5000, -1}, {-1, 1000}, {std::numeric_limits<int64_t>::min(), 1}};

TEST(UptimeLines, AreUnknownWithoutARunningTime) {
  for (const UnknownCase& c : kUnknownCases) {
    SCOPED_TRACE(testing::Message() << c.ticks << " ticks at " << c.clockRate << " per second");
    const UptimeLines lines = ComputeUptimeLines(c.ticks, c.clockRate, At(2026, 1, 1, 0, 0, 0),
                                                 EnglishNames());
    EXPECT_EQ("Unknown?!", lines.bootDate);
    EXPECT_EQ("Unknown?!", lines.bootTime);
    EXPECT_EQ("Unknown?!", lines.activeTime);
    // ActiveTimeText gives the same marker. The check after the loop shows a large rate still
    // works: 61 times 3000000000 ticks at 3000000000 per second is 61 seconds.
    EXPECT_EQ("Unknown?!", ActiveTimeText(c.ticks, c.clockRate));
  }
  EXPECT_EQ("1 Minute, 1 Second.", ActiveTimeText(61LL * 3000000000LL, 3000000000LL));
}

// The date line names years from 1 on; a counter that claims an earlier boot
// still gives the active time.
TEST(UptimeLines, LeaveTheBootMomentUnknownBeforeYearOne) {
  // One second after the start of year 1. One tick at one per second lands exactly on 0001-01-01
  // 00:00:00, the earliest moment shown, while two ticks go before it.
  const LocalDateTime now = At(1, 1, 1, 0, 0, 1);
  const UptimeLines lastShown = ComputeUptimeLines(1, 1, now, EnglishNames());
  EXPECT_EQ("Mon, 1 January 0001", lastShown.bootDate);
  EXPECT_EQ("00:00:00", lastShown.bootTime);
  const UptimeLines tooEarly = ComputeUptimeLines(2, 1, now, EnglishNames());
  EXPECT_EQ("Unknown?!", tooEarly.bootDate);
  EXPECT_EQ("Unknown?!", tooEarly.bootTime);
  EXPECT_EQ("2 Seconds.", tooEarly.activeTime);
  // The largest count at one tick per second reaches far before year 1. Only the active time is
  // given, and it must match ActiveTimeText for the same inputs.
  const UptimeLines longest = ComputeUptimeLines(std::numeric_limits<int64_t>::max(), 1,
                                                 At(2026, 1, 1, 0, 0, 0), EnglishNames());
  EXPECT_EQ("Unknown?!", longest.bootDate);
  EXPECT_EQ(ActiveTimeText(std::numeric_limits<int64_t>::max(), 1), longest.activeTime);
}

TEST(BootMoment, UsesTheLocaleNamesAndSeparator) {
  LocaleNames names = EnglishNames();
  // Index 1 (Monday) and index 11 (December) are the entries this date uses. The separator joins
  // the hour, minute and second, which stay two digits each.
  names.shortDayNames[1] = "Mo";
  names.longMonthNames[11] = "Dezember";
  names.timeSeparator = ".";
  const LocalDateTime moment = At(2026, 12, 7, 9, 5, 3);
  EXPECT_EQ("Mo, 7 Dezember 2026", FormatBootDate(moment, names));
  EXPECT_EQ("09.05.03", FormatBootTime(moment, names));
}

TEST(BootMoment, CountsWeekdaysFromSunday) {
  // 0 is Sunday: 6 December 2026 is a Sunday, 1 January 1970 a Thursday and 30 December 1899 a
  // Saturday.
  EXPECT_EQ(0, DayOfWeek(At(2026, 12, 6, 0, 0, 0)));
  EXPECT_EQ(4, DayOfWeek(At(1970, 1, 1, 0, 0, 0)));
  EXPECT_EQ(6, DayOfWeek(At(1899, 12, 30, 0, 0, 0)));
}

}  // namespace
}  // namespace corvane
