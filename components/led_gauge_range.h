#pragma once
// The LED gauge's numbers: its range, the whole percentage it shows, and what
// setting a new value leads to.

#include <cstdint>

namespace corvane {

struct GaugeRange {
  int32_t min;
  int32_t max;  // above min
  int32_t value;
};

// (value - min) * 100 / (max - min), truncated, taken as an unsigned byte: a
// value outside the range wraps. Computed in 64 bits, so wide ranges do not overflow.
uint8_t GaugePercent(const GaugeRange& range);

// The value that shows `percent` (above 100 counts as 100):
// min + (max - min) * percent / 100, computed exactly and truncated as a whole.
int32_t ValueForPercent(int32_t min, int32_t max, uint8_t percent);

// Min is kept below the largest integer, so that max can stay above it.
int32_t AcceptedMin(int32_t requested);
// The requested max, or min + 1 when it is not above min.
int32_t AcceptedMax(int32_t min, int32_t requested);

// value + delta, held to the 32-bit range.
int32_t SteppedValue(int32_t value, int32_t delta);

enum class GaugeEvent { None, Minimum, Maximum };

struct ValueChange {
  bool accepted;     // false: the value was already there and nothing happens
  int32_t value;     // the stored value afterwards
  GaugeEvent event;  // raised after storing
  bool repaint;
};

// Setting the value: clamped into the range; an end of the range raises its
// event (also when the value was already there); with watchPercent only a
// change of the whole percentage repaints.
ValueChange ChangeValue(const GaugeRange& range, int32_t requested, bool watchPercent);

}  // namespace corvane
