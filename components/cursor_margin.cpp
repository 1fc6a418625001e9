/*
 * Measures how far the cursor image reaches below its hot spot by scanning mask rows from the
 * bottom up through the MaskPixel callback. It scans rows 31..0 for black first, then rows 63..32
 * for white, and subtracts the hot spot's y; for the second half it also subtracts 32.
 */
#include "components/cursor_margin.h"

namespace corvane {
namespace {

constexpr int32_t kCursorSize = 32;
constexpr uint32_t kBlack = 0x000000;
constexpr uint32_t kWhite = 0xFFFFFF;
constexpr int32_t kNotFound = -1;

// The lowest row of first..last (first > last) holding a pixel of the colour.
int32_t LowestRowWith(const MaskPixel& pixel, uint32_t color, int32_t first, int32_t last) {
  // Each row is read left to right, and the first match ends the search.
  for (int32_t row = first; row >= last; --row) {
    for (int32_t x = 0; x < kCursorSize; ++x) {
      if (pixel(x, row) == color) return row;
    }
  }
  return kNotFound;
}

}  // namespace

int32_t CursorBottom(const MaskPixel& pixel, int32_t hotSpotY) {
  const int32_t andRow = LowestRowWith(pixel, kBlack, kCursorSize - 1, 0);
  if (andRow != kNotFound) return andRow - hotSpotY;
  const int32_t xorRow = LowestRowWith(pixel, kWhite, 2 * kCursorSize - 1, kCursorSize);
  if (xorRow != kNotFound) return xorRow - hotSpotY - kCursorSize;
  // With neither colour found, the full cursor height is used.
  return kCursorSize;
}

}  // namespace corvane
