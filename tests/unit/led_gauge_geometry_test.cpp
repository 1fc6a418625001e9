/*
 * Tests the pixel geometry of an LED gauge: the content rectangle left inside bevels, frame and
 * margin, where the fill edge falls, and how lit LEDs, their gaps and the unlit rest are laid out.
 * PlanGaugeFills turns a GaugeFillPlan of content, range, LED count, spacing and background flag
 * into an ordered list of fills. The last tests cover caption centring and background tiling.
 */
#include "components/led_gauge_geometry.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <ostream>
#include <vector>

namespace corvane {

void PrintTo(const GaugeRect& r, std::ostream* out) {
  *out << "(" << r.left << ", " << r.top << ", " << r.right << ", " << r.bottom << ")";
}

void PrintTo(const GaugePoint& p, std::ostream* out) { *out << "(" << p.x << ", " << p.y << ")"; }

namespace {

// The main window's memory gauge: 273 x 13, raised outer bevel, margin 1.
constexpr GaugeRect kPhysicalContent = {2, 2, 271, 11};

TEST(ContentRect, TakesBevelsFrameAndMarginFromEverySide) {
  // Each enabled bevel adds the bevel width and the frame width is added once: two bevels of 2 and
  // a frame of 3 give 7.
  EXPECT_EQ(1, BorderInset(true, false, 1, 0));
  EXPECT_EQ(7, BorderInset(true, true, 2, 3));
  EXPECT_EQ(3, BorderInset(false, false, 5, 3));
  // Inset 1 plus margin 1 moves every side in by 2, so 273 x 13 becomes {2, 2, 271, 11}, 269 by 9.
  const GaugeRect physical = ContentRect(273, 13, BorderInset(true, false, 1, 0), 1);
  EXPECT_EQ(kPhysicalContent, physical);
  EXPECT_EQ(269, physical.Width());
  EXPECT_EQ(9, physical.Height());
  EXPECT_EQ((GaugeRect{9, 9, 66, 21}), ContentRect(75, 30, 7, 2));
}

TEST(ContentRect, StaysWithin32BitsForHugeBevels) {
  const int32_t largest = std::numeric_limits<int32_t>::max();
  // Summing two bevels of the largest int32 would overflow; instead the left edge holds at that
  // value and the rectangle is empty.
  const GaugeRect rect = ContentRect(10, 10, BorderInset(true, true, largest, 255), 255);
  EXPECT_EQ(largest, rect.left);
  EXPECT_TRUE(rect.Empty());
}

// Builds count full-height columns of the given width, spaced by step from first, in the shape
// LayOutLeds reports LEDs and gaps.
std::vector<GaugeRect> Columns(int32_t first, int32_t step, int count, int32_t width,
                               const GaugeRect& content) {
  std::vector<GaugeRect> rects;
  for (int i = 0; i < count; ++i) {
    const int32_t x = first + i * step;
    rects.push_back({x, content.top, x + width, content.bottom});
  }
  return rects;
}

TEST(LayOutLeds, TenSpacedLedsAtHalfLightFive) {
  const GaugeRect content = {5, 3, 105, 20};
  // 100 pixels over 10 LEDs gives pitch 10 and width 9 after the 1-pixel spacing; value 50 puts
  // the limit at 5 + 50, so five LEDs light.
  const LedLayout layout = LayOutLeds(content, 10, 1, {0, 100, 50});
  EXPECT_EQ(9, layout.ledWidth);
  EXPECT_EQ(10, layout.pitch);
  EXPECT_EQ(55, layout.limit);
  EXPECT_EQ(Columns(5, 10, 5, 9, content), layout.leds);  // x = 0, 10, 20, 30, 40 from the left
  EXPECT_EQ(Columns(14, 10, 5, 1, content), layout.gaps);
  EXPECT_EQ((GaugeRect{55, 3, 105, 20}), layout.rest);
}

TEST(LayOutLeds, MemoryGaugeLedsFormAContinuousBar) {
  // 269 pixels over 255 LEDs truncates to pitch 1, so lit LEDs are single touching columns: at 50
  // % the limit is 50 * 269 / 100 + 2 = 136.
  const LedLayout half = LayOutLeds(kPhysicalContent, 255, 0, {0, 100, 50});
  EXPECT_EQ(1, half.ledWidth);
  EXPECT_EQ(1, half.pitch);
  EXPECT_EQ(136, half.limit);  // 50 * 269 / 100 + 2
  EXPECT_EQ(Columns(2, 1, 134, 1, kPhysicalContent), half.leds);
  EXPECT_TRUE(half.gaps.empty());
  EXPECT_EQ((GaugeRect{136, 2, 271, 11}), half.rest);

  const LedLayout full = LayOutLeds(kPhysicalContent, 255, 0, {0, 100, 100});
  EXPECT_EQ(Columns(2, 1, 269, 1, kPhysicalContent), full.leds);
  EXPECT_TRUE(full.rest.Empty());
}

TEST(LayOutLeds, MoreLedsThanPixelsAdvanceByOnePlusSpacing) {
  // 20 pixels over 50 LEDs gives pitch 0; LEDs are then 1 wide and advance by 1 plus the spacing
  // of 2, so only x = 0 to 18 fit.
  const GaugeRect content = {0, 0, 20, 5};
  const LedLayout layout = LayOutLeds(content, 50, 2, {0, 100, 100});
  EXPECT_EQ(1, layout.ledWidth);
  EXPECT_EQ(0, layout.pitch);
  EXPECT_EQ(Columns(0, 3, 7, 1, content), layout.leds);  // x = 0, 3, ... 18
  EXPECT_TRUE(layout.gaps.empty());
  EXPECT_TRUE(layout.rest.Empty());
}

TEST(LayOutLeds, LightsAnLedWholeWhenTheEdgeFallsInsideIt) {
  const GaugeRect content = {0, 0, 100, 4};
  // The edge at 41 falls inside the fifth LED, 40 to 49, which still lights whole, so the rest
  // starts at 50.
  const LedLayout layout = LayOutLeds(content, 10, 1, {0, 100, 41});  // edge at 41
  EXPECT_EQ(Columns(0, 10, 5, 9, content), layout.leds);
  EXPECT_EQ((GaugeRect{50, 0, 100, 4}), layout.rest);
}

TEST(LayOutLeds, ValuesOutsideTheRangeStayInsideTheContent) {
  const GaugeRect content = {0, 0, 100, 4};
  // A value below the range lights nothing and leaves all content as rest; one above lights every
  // LED.
  const LedLayout below = LayOutLeds(content, 10, 1, {10, 20, 5});
  EXPECT_TRUE(below.leds.empty());
  EXPECT_EQ(content, below.rest);
  const LedLayout above = LayOutLeds(content, 10, 1, {0, 10, 20});
  EXPECT_EQ(Columns(0, 10, 10, 9, content), above.leds);
  EXPECT_EQ(Columns(9, 10, 10, 1, content), above.gaps);
  EXPECT_TRUE(above.rest.Empty());
}

TEST(LayOutLeds, NothingFitsAnEmptyContent) {
  const LedLayout layout = LayOutLeds({10, 10, 8, 8}, 4, 1, {0, 100, 100});
  EXPECT_TRUE(layout.leds.empty());
  EXPECT_TRUE(layout.rest.Empty());
}

TEST(SplitBar, SplitsAtTheFillEdgeAndKeepsItInside) {
  const GaugeRect content = {2, 2, 102, 12};
  // Content spans 2..102: 25 % puts the edge at 27, values past either end clamp to 2 or 102, and
  // 1 of 0..3 truncates 100 / 3 to 33, giving 35.
  struct Case {
    GaugeRange range;
    int32_t edge;
  } const cases[] = {
      {{0, 100, 25}, 27}, {{0, 100, 0}, 2},     {{0, 100, 100}, 102},
      {{0, 100, 150}, 102}, {{0, 100, -10}, 2}, {{0, 3, 1}, 35},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.range.value);
    const BarSplit split = SplitBar(content, c.range);
    EXPECT_EQ((GaugeRect{2, 2, c.edge, 12}), split.bar);
    EXPECT_EQ((GaugeRect{c.edge, 2, 102, 12}), split.rest);
  }
}

TEST(FillEdge, DoesNotOverflowForWideRanges) {
  const int32_t smallest = std::numeric_limits<int32_t>::min();
  const int32_t largest = std::numeric_limits<int32_t>::max();
  // The span of the whole int32 range does not fit in 32 bits, yet value 0 still lands at 500 and
  // max at 1000.
  EXPECT_EQ(500, FillEdge({0, 0, 1000, 1}, {smallest, largest, 0}));
  EXPECT_EQ(1000, FillEdge({0, 0, 1000, 1}, {smallest, largest, largest}));
}

struct FillCase {
  const char* what;
  int32_t numberOfLed;
  uint8_t spacing;
  int32_t value;
};

// More LEDs than pixels leave their spacing unpainted, so the dense case has none.
const FillCase kFillCases[] = {
    {"bar, empty", 0, 1, 0},   {"bar, half", 0, 1, 50},  {"bar, full", 0, 1, 100},
    {"leds, empty", 8, 1, 0},  {"leds, half", 8, 1, 50}, {"leds, full", 8, 1, 100},
    {"dense leds", 255, 0, 37},
};

// With a background picture the lit parts come from the picture, so no fill may use the bar
// colour.
TEST(PlanGaugeFills, WithABackgroundNeverFillsWithTheBarColour) {
  for (const FillCase& c : kFillCases) {
    SCOPED_TRACE(c.what);
    const auto fills =
        PlanGaugeFills({{2, 2, 82, 12}, {0, 100, c.value}, c.numberOfLed, c.spacing, true});
    for (const GaugeFill& fill : fills) EXPECT_NE(GaugeFillKind::BarColor, fill.kind);
  }
}

TEST(PlanGaugeFills, FillsEveryContentPixelOnce) {
  const GaugeRect content = {2, 2, 82, 12};
  for (const FillCase& c : kFillCases) {
    SCOPED_TRACE(c.what);
    for (bool background : {false, true}) {
      int64_t area = 0;
      // The fill areas must add up to the content area, with and without a background.
      for (const GaugeFill& fill :
           PlanGaugeFills({content, {0, 100, c.value}, c.numberOfLed, c.spacing, background}))
        area += fill.rect.Width() * fill.rect.Height();
      EXPECT_EQ(content.Width() * content.Height(), area);
    }
  }
}

TEST(PlanGaugeFills, LedsTakeTheBarColourOrThePictureAnchoredAtTheContent) {
  const GaugeRect content = {5, 3, 105, 20};
  // Value 20 puts the edge at 25: LEDs at 5..14 and 15..24 light, each followed by a 1-pixel Color
  // gap, then one Color fill covers the rest from 25.
  const GaugeFillPlan plan = {content, {0, 100, 20}, 10, 1, false};
  const std::vector<GaugeFill> solid = PlanGaugeFills(plan);
  ASSERT_EQ(5u, solid.size());
  EXPECT_EQ(GaugeFillKind::BarColor, solid[0].kind);
  EXPECT_EQ((GaugeRect{5, 3, 14, 20}), solid[0].rect);
  EXPECT_EQ(GaugeFillKind::Color, solid[1].kind);
  EXPECT_EQ((GaugeRect{14, 3, 15, 20}), solid[1].rect);
  EXPECT_EQ(GaugeFillKind::BarColor, solid[2].kind);
  EXPECT_EQ(GaugeFillKind::Color, solid[3].kind);
  EXPECT_EQ(GaugeFillKind::Color, solid[4].kind);
  EXPECT_EQ((GaugeRect{25, 3, 105, 20}), solid[4].rect);

  GaugeFillPlan pictured = plan;
  pictured.hasBackground = true;
  const std::vector<GaugeFill> fills = PlanGaugeFills(pictured);
  ASSERT_EQ(5u, fills.size());
  EXPECT_EQ(GaugeFillKind::Background, fills[2].kind);
  EXPECT_EQ((GaugeRect{15, 3, 24, 20}), fills[2].rect);
  // The source {10, 0} is the LED's offset from the content's top-left corner, which anchors the
  // picture at the content.
  EXPECT_EQ((GaugePoint{10, 0}), fills[2].source);
}

TEST(PlanGaugeFills, BarFillsTheRestFirstThenTheBar) {
  const GaugeRect content = {2, 2, 102, 12};
  // A bar lists the unlit rest first as a plain colour, then the lit part 2..32 from the picture
  // at {0, 0}.
  const std::vector<GaugeFill> fills = PlanGaugeFills({content, {0, 100, 30}, 0, 1, true});
  ASSERT_EQ(2u, fills.size());
  EXPECT_EQ(GaugeFillKind::Color, fills[0].kind);
  EXPECT_EQ((GaugeRect{32, 2, 102, 12}), fills[0].rect);
  EXPECT_EQ(GaugeFillKind::Background, fills[1].kind);
  EXPECT_EQ((GaugeRect{2, 2, 32, 12}), fills[1].rect);
  EXPECT_EQ((GaugePoint{0, 0}), fills[1].source);
}

TEST(CaptionOrigin, CentresWhereTheTextFits) {
  const GaugeRect content = {2, 2, 102, 22};
  // Text 40 by 13 starts at 2 + 60 / 2 = 32 and 2 + 7 / 2 = 5; text as large as the content or
  // larger starts at its corner.
  EXPECT_EQ((GaugePoint{32, 5}), CaptionOrigin(content, 40, 13));
  EXPECT_EQ((GaugePoint{2, 2}), CaptionOrigin(content, 100, 20));   // exactly as large
  EXPECT_EQ((GaugePoint{2, 2}), CaptionOrigin(content, 150, 30));   // larger
  EXPECT_EQ((GaugePoint{51, 12}), CaptionOrigin(content, 1, 0));
}

TEST(TileOrigins, CoverTheAreaRowByRow) {
  // Origins step by the tile size across each row, then down: 10 by 7 with 4 by 3 tiles takes
  // columns 0, 4, 8 and rows 0, 3, 6.
  EXPECT_EQ((std::vector<GaugePoint>{{0, 0}}), TileOrigins(273, 13, 577, 16));
  const std::vector<GaugePoint> tiles = TileOrigins(10, 7, 4, 3);
  ASSERT_EQ(9u, tiles.size());  // rows 0..2, columns 0..2
  EXPECT_EQ((GaugePoint{4, 0}), tiles[1]);
  EXPECT_EQ((GaugePoint{0, 3}), tiles[3]);
  EXPECT_EQ((GaugePoint{8, 6}), tiles[8]);
  // An exact multiple still gets the row and column past the edge.
  EXPECT_EQ(9u, TileOrigins(8, 6, 4, 3).size());
}

TEST(TileOrigins, NoneForAGlyphWithoutPixels) {
  // A tile with zero or negative width or height yields no origins.
  EXPECT_TRUE(TileOrigins(75, 30, 16, 0).empty());
  EXPECT_TRUE(TileOrigins(75, 30, 0, 16).empty());
  EXPECT_TRUE(TileOrigins(75, 30, -1, 16).empty());
}

}  // namespace
}  // namespace corvane
