/*
 * Checks CursorBottom, which reads a cursor mask through a MaskPixel callback and measures from
 * the hot spot to the lowest opaque row. A monochrome mask has 64 rows, the AND half above the XOR
 * half; a colour mask has 32.
 */
#include "components/cursor_margin.h"

#include <gtest/gtest.h>

#include <vector>

namespace corvane {
namespace {

constexpr uint32_t kBlack = 0x000000;
constexpr uint32_t kWhite = 0xFFFFFF;
// Returned for rows past the mask, so a 32-row colour mask reads as having no XOR half.
constexpr uint32_t kNoPixel = 0xFFFFFFFF;

// A cursor mask: 32 columns, `rows` rows (64 for a monochrome cursor, 32 for
// a colour one), every pixel `background` unless painted.
class Mask {
 public:
  Mask(int rows, uint32_t background) : rows_(rows), pixels_(32 * rows, background) {}
  Mask& Paint(int x, int y, uint32_t color) {
    pixels_[y * 32 + x] = color;
    return *this;
  }
  MaskPixel Reader() const {
    // The lambda captures this, so the Mask must outlive the reader; each case keeps its mask in
    // kCases.
    return [this](int32_t x, int32_t y) { return y < rows_ ? pixels_[y * 32 + x] : kNoPixel; };
  }

 private:
  int rows_;
  std::vector<uint32_t> pixels_;
};

// AND half white (transparent), XOR half black (no change): an empty image.
Mask EmptyMonochrome() {
  Mask mask(64, kWhite);
  for (int y = 32; y < 64; ++y) {
    for (int x = 0; x < 32; ++x) mask.Paint(x, y, kBlack);
  }
  return mask;
}

TEST(CursorBottom, LowestOpaqueRowBelowTheHotSpot) {
  struct Case {
    const char* what;
    Mask mask;
    int32_t hotSpotY;
    int32_t expected;
  };
  // The result is the lowest opaque row minus the hot spot's row: row 25 with hot spot 2 gives 23.
  // A white XOR pixel at row 50 counts as row 18 (50 - 32), so with hot spot 5 it gives 13. With
  // nothing opaque the answer is 32, whatever the hot spot.
  const Case kCases[] = {
      {"arrow down to row 20", EmptyMonochrome().Paint(0, 0, kBlack).Paint(7, 20, kBlack), 0, 20},
      {"hot spot in the middle", EmptyMonochrome().Paint(31, 20, kBlack), 10, 10},
      {"the AND half wins over the XOR half",
       EmptyMonochrome().Paint(3, 5, kBlack).Paint(3, 60, kWhite), 0, 5},
      {"inverting pixels only: the XOR half", EmptyMonochrome().Paint(3, 50, kWhite), 5, 13},
      {"nothing in either half", EmptyMonochrome(), 4, 32},
      {"colour cursor with a clear mask", Mask(32, kWhite), 0, 32},
      {"colour cursor", Mask(32, kWhite).Paint(10, 25, kBlack), 2, 23},
  };
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(c.expected, CursorBottom(c.mask.Reader(), c.hotSpotY));
  }
}

}  // namespace
}  // namespace corvane
