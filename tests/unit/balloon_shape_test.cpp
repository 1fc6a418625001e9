/*
 * Checks the arithmetic that shapes a balloon: the ellipse halves fitted around a box, the window
 * size that each hint style and the arrow band add to a text, and where the arrow's tip and base
 * sit. It also covers which band of the window holds the body, the vertical text offset, and the
 * eight points of a cut-angle outline. The PrintTo overloads let googletest show these structures
 * in failure messages. The point and rectangle printers come from balloon_printers.h. Most tests
 * run a table of rows, each under a trace naming the row.
 */
#include "components/balloon_shape.h"

#include <gtest/gtest.h>

#include <limits>
#include <ostream>

#include "tests/unit/balloon_printers.h"

namespace corvane {

void PrintTo(const EllipseHalves& e, std::ostream* out) { *out << "a " << e.a << ", b " << e.b; }

void PrintTo(const BalloonSize& s, std::ostream* out) {
  *out << s.width << " x " << s.height << ", text at x " << s.textOffsetX;
}

void PrintTo(const BalloonArrow& a, std::ostream* out) {
  *out << "tip ";
  // Reuses the point printer from balloon_printers.h for the tip and both base points.
  PrintTo(a.tip, out);
  *out << ", base ";
  PrintTo(a.base1, out);
  *out << " ";
  PrintTo(a.base2, out);
  *out << ", text at y " << a.textOffsetY;
}

namespace {

// Halves are rounded half to even, so 1.5 becomes 2 and 2.5 also becomes 2. A root that would come
// out negative is reported as 0, and a zero side gives a zero half.
TEST(EllipseFit, FitsTheLongerSideFirstAndRoundsHalvesToEven) {
  struct Case {
    int32_t w, h;
    EllipseHalves expected;
  };
  // A square box is handled as a standing one, which is why 15 x 15 gives the larger half to b;
  // turning 102 x 22 on end swaps 57 and 25.
  const Case kCases[] = {
      {102, 22, {57, 25}},  // a 100 x 20 text with its borders
      {15, 15, {9, 12}},    // the default corner radii: equal sides go the taller way
      {22, 102, {25, 57}},  // the same box standing
      {3, 0, {2, 1}},       // a = Round(1.5) = 2
      {5, 0, {2, 0}},       // a = Round(2.5) = 2 < 2.5: the negative root counts as 0
      {0, 5, {0, 2}},
      {0, 0, {0, 0}},
  };
  for (const Case& c : kCases) {
    SCOPED_TRACE(testing::Message() << c.w << " x " << c.h);
    EXPECT_EQ(c.expected, EllipseFit(c.w, c.h));
  }
}

// Starts from the default settings and changes only the shape and arrow, so every other size in
// the rows below comes from the defaults.
BalloonSettings Styled(THintStyle style, TArrowStyle arrow) {
  BalloonSettings settings;
  settings.hintStyle = style;
  settings.arrowStyle = arrow;
  return settings;
}

TEST(SizeBalloon, GrowsByBordersStyleAndArrowBand) {
  struct Case {
    const char* what;
    int32_t tw, th;
    BalloonSettings settings;
    BalloonSize expected;
  };
  const auto kNone = TArrowStyle::asNone;
  const auto kArrow = TArrowStyle::asArrow;
  BalloonSettings wideBorders = Styled(THintStyle::hsRectangle, kNone);
  wideBorders.borderWidth = 3;
  wideBorders.borderHeight = 5;
  // With no arrow, height grows only by borders and style; the arrow adds its band, 52 to 73. When
  // the arrow needs more width than the hint (46 + 4 = 50 against 60), the width becomes 60 and
  // the text is centred at (60 - 46) / 2 = 7. At exactly 60 the text offset stays 2.
  const Case kCases[] = {
      {"elliptic", 100, 20, Styled(THintStyle::hsElliptic, kNone), {116, 52, 8}},
      {"elliptic with arrow", 100, 20, Styled(THintStyle::hsElliptic, kArrow), {116, 73, 8}},
      {"round rect 15/15 adds 20, 26 and 10", 100, 20, Styled(THintStyle::hsRoundRect, kNone),
       {122, 48, 11}},
      {"round rect with arrow", 100, 20, Styled(THintStyle::hsRoundRect, kArrow), {122, 69, 11}},
      {"cut angle", 100, 20, Styled(THintStyle::hsCutAngleRect, kNone), {119, 39, 9}},
      {"rectangle", 100, 20, Styled(THintStyle::hsRectangle, kNone), {104, 24, 2}},
      {"rectangle, wide borders", 100, 20, wideBorders, {108, 32, 4}},
      {"arrow wider than the hint: centred", 46, 10, Styled(THintStyle::hsRectangle, kArrow),
       {60, 35, 7}},
      {"arrow exactly as wide: kept", 56, 10, Styled(THintStyle::hsRectangle, kArrow),
       {60, 35, 2}},
  };
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(c.expected, SizeBalloon(c.tw, c.th, c.settings));
  }
}

// Each huge setting must clamp the sum to the int32 maximum rather than wrap to a negative size.
TEST(SizeBalloon, HugeSettingsSaturateInsteadOfOverflowing) {
  BalloonSettings settings = Styled(THintStyle::hsCutAngleRect, TArrowStyle::asArrow);
  settings.borderWidth = std::numeric_limits<int32_t>::max();
  settings.radiusWidth = std::numeric_limits<int32_t>::max();
  settings.arrowHeight = std::numeric_limits<int32_t>::max();
  const BalloonSize size = SizeBalloon(100, 20, settings);
  EXPECT_EQ(std::numeric_limits<int32_t>::max(), size.width);
  EXPECT_EQ(std::numeric_limits<int32_t>::max(), size.height);
}

// A 116 x 73 balloon with the default arrow (40 wide, 21 high, 20 from the
// edge) around a text 20 high: the base lines are yU = 26 and yD = 47.
TEST(PlaceArrow, TipBaseAndTextLineForEachCase) {
  struct Case {
    const char* what;
    THintDirection direction;
    bool below;
    int32_t cursorX;  // the window's left is 500
    BalloonArrow expected;
  };
  const auto kAuto = THintDirection::hdAuto;
  // The tip x is the cursor minus the window's left, 500. Base x values are 20 and 60 from the
  // tip's edge, and the text line is the base line minus half the 20-high text, 26 - 10 = 16. For
  // auto, a tip near an edge (10, or 100) keeps the base 20 from that edge; a tip in the middle
  // (58) centres the 40-wide base on it, 38 to 78.
  const Case kCases[] = {
      {"up right", THintDirection::hdUpRight, true, 500, {{0, 73}, {20, 26}, {60, 26}, 16}},
      {"up left", THintDirection::hdUpLeft, true, 616, {{116, 73}, {96, 26}, {56, 26}, 16}},
      {"down right", THintDirection::hdDownRight, true, 500, {{0, 0}, {20, 47}, {60, 47}, 37}},
      {"down left", THintDirection::hdDownLeft, true, 616, {{116, 0}, {96, 47}, {56, 47}, 37}},
      {"auto above, cursor near the left", kAuto, false, 510, {{10, 73}, {20, 26}, {60, 26}, 16}},
      {"auto below, cursor near the right", kAuto, true, 600, {{100, 0}, {96, 47}, {56, 47}, 37}},
      {"auto below, cursor in the middle", kAuto, true, 558, {{58, 0}, {38, 47}, {78, 47}, 37}},
  };
  const BalloonSettings settings;
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.what);
    const ArrowInput input = {c.direction, c.below, 116, 73, 500, c.cursorX, 20};
    EXPECT_EQ(c.expected, PlaceArrow(input, settings));
  }
}

