#pragma once
// The time zone's offset from UTC as it stands now: local time minus UTC.

#include <cstdint>
#include <optional>

namespace corvane {

// What the system's time-zone query answers: which of its biases is in force
// (its return value) and the biases themselves, in minutes to add to local
// time to get UTC.
struct TimeZoneAnswer {
  uint32_t state;  // 0 no daylight saving, 1 standard time, 2 daylight time, else a failure
  int32_t bias;
  int32_t standardBias;
  int32_t daylightBias;
};

// Local time minus UTC in minutes; nothing when the query failed.
std::optional<int> UtcOffsetMinutes(const TimeZoneAnswer& answer);

// Asks the system (GetTimeZoneInformation). Win32 only.
std::optional<int> ReadUtcOffsetMinutes();

}  // namespace corvane
