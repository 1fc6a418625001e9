/*
 * Hands the query's return value and its three biases to UtcOffsetMinutes, which picks the bias in
 * force.
 */
#include <windows.h>

#include "probes/os/utc_offset.h"

namespace corvane {

std::optional<int> ReadUtcOffsetMinutes() {
  TIME_ZONE_INFORMATION zone{};
  const DWORD state = GetTimeZoneInformation(&zone);
  return UtcOffsetMinutes({state, zone.Bias, zone.StandardBias, zone.DaylightBias});
}

}  // namespace corvane
