/*
 * Checks where LayOutHoverButton places the caption and the glyph inside a button for each mix of
 * caption, glyph and pressed offset. Caption coordinates are compared only when a caption is
 * drawn, and the glyph rectangle only when a glyph is drawn.
 */
#include "components/hover_button_layout.h"

#include <gtest/gtest.h>

#include <ostream>

namespace corvane {

// Lets googletest print a HoverRect in failure messages; it sits in the type's own namespace so
// argument-dependent lookup finds it.
void PrintTo(const HoverRect& r, std::ostream* out) {
  *out << "(" << r.left << ", " << r.top << ", " << r.right << ", " << r.bottom << ")";
}

namespace {

struct LayoutCase {
  const char* what;
  HoverSizes sizes;
  int32_t offset;
  HoverLayout expected;
};

// "Get Info" in 8-point Arial is about 41 x 14. Halves truncate toward zero:
// beside a 16-pixel glyph the caption starts at half(16 - 41) = -12 (not -13) + 43 + 4.
TEST(HoverButtonLayout, PlacesCaptionAndGlyphForEachLook) {
  // Each size is halved on its own: half(86) - half(41) = 43 - 20 = 23, and 87 and 41 give the
  // same. A pressed offset of 1 moves everything one pixel right and down. A 16 x 15 glyph alone
  // sits at 43 - 8 = 35 and 11 - 7 = 4.
  const LayoutCase kCases[] = {
      {"caption only", {86, 22, 41, 14, 0, 0, true}, 0, {true, 23, 4, false, {}}},
      {"caption only, pressed", {86, 22, 41, 14, 0, 0, true}, 1, {true, 24, 5, false, {}}},
      {"caption wider than the button", {86, 22, 121, 14, 0, 0, true}, 0,
       {true, -17, 4, false, {}}},
      {"odd sizes halve separately", {87, 23, 41, 15, 0, 0, true}, 0, {true, 23, 4, false, {}}},
      {"neither caption nor glyph", {86, 22, 41, 14, 0, 0, false}, 0, {false, 23, 4, false, {}}},
      {"glyph and caption: glyph one pixel wider", {86, 22, 41, 14, 16, 16, true}, 0,
       {true, 35, 4, true, {14, 3, 31, 19}}},
      {"glyph and caption, pressed", {86, 22, 41, 14, 16, 16, true}, 1,
       {true, 36, 5, true, {15, 4, 32, 20}}},
      {"glyph alone: its own size", {86, 22, 41, 14, 16, 15, false}, 0,
       {false, 0, 0, true, {35, 4, 51, 19}}},
      {"glyph alone, pressed", {86, 22, 41, 14, 16, 15, false}, 1,
       {false, 0, 0, true, {36, 5, 52, 20}}},
  };
  for (const LayoutCase& c : kCases) {
    SCOPED_TRACE(c.what);
    const HoverLayout layout = LayOutHoverButton(c.sizes, c.offset);
    EXPECT_EQ(c.expected.drawsCaption, layout.drawsCaption);
    if (c.expected.drawsCaption) {
      EXPECT_EQ(c.expected.captionX, layout.captionX);
      EXPECT_EQ(c.expected.captionY, layout.captionY);
    }
    EXPECT_EQ(c.expected.drawsGlyph, layout.drawsGlyph);
    if (c.expected.drawsGlyph) {
      EXPECT_EQ(c.expected.glyph, layout.glyph);
    }
  }
}

}  // namespace
}  // namespace corvane
