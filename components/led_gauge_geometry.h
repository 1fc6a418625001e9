#pragma once
// Where the LED gauge paints what: the rectangle inside its bevels, frame and
// margin, the lit LEDs or the bar, the caption's place and the glyph's tiles.
// Rectangles include left/top and exclude right/bottom.

#include <cstdint>
#include <vector>

#include "components/led_gauge_range.h"

namespace corvane {

struct GaugePoint {
  int32_t x;
  int32_t y;
  bool operator==(const GaugePoint& other) const { return x == other.x && y == other.y; }
};

struct GaugeRect {
  int32_t left;
  int32_t top;
  int32_t right;
  int32_t bottom;
  int64_t Width() const { return int64_t{right} - left; }
  int64_t Height() const { return int64_t{bottom} - top; }
  bool Empty() const { return right <= left || bottom <= top; }
  bool operator==(const GaugeRect& other) const {
    return left == other.left && top == other.top && right == other.right &&
           bottom == other.bottom;
  }
};

// The rectangle shrunk by `by` on every side; coordinates stay within 32 bits.
GaugeRect ShrinkRect(const GaugeRect& rect, int64_t by);

// Pixels taken by the bevels and the frame on each side.
int64_t BorderInset(bool outerBevel, bool innerBevel, int32_t bevelWidth, uint8_t frameWidth);

// What the LEDs or the bar fill: the gauge less its borders and margin.
GaugeRect ContentRect(int32_t width, int32_t height, int64_t inset, uint8_t margin);

// The x where the filled part ends: left + (value - min) * width / (max - min).
// A value outside the range is painted as computed, but never past the rectangle.
int32_t FillEdge(const GaugeRect& content, const GaugeRange& range);

struct LedLayout {
  int32_t ledWidth;  // at least 1
  int32_t pitch;     // 0 when there are more LEDs than pixels
  int32_t limit;     // LEDs that start before it are lit
  std::vector<GaugeRect> leds;  // lit, left to right
  std::vector<GaugeRect> gaps;  // between lit LEDs; only those with pixels
  GaugeRect rest;               // unlit part; may be empty
};

// The lit LEDs of `count` LEDs (at least 1) spaced `spacing` pixels apart; an
// LED that starts before the fill edge is lit whole.
LedLayout LayOutLeds(const GaugeRect& content, int32_t count, uint8_t spacing,
                     const GaugeRange& range);

struct BarSplit {
  GaugeRect bar;   // from the left to the fill edge
  GaugeRect rest;  // from the fill edge to the right
};

BarSplit SplitBar(const GaugeRect& content, const GaugeRange& range);

// What a paint fills, in order: the gauge's colour, the bar colour, or the
// background picture copied from `source`.
enum class GaugeFillKind { Color, BarColor, Background };

struct GaugeFill {
  GaugeFillKind kind;
  GaugeRect rect;
  GaugePoint source;  // top-left of the part of the background (Background fills only)
};

struct GaugeFillPlan {
  GaugeRect content;
  GaugeRange range;
  int32_t numberOfLed;  // 0 or less: the solid bar
  uint8_t spacing;
  bool hasBackground;
};

// The fills of the content rectangle; fills without pixels are left out.
std::vector<GaugeFill> PlanGaugeFills(const GaugeFillPlan& plan);

// Top-left corner of a caption of the given size: centred in the content
// where it fits, at the content's left or top edge where it does not.
GaugePoint CaptionOrigin(const GaugeRect& content, int32_t textWidth, int32_t textHeight);

// Where copies of a glyph go to tile an area, row by row; the last row and
// column may stick out. None for a glyph without pixels.
std::vector<GaugePoint> TileOrigins(int32_t width, int32_t height, int32_t glyphWidth,
                                    int32_t glyphHeight);

}  // namespace corvane
