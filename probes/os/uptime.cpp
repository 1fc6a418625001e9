/*
 * Turns a time-stamp count and its ticks per second into the uptime lines: running seconds first,
 * then the boot moment found by subtracting them from now in whole milliseconds on a day count
 * from 1970-01-01, then date and time text from the locale names. A negative count or an
 * unmeasured rate stops before any of it, and a boot before year 1 stops before the date.
 */
#include "probes/os/uptime.h"

#include <cmath>
#include <cstdio>

#include "probes/os/format_seconds.h"
#include "probes/placeholders.h"

namespace corvane {
namespace {

constexpr int64_t kMillisecondsPerDay = 86400000;

// Days since 1 March of year 0 in the proleptic Gregorian calendar, made
// relative to 1970-01-01 (after H. Hinnant's days_from_civil).
int64_t DaysFromCivil(int year, int month, int day) {
  // Counting years from March puts the leap day last, so the day of year needs no leap test;
  // 1970-01-01 gives y 1969, dayOfYear 306 and the result 0.
  const int64_t y = year - (month <= 2 ? 1 : 0);
  const int64_t era = (y >= 0 ? y : y - 399) / 400;
  const int64_t yearOfEra = y - era * 400;
  const int64_t dayOfYear = (153 * (month + (month > 2 ? -3 : 9)) + 2) / 5 + day - 1;
  const int64_t dayOfEra = yearOfEra * 365 + yearOfEra / 4 - yearOfEra / 100 + dayOfYear;
  return era * 146097 + dayOfEra - 719468;
}

void CivilFromDays(int64_t days, LocalDateTime& moment) {
  days += 719468;
  // Floors the era for negative day counts, where plain division would round toward zero.
  const int64_t era = (days >= 0 ? days : days - 146096) / 146097;
  const int64_t dayOfEra = days - era * 146097;
  const int64_t yearOfEra =
      (dayOfEra - dayOfEra / 1460 + dayOfEra / 36524 - dayOfEra / 146096) / 365;
  const int64_t dayOfYear = dayOfEra - (365 * yearOfEra + yearOfEra / 4 - yearOfEra / 100);
  const int64_t monthIndex = (5 * dayOfYear + 2) / 153;
  moment.day = static_cast<int>(dayOfYear - (153 * monthIndex + 2) / 5 + 1);
  moment.month = static_cast<int>(monthIndex < 10 ? monthIndex + 3 : monthIndex - 9);
  moment.year = static_cast<int>(yearOfEra + era * 400 + (moment.month <= 2 ? 1 : 0));
}

int64_t MillisecondsOfDay(const LocalDateTime& moment) {
  return ((moment.hour * 60LL + moment.minute) * 60 + moment.second) * 1000 + moment.millisecond;
}

int64_t FloorDivide(int64_t value, int64_t divisor) {
  const int64_t quotient = value / divisor;
  // -1 over 86400000 gives -1, not 0, so the millisecond before midnight falls on the previous
  // day.
  return (value % divisor != 0 && value < 0) ? quotient - 1 : quotient;
}

std::string Padded(int value, int digits) {
  char text[16];
  // Pads with zeros to the given width: year 1 prints as "0001".
  std::snprintf(text, sizeof text, "%0*d", digits, value);
  return text;
}

double RunningSeconds(int64_t ticks, int64_t clockRate) {
  return static_cast<double>(ticks) / static_cast<double>(clockRate);
}

// A counter with its top bit set reads as a negative count: no running time.
bool RunningTimeKnown(int64_t ticks, int64_t clockRate) { return clockRate > 0 && ticks >= 0; }

// The boot moment can be shown when it falls on or after 1 January of year 1,
// the first day the four-digit year of the date line can name.
bool BootMomentShowable(const LocalDateTime& now, double seconds) {
  // Whole days from year 1 to today in seconds, plus the seconds of today so far.
  const double secondsSinceYearOne =
      static_cast<double>(DaysFromCivil(now.year, now.month, now.day) - DaysFromCivil(1, 1, 1)) *
          (kMillisecondsPerDay / 1000) +
      static_cast<double>(MillisecondsOfDay(now)) / 1000.0;
  return seconds <= secondsSinceYearOne;
}

}  // namespace

LocalDateTime SecondsBefore(const LocalDateTime& now, double seconds) {
  const int64_t total = DaysFromCivil(now.year, now.month, now.day) * kMillisecondsPerDay +
                        MillisecondsOfDay(now) - std::llround(seconds * 1000.0);
  const int64_t days = FloorDivide(total, kMillisecondsPerDay);
  int64_t ofDay = total - days * kMillisecondsPerDay;
  LocalDateTime moment;
  CivilFromDays(days, moment);
  moment.millisecond = static_cast<int>(ofDay % 1000);
  ofDay /= 1000;
  moment.second = static_cast<int>(ofDay % 60);
  ofDay /= 60;
  moment.minute = static_cast<int>(ofDay % 60);
  moment.hour = static_cast<int>(ofDay / 60);
  return moment;
}

int DayOfWeek(const LocalDateTime& moment) {
  // 1970-01-01 was a Thursday.
  const int64_t days = DaysFromCivil(moment.year, moment.month, moment.day);
  // The remainder keeps the sign of days, so +7 lifts it; +4 since day 0 is a Thursday: 0 gives 4,
  // -1 gives 3, a Wednesday.
  return static_cast<int>(((days % 7) + 7 + 4) % 7);
}

std::string FormatBootDate(const LocalDateTime& moment, const LocaleNames& names) {
  // Month 1 to 12 indexes from 0; the weekday index already matches the Sunday-first names.
  return names.shortDayNames[DayOfWeek(moment)] + ", " + std::to_string(moment.day) + " " +
         names.longMonthNames[moment.month - 1] + " " + Padded(moment.year, 4);
}

std::string FormatBootTime(const LocalDateTime& moment, const LocaleNames& names) {
  return Padded(moment.hour, 2) + names.timeSeparator + Padded(moment.minute, 2) +
         names.timeSeparator + Padded(moment.second, 2);
}

std::string ActiveTimeText(int64_t ticks, int64_t clockRate) {
  if (!RunningTimeKnown(ticks, clockRate)) return kUnknown;
  return FormatSeconds(true, false, RunningSeconds(ticks, clockRate));
}

UptimeLines ComputeUptimeLines(int64_t ticks, int64_t clockRate, const LocalDateTime& now,
                               const LocaleNames& names) {
  // The boot date and time need the running time, so both are unknown with it.
  if (!RunningTimeKnown(ticks, clockRate)) return UptimeLines{kUnknown, kUnknown, kUnknown, std::nullopt};
  const double running = RunningSeconds(ticks, clockRate);
  // The active time still shows here, since only the boot moment lies before the date line's
  // range.
  if (!BootMomentShowable(now, running))
    return UptimeLines{kUnknown, kUnknown, FormatSeconds(true, false, running), std::nullopt};
  const LocalDateTime boot = SecondsBefore(now, running);
  return UptimeLines{FormatBootDate(boot, names), FormatBootTime(boot, names),
                     FormatSeconds(true, false, running), boot};
}

}  // namespace corvane
