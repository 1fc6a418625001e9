#pragma once
// The balloon's background: the fill (a colour or a tiled wallpaper) blended
// with the screen behind the hint, byte by byte, at a constant or gradually
// changing transparency.

#include <cstddef>
#include <cstdint>
#include <vector>

#include "components/balloon_types.h"

namespace corvane {

// One blended byte: (fill * (100 - t) + screen * t) div 100, t the screen's share.
inline uint8_t BlendByte(uint8_t fill, uint8_t screen, TTransparency t) {
  const uint32_t weight = t < kMaxTransparency ? t : kMaxTransparency;
  return static_cast<uint8_t>((fill * (kMaxTransparency - weight) + screen * weight) / 100u);
}

// Blends one row of 24-bit pixels (blue, green, red) in place: screen holds the
// screen's bytes and receives the result, fill the fill's bytes at the same
// places, weights one transparency per pixel (above 100 counts as 100).
void BlendRow(uint8_t* screen, const uint8_t* fill, const TTransparency* weights, size_t pixels);

// A row of `pixels` pixels of one colour, in the order blue, green, red. The
// colour's three low bytes are taken as they stand (red lowest), so a system
// colour is not resolved.
std::vector<uint8_t> ColorRow(TColor color, size_t pixels);

// The transparency at `position` of a gradient over `extent` pixels:
// start + Round((end - start) / extent * position), computed in floating point
// and rounded to nearest with halves to even. An extent of 0 or less gives start.
TTransparency GradientWeight(TTransparency start, TTransparency end, int32_t extent,
                             int32_t position);

// The transparencies of the pixels 0 to width of a row, for the given style,
// row y and window size (width x height).
void RowWeights(TTransparencyStyle style, TTransparency start, TTransparency end, int32_t width,
                int32_t height, int32_t y, std::vector<TTransparency>& weights);

// Where copies of a wallpaper of wallWidth x wallHeight go to cover a window of
// width x height and one pixel more: column by column, top to bottom. None for
// a wallpaper without pixels.
std::vector<BalloonPoint> WallpaperTiles(int32_t width, int32_t height, int32_t wallWidth,
                                         int32_t wallHeight);

}  // namespace corvane
