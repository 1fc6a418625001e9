/*
 * Checks where a 116 x 73 balloon lands beside a cursor: its top-left corner, the direction its
 * arrow ends up pointing, and whether it sits below the cursor. The tests also cover the monitor
 * rectangle it must fit in, and how a requested display mode resolves with the arrow style. Each
 * table row builds a PlacementInput, calls PlaceBalloon once and compares the whole
 * BalloonPlacement. Rows are checked one at a time, and the trace string names the failing row.
 */
#include "components/balloon_placement.h"

#include <gtest/gtest.h>

#include <ostream>

namespace corvane {

// Found by googletest through the argument's namespace, so a failed EXPECT_EQ on a placement
// prints its corner, its direction as a number and above or below instead of raw bytes.
void PrintTo(const BalloonPlacement& p, std::ostream* out) {
  *out << "(" << p.left << ", " << p.top << ") direction " << static_cast<int>(p.direction)
       << (p.belowCursor ? " below" : " above");
}

namespace {

// Rectangles are left, top, right, bottom; a balloon whose left plus width equals right still
// fits, as the "exactly at the edges" rows show with 908 + 116 = 1024 and 695 + 73 = 768.
constexpr BalloonRect kPrimary = {0, 0, 1024, 768};
// A shorter monitor right of the primary one, and a taller one left of it and reaching above it.
constexpr BalloonRect kRightOfPrimary = {1024, 0, 2048, 600};
// Spans x from -1280 to 0 and y from -200 to 824, so negative coordinates and room above and below
// the primary monitor are both exercised.
constexpr BalloonRect kLeftOfPrimary = {-1280, -200, 0, 824};

// Only dhAuto depends on the arrow style: with an arrow it points at the hot spot, without one it
// goes under the cursor image; an explicit mode is kept whatever the arrow.
TEST(ResolveDisplayMode, AutoPointsTheArrowOrGoesUnderTheCursorImage) {
  struct Case {
    TDisplayedHint requested;
    TArrowStyle arrow;
    TDisplayedHint expected;
  };
  using D = TDisplayedHint;
  const Case kCases[] = {
      {D::dhAuto, TArrowStyle::asArrow, D::dhCursorPoint},
      {D::dhAuto, TArrowStyle::asNone, D::dhOutCursorPoint},
      {D::dhCursorPoint, TArrowStyle::asNone, D::dhCursorPoint},
      {D::dhOutCursorPoint, TArrowStyle::asArrow, D::dhOutCursorPoint},
  };
  for (const Case& c : kCases) {
    SCOPED_TRACE(testing::Message() << static_cast<int>(c.requested) << " "
                                    << static_cast<int>(c.arrow));
    EXPECT_EQ(c.expected, ResolveDisplayMode(c.requested, c.arrow));
  }
  // Of the two resolved modes, only the one under the cursor image asks for the extra cursor
  // margin.
  EXPECT_TRUE(NeedsCursorMargin(D::dhOutCursorPoint));
  EXPECT_FALSE(NeedsCursorMargin(D::dhCursorPoint));
}

// A 116 x 73 balloon, on a 1024 x 768 primary monitor unless a case names another.
TEST(PlaceBalloon, FirstPlacementAndEveryCorrectionOfTheTable) {
  struct Case {
    const char* what;
    THintDirection direction;
    int32_t x, y;
    BalloonPlacement expected;
    // Defaults to the primary monitor, so rows that omit the last field test it there.
    BalloonRect monitor = kPrimary;
  };
  using H = THintDirection;
  // Worked numbers: an overflow at the right shifts the balloon to x - 116 (1000 gives 884) and
  // swaps its horizontal direction; one at the bottom puts it at y - 73 (740 gives 667). Going up
  // past the top flips it down, with its top at the cursor. For auto, the right edge clamps to
  // right - 116 (908, or 1932 on the second monitor) and keeps hdAuto, while the bottom edge
  // clears belowCursor. In these rows, directional results keep belowCursor true.
  const Case kCases[] = {
      {"auto: below right", H::hdAuto, 500, 400, {500, 400, H::hdAuto, true}},
      {"auto at the right edge: shifted left", H::hdAuto, 1000, 400, {908, 400, H::hdAuto, true}},
      {"auto at the bottom edge: above", H::hdAuto, 500, 740, {500, 667, H::hdAuto, false}},
      {"auto in the corner", H::hdAuto, 1000, 740, {908, 667, H::hdAuto, false}},
      {"up right", H::hdUpRight, 500, 400, {500, 327, H::hdUpRight, true}},
      {"up right at the right edge", H::hdUpRight, 1000, 400, {884, 327, H::hdUpLeft, true}},
      {"up right at the top edge", H::hdUpRight, 500, 30, {500, 30, H::hdDownRight, true}},
      {"up right in the top-right corner", H::hdUpRight, 1000, 30, {884, 30, H::hdDownLeft, true}},
      {"up left", H::hdUpLeft, 500, 400, {384, 327, H::hdUpLeft, true}},
      {"up left at the left edge", H::hdUpLeft, 50, 400, {50, 327, H::hdUpRight, true}},
      {"up left at the top edge", H::hdUpLeft, 500, 30, {384, 30, H::hdDownLeft, true}},
      {"up left in the top-left corner", H::hdUpLeft, 50, 30, {50, 30, H::hdDownRight, true}},
      {"down right", H::hdDownRight, 500, 400, {500, 400, H::hdDownRight, true}},
      {"down right at the right edge", H::hdDownRight, 1000, 400, {884, 400, H::hdDownLeft, true}},
      {"down right at the bottom edge", H::hdDownRight, 500, 740, {500, 667, H::hdUpRight, true}},
      {"down right in the corner", H::hdDownRight, 1000, 740, {884, 667, H::hdUpLeft, true}},
      {"down left", H::hdDownLeft, 500, 400, {384, 400, H::hdDownLeft, true}},
      {"down left at the left edge", H::hdDownLeft, 50, 400, {50, 400, H::hdDownRight, true}},
      {"down left at the bottom edge", H::hdDownLeft, 500, 740, {384, 667, H::hdUpLeft, true}},
      {"down left in the corner", H::hdDownLeft, 50, 740, {50, 667, H::hdUpRight, true}},
      {"exactly at the edges: no correction", H::hdDownRight, 908, 695,
       {908, 695, H::hdDownRight, true}},
      {"second monitor: auto below right, beyond the primary", H::hdAuto, 1500, 400,
       {1500, 400, H::hdAuto, true}, kRightOfPrimary},
      {"second monitor's right edge: auto shifted left", H::hdAuto, 2000, 400,
       {1932, 400, H::hdAuto, true}, kRightOfPrimary},
      {"second monitor's bottom edge: auto above", H::hdAuto, 1500, 560,
       {1500, 487, H::hdAuto, false}, kRightOfPrimary},
      {"second monitor's left edge: up left flips right", H::hdUpLeft, 1050, 400,
       {1050, 327, H::hdUpRight, true}, kRightOfPrimary},
      {"second monitor's right edge: down right flips left", H::hdDownRight, 2000, 400,
       {1884, 400, H::hdDownLeft, true}, kRightOfPrimary},
      {"second monitor's bottom edge: down right flips up", H::hdDownRight, 1500, 560,
       {1500, 487, H::hdUpRight, true}, kRightOfPrimary},
      {"exactly at the second monitor's edges: no correction", H::hdDownRight, 1932, 527,
       {1932, 527, H::hdDownRight, true}, kRightOfPrimary},
      {"left monitor's right edge: up right flips left", H::hdUpRight, -50, 400,
       {-166, 327, H::hdUpLeft, true}, kLeftOfPrimary},
      {"left monitor's left edge: down left flips right", H::hdDownLeft, -1250, 400,
       {-1250, 400, H::hdDownRight, true}, kLeftOfPrimary},
      {"left monitor above the primary: up left stays above", H::hdUpLeft, -600, -50,
       {-716, -123, H::hdUpLeft, true}, kLeftOfPrimary},
      {"left monitor's top edge: up left flips down", H::hdUpLeft, -600, -180,
       {-716, -180, H::hdDownLeft, true}, kLeftOfPrimary},
      {"left monitor below the primary: auto stays below", H::hdAuto, -600, 740,
       {-600, 740, H::hdAuto, true}, kLeftOfPrimary},
  };
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.what);
    // Margin 0 with dhCursorPoint, so these rows isolate the edge corrections from the cursor
    // margin tested below.
    const PlacementInput input = {{c.x, c.y}, 116, 73, TDisplayedHint::dhCursorPoint, 0,
                                  c.monitor, c.direction, true};
    EXPECT_EQ(c.expected, PlaceBalloon(input));
  }
}

