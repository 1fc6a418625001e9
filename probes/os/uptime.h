#pragma once
// Time since boot: the boot moment from the time-stamp count, and its date and
// time lines in the user's locale.

#include <array>
#include <cstdint>
#include <optional>
#include <string>

#include "probes/probed_text.h"

namespace corvane {

struct LocalDateTime {
  int year = 1899;
  int month = 12;  // 1 to 12
  int day = 30;    // 1 to 31
  int hour = 0;
  int minute = 0;
  int second = 0;
  int millisecond = 0;
};

struct LocaleNames {
  std::array<std::string, 7> shortDayNames;    // Sunday first
  std::array<std::string, 12> longMonthNames;  // January first
  std::string timeSeparator;
};

struct UptimeLines {
  ProbedText bootDate;
  ProbedText bootTime;
  ProbedText activeTime;
  std::optional<LocalDateTime> bootMoment;  // nothing when the date and time are unknown
};

// The moment the given number of seconds before now, to the millisecond.
// Seconds lies between 0 and the time from 1 January of year 1 to now.
LocalDateTime SecondsBefore(const LocalDateTime& now, double seconds);

// 0 Sunday to 6 Saturday.
int DayOfWeek(const LocalDateTime& moment);

// "ddd, d mmmm yyyy", such as "Mon, 7 December 2026".
std::string FormatBootDate(const LocalDateTime& moment, const LocaleNames& names);

// "hh:mm:ss" with the locale's time separator, such as "09:05:03".
std::string FormatBootTime(const LocalDateTime& moment, const LocaleNames& names);

// "Active Time:" for a time-stamp count and the measured ticks per second;
// "Unknown?!" while the rate has not been measured (0 or less), and for a
// negative count (a counter whose top bit is set).
std::string ActiveTimeText(int64_t ticks, int64_t clockRate);

// All three lines from one boot moment; "Unknown?!" in each where the active
// time is. A boot moment before 1 January of year 1 leaves the boot date and
// time "Unknown?!" too.
UptimeLines ComputeUptimeLines(int64_t ticks, int64_t clockRate, const LocalDateTime& now,
                               const LocaleNames& names);

// The locale names and time separator of the user, from the system.
LocaleNames ReadLocaleNames();

// The section for the run: now and the locale from the system.
UptimeLines ReadUptimeLines(int64_t ticks, int64_t clockRate);

}  // namespace corvane