// With height 72, (72 - 21) / 2 = 25.5 truncates to 25, and the text line is 25 - 13 / 2 = 25 - 6
// = 19. The lower base line is 72 - 25 = 47, not a recomputed half.
TEST(PlaceArrow, BaseLinesTruncateTowardZero) {
  const BalloonSettings settings;
  const ArrowInput above = {THintDirection::hdUpRight, true, 116, 72, 0, 0, 13};
  EXPECT_EQ(25, PlaceArrow(above, settings).base1.y);  // (72 - 21) div 2
  EXPECT_EQ(19, PlaceArrow(above, settings).textOffsetY);  // 25 - 13 div 2
  const ArrowInput below = {THintDirection::hdDownRight, true, 116, 72, 0, 0, 13};
  EXPECT_EQ(47, PlaceArrow(below, settings).base1.y);  // 72 - 25
}

// Without the first flag the body is the whole window. With the arrow at the bottom the body ends
// 21 above it; with it at the top the body starts 21 down.
TEST(BodyBand, LeavesTheArrowBandOnTheArrowsSide) {
  EXPECT_EQ((BalloonRect{0, 0, 116, 73}), BodyBand(false, false, 116, 73, 21));
  EXPECT_EQ((BalloonRect{0, 0, 116, 52}), BodyBand(true, true, 116, 73, 21));
  EXPECT_EQ((BalloonRect{0, 21, 116, 73}), BodyBand(true, false, 116, 73, 21));
}

// Up directions keep the arrow at the bottom whatever the second flag says; auto puts it at the
// bottom only when the balloon is not below the cursor.
TEST(ArrowAtBottom, UpDirectionsAndAutoAboveTheCursor) {
  EXPECT_TRUE(ArrowAtBottom(THintDirection::hdUpRight, true));
  EXPECT_TRUE(ArrowAtBottom(THintDirection::hdUpLeft, true));
  EXPECT_FALSE(ArrowAtBottom(THintDirection::hdDownRight, false));
  EXPECT_FALSE(ArrowAtBottom(THintDirection::hdDownLeft, false));
  EXPECT_TRUE(ArrowAtBottom(THintDirection::hdAuto, false));
  EXPECT_FALSE(ArrowAtBottom(THintDirection::hdAuto, true));
}

TEST(CenteredTextOffsetY, HalfTheHeightLessHalfTheTextLessOne) {
  EXPECT_EQ(1, CenteredTextOffsetY(24, 20));
  // Integer halves: 24 / 2 - 20 / 2 - 1 = 1, and 25 / 2 - 13 / 2 - 1 = 12 - 6 - 1 = 5.
  EXPECT_EQ(5, CenteredTextOffsetY(25, 13));  // 12 - 6 - 1
}

TEST(CutAngleOutline, EightCornersClockwiseFromTheTopLeft) {
  // Each corner is cut 15 along x and 10 along y, so the top edge runs from 15 to 119 - 15 = 104,
  // and the right edge from 21 + 10 = 31 to 60 - 10 = 50.
  const auto outline = CutAngleOutline({0, 21, 119, 60}, 15, 10);
  const BalloonPoint kExpected[] = {{15, 21}, {104, 21}, {119, 31}, {119, 50},
                                    {104, 60}, {15, 60},  {0, 50},   {0, 31}};
  for (size_t i = 0; i < outline.size(); ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(kExpected[i], outline[i]);
  }
}

}  // namespace
}  // namespace corvane
