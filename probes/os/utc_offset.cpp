/*
 * Turns the bias in force into an offset by flipping its sign: bias -60 with a daylightBias of -60
 * in daylight time gives +120.
 */
#include "probes/os/utc_offset.h"

namespace corvane {
namespace {

enum : uint32_t { kNoDaylightSaving = 0, kStandardTime = 1, kDaylightTime = 2 };

}  // namespace

std::optional<int> UtcOffsetMinutes(const TimeZoneAnswer& answer) {
  switch (answer.state) {
    case kNoDaylightSaving: return -answer.bias;
    case kStandardTime: return -(answer.bias + answer.standardBias);
    case kDaylightTime: return -(answer.bias + answer.daylightBias);
    default: return std::nullopt;
  }
}

}  // namespace corvane