// A margin of 20 is added below the cursor only in dhOutCursorPoint mode, and never when the
// balloon is placed above.
TEST(PlaceBalloon, OnlyAHintUnderTheCursorImageKeepsItsMargin) {
  struct Case {
    const char* what;
    TDisplayedHint mode;
    THintDirection direction;
    int32_t y;
    BalloonPlacement expected;
  };
  using H = THintDirection;
  using D = TDisplayedHint;
  // Traced: 400 + 20 = 420; at 680, 680 + 20 + 73 = 773 passes 768, so auto goes above to 680 - 73
  // = 607 with no margin. At 30, going up gives 30 - 73 < 0, so it flips down to 30 + 20 = 50.
  const Case kCases[] = {
      {"under the cursor image", D::dhOutCursorPoint, H::hdAuto, 400, {500, 420, H::hdAuto, true}},
      {"at the hot spot", D::dhCursorPoint, H::hdAuto, 400, {500, 400, H::hdAuto, true}},
      {"the margin pushes it over the bottom", D::dhOutCursorPoint, H::hdAuto, 680,
       {500, 607, H::hdAuto, false}},
      {"above the cursor: no margin", D::dhOutCursorPoint, H::hdUpRight, 400,
       {500, 327, H::hdUpRight, true}},
      {"flipped below: margin", D::dhOutCursorPoint, H::hdUpRight, 30,
       {500, 50, H::hdDownRight, true}},
  };
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.what);
    const PlacementInput input = {{500, c.y}, 116, 73, c.mode, 20, kPrimary, c.direction, true};
    EXPECT_EQ(c.expected, PlaceBalloon(input));
  }
}

}  // namespace
}  // namespace corvane
