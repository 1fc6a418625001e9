#pragma once
// The skin's key range and the runs of opaque pixels it leaves in a 32-bit
// pixel array: the part of turning a bitmap into a window region that needs
// no platform call.

#include <cstdint>
#include <functional>
#include <vector>

#include "framework/Colors.h"

namespace corvane {

// Both ends included; low > high accepts nothing.
struct ChannelRange {
  int low;
  int high;
  bool operator==(const ChannelRange& other) const {
    return low == other.low && high == other.high;
  }
};

// The colours that fall away: a pixel is transparent when its red, green and
// blue each lie within their channel's range.
struct KeyRange {
  ChannelRange red;
  ChannelRange green;
  ChannelRange blue;
  // pixel as a 32-bit DIB stores it: 0x00RRGGBB, blue in the lowest byte.
  bool IsTransparent(uint32_t pixel) const;
};

// The range around a plain colour (0x00BBGGRR; the caller resolves system
// colours): each channel +- tolerance, clamped to 0..255. A negative tolerance
// leaves every range empty.
KeyRange MakeKeyRange(TColor color, int32_t tolerance);

// One row of a run: left/top inclusive, right/bottom exclusive, laid out as a RECT.
struct RunRect {
  int32_t left;
  int32_t top;
  int32_t right;
  int32_t bottom;
  bool operator==(const RunRect& other) const {
    return left == other.left && top == other.top && right == other.right &&
           bottom == other.bottom;
  }
};

using RunCallback = std::function<void(const RunRect& run)>;

// Calls onRun for every maximal horizontal run of opaque pixels, one pixel
// high, from the top row down and left to right within a row. `bits` holds
// `height` rows of `width` 32-bit pixels, `stride` bytes apart, stored
// bottom-up (the top row last), as a bottom-up DIB section keeps them; it must
// span stride * height bytes. Nothing is read unless width and height are
// positive and stride is at least 4 * width.
void ForEachOpaqueRun(const uint8_t* bits, int width, int height, int stride, const KeyRange& key,
                      const RunCallback& onRun);

// All the runs at once, for a key colour and tolerance.
std::vector<RunRect> OpaqueRuns(const uint8_t* bits, int width, int height, int stride,
                                TColor color, int32_t tolerance);

}  // namespace corvane
