/*
 * Gathers from the system what ComputeUptimeLines needs: local time now and the user's abbreviated
 * day names, month names and time separator. Each locale text is read on its own, so one failure
 * empties only that text.
 */
#include <windows.h>

#include "probes/os/uptime.h"

namespace corvane {
namespace {

constexpr int kLocaleTextCapacity = 80;

std::string LocaleText(LCTYPE type) {
  char text[kLocaleTextCapacity] = {};
  // GetLocaleInfoA returns 0 on failure, also for a text that does not fit the 80 characters, and
  // the name is then left empty.
  if (GetLocaleInfoA(LOCALE_USER_DEFAULT, type, text, kLocaleTextCapacity) == 0) return {};
  return text;
}

LocalDateTime Now() {
  SYSTEMTIME now;
  // GetLocalTime fills every field, so no default of LocalDateTime is left in the copy.
  GetLocalTime(&now);
  LocalDateTime moment;
  moment.year = now.wYear;
  moment.month = now.wMonth;
  moment.day = now.wDay;
  moment.hour = now.wHour;
  moment.minute = now.wMinute;
  moment.second = now.wSecond;
  moment.millisecond = now.wMilliseconds;
  return moment;
}

}  // namespace

LocaleNames ReadLocaleNames() {
  // The system counts abbreviated day names from Monday; ours start on Sunday.
  constexpr LCTYPE kDayNames[] = {LOCALE_SABBREVDAYNAME7, LOCALE_SABBREVDAYNAME1,
                                  LOCALE_SABBREVDAYNAME2, LOCALE_SABBREVDAYNAME3,
                                  LOCALE_SABBREVDAYNAME4, LOCALE_SABBREVDAYNAME5,
                                  LOCALE_SABBREVDAYNAME6};
  constexpr LCTYPE kMonthNames[] = {
      LOCALE_SMONTHNAME1, LOCALE_SMONTHNAME2,  LOCALE_SMONTHNAME3,  LOCALE_SMONTHNAME4,
      LOCALE_SMONTHNAME5, LOCALE_SMONTHNAME6,  LOCALE_SMONTHNAME7,  LOCALE_SMONTHNAME8,
      LOCALE_SMONTHNAME9, LOCALE_SMONTHNAME10, LOCALE_SMONTHNAME11, LOCALE_SMONTHNAME12};
  LocaleNames names;
  for (size_t i = 0; i < names.shortDayNames.size(); ++i)
    names.shortDayNames[i] = LocaleText(kDayNames[i]);
  for (size_t i = 0; i < names.longMonthNames.size(); ++i)
    names.longMonthNames[i] = LocaleText(kMonthNames[i]);
  names.timeSeparator = LocaleText(LOCALE_STIME);
  return names;
}

UptimeLines ReadUptimeLines(int64_t ticks, int64_t clockRate) {
  return ComputeUptimeLines(ticks, clockRate, Now(), ReadLocaleNames());
}

}  // namespace corvane
