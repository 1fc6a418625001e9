/*
 * Works out the gauge's numbers in 64 bits and saturates the results back into 32 bits. It covers
 * percentages from the range, values from a percentage, keeping min and max apart, stepping, and
 * what a new value leads to.
 */
#include "components/led_gauge_range.h"

#include <cstdint>
#include <limits>

namespace corvane {
namespace {

constexpr int32_t kLargest = std::numeric_limits<int32_t>::max();
constexpr int32_t kSmallest = std::numeric_limits<int32_t>::min();
constexpr uint8_t kFullPercent = 100;

int32_t Saturated(int64_t value) {
  if (value > kLargest) return kLargest;
  if (value < kSmallest) return kSmallest;
  return static_cast<int32_t>(value);
}

}  // namespace

uint8_t GaugePercent(const GaugeRange& range) {
  const int64_t offset = static_cast<int64_t>(range.value) - range.min;
  const int64_t span = static_cast<int64_t>(range.max) - range.min;
  if (span <= 0) return 0;
  // Range 0..200 with value 50 gives 50 * 100 / 200 = 25.
  return static_cast<uint8_t>(offset * kFullPercent / span);
}

// Min is scaled along, so the whole sum is truncated once: with min -10, max 5
// and 1 % the value is -9.85, truncated to -9.
int32_t ValueForPercent(int32_t min, int32_t max, uint8_t percent) {
  if (percent > kFullPercent) percent = kFullPercent;
  const int64_t span = static_cast<int64_t>(max) - min;
  // Range 0..3 at 50 % gives (0 + 150) / 100 = 1.
  return Saturated((static_cast<int64_t>(min) * kFullPercent + span * percent) / kFullPercent);
}

int32_t AcceptedMin(int32_t requested) { return requested < kLargest ? requested : kLargest - 1; }

int32_t AcceptedMax(int32_t min, int32_t requested) {
  if (requested > min) return requested;
  return Saturated(static_cast<int64_t>(min) + 1);
}

int32_t SteppedValue(int32_t value, int32_t delta) {
  return Saturated(static_cast<int64_t>(value) + delta);
}

ValueChange ChangeValue(const GaugeRange& range, int32_t requested, bool watchPercent) {
  // The check runs before clamping, so a request beyond an end whose clamp equals the stored value
  // is still accepted. At max 100, asking for 150 stores 100 again and raises Maximum.
  if (requested == range.value) return {false, range.value, GaugeEvent::None, false};
  int32_t value = requested;
  if (value < range.min) value = range.min;
  else if (value > range.max) value = range.max;

  GaugeEvent event = GaugeEvent::None;
  if (value == range.min) event = GaugeEvent::Minimum;
  else if (value == range.max) event = GaugeEvent::Maximum;

  const bool repaint =
      !watchPercent || GaugePercent({range.min, range.max, value}) != GaugePercent(range);
  return {true, value, event, repaint};
}

}  // namespace corvane
