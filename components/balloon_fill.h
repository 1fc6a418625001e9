#pragma once
// The balloon's background: the fill (a colour or a tiled wallpaper) blended
// with the screen behind the hint, byte by byte, at a constant or gradually
// changing transparency.

#include <cstddef>
#include <cstdint>
#include <vector>

#include "components/balloon_types.h"

namespace corvane {

// x div 100 for x from 0 to 25500 as a multiplication and a shift: 5243 / 2^19
// is close enough to 1/100 for the quotient to be exact in that range.
inline constexpr uint32_t kHundredthFactor = 5243;
inline constexpr uint32_t kHundredthShift = 19;
inline uint32_t DivideBy100(uint32_t x) { return (x * kHundredthFactor) >> kHundredthShift; }

// One blended byte: (fill * (100 - t) + screen * t) div 100, t the screen's
// share in per cent (above 100 counts as 100).
inline uint8_t BlendByte(uint8_t fill, uint8_t screen, TTransparency t) {
  const uint32_t weight = t < kMaxTransparency ? t : kMaxTransparency;
  return static_cast<uint8_t>(DivideBy100(fill * (kMaxTransparency - weight) + screen * weight));
}

// Blends bytes at one transparency through two tables made once for it, so
// that a byte costs two lookups and an addition rather than three multiplications.
class BlendTable {
 public:
  explicit BlendTable(TTransparency t);
  // screen holds the screen's bytes and receives the result; fill holds the
  // fill's bytes at the same places.
  void Blend(uint8_t* screen, const uint8_t* fill, size_t bytes) const {
    for (size_t i = 0; i < bytes; ++i) {
      screen[i] = static_cast<uint8_t>((fill_[fill[i]] + screen_[screen[i]]) >> kHundredthShift);
    }
  }

 private:
  uint32_t fill_[256];    // value * (100 - t) * kHundredthFactor
  uint32_t screen_[256];  // value * t * kHundredthFactor
};

// A row of `pixels` pixels of one colour, in the order blue, green, red. The
// colour's three low bytes are taken as they stand (red lowest), so a system
// colour is not resolved.
std::vector<uint8_t> ColorRow(TColor color, size_t pixels);

// The transparency at `position` of a gradient over `extent` pixels:
// start + Round((end - start) / extent * position), computed in floating point
// and rounded to nearest with halves to even. An extent of 0 or less gives start.
TTransparency GradientWeight(TTransparency start, TTransparency end, int32_t extent,
                             int32_t position);

struct BlendStyle {
  TTransparencyStyle style;
  TTransparency start;  // Transparency
  TTransparency end;    // EndTransparency
};

// Blends a background of 24-bit pixels (blue, green, red), given as its rows,
// in place with the fill's rows of the same size: (width + 1) pixels a row,
// rows 0 to height (height + 1 of each; with fewer, or a missing one, nothing
// is blended). The
// transparency is Transparency throughout (tsConstant), or runs from it to
// EndTransparency across (tsHGradient, column x of width) or down
// (tsVGradient, row y of height).
void BlendBackground(const BlendStyle& style, int32_t width, int32_t height,
                     const std::vector<uint8_t*>& screenRows,
                     const std::vector<const uint8_t*>& fillRows);

// Where copies of a wallpaper of wallWidth x wallHeight go to cover a window of
// width x height and one pixel more: column by column, top to bottom. None for
// a wallpaper without pixels.
std::vector<BalloonPoint> WallpaperTiles(int32_t width, int32_t height, int32_t wallWidth,
                                         int32_t wallHeight);

}  // namespace corvane
