/*
 * Lays out the LED gauge's paint. ContentRect strips the bevels, frame and margin, FillEdge maps
 * the value to an x, and PlanGaugeFills turns that into ordered fills: either the lit LEDs with
 * their gaps and the unlit rest, or the bar and its rest. Coordinates are computed in 64 bits and
 * clamped back to 32. Captions are centred in the content, and glyphs are tiled over an area.
 */
#include "components/led_gauge_geometry.h"

#include <algorithm>
#include <limits>

namespace corvane {
namespace {

int32_t Clamped(int64_t value) {
  return static_cast<int32_t>(std::clamp<int64_t>(value, std::numeric_limits<int32_t>::min(),
                                                  std::numeric_limits<int32_t>::max()));
}

void AddFill(std::vector<GaugeFill>& fills, GaugeFillKind kind, const GaugeRect& rect,
             GaugePoint source = {0, 0}) {
  if (!rect.Empty()) fills.push_back({kind, rect, source});
}

// With a background picture, the lit part copies the picture in place of the bar colour.
GaugeFillKind LitKind(bool hasBackground) {
  return hasBackground ? GaugeFillKind::Background : GaugeFillKind::BarColor;
}

void PlanLeds(const GaugeFillPlan& plan, std::vector<GaugeFill>& fills) {
  const LedLayout layout = LayOutLeds(plan.content, plan.numberOfLed, plan.spacing, plan.range);
  auto gap = layout.gaps.begin();
  for (const GaugeRect& led : layout.leds) {
    // The picture is anchored at the content's left edge and the background's top.
    AddFill(fills, LitKind(plan.hasBackground), led, {led.left - plan.content.left, 0});
    // Gaps with pixels follow their LED.
    if (gap != layout.gaps.end() && gap->left == led.right) {
      AddFill(fills, GaugeFillKind::Color, *gap);
      ++gap;
    }
  }
  AddFill(fills, GaugeFillKind::Color, layout.rest);
}

void PlanBar(const GaugeFillPlan& plan, std::vector<GaugeFill>& fills) {
  const BarSplit split = SplitBar(plan.content, plan.range);
  AddFill(fills, GaugeFillKind::Color, split.rest);
  AddFill(fills, LitKind(plan.hasBackground), split.bar);
}

}  // namespace

GaugeRect ShrinkRect(const GaugeRect& rect, int64_t by) {
  return {Clamped(rect.left + by), Clamped(rect.top + by), Clamped(rect.right - by),
          Clamped(rect.bottom - by)};
}

int64_t BorderInset(bool outerBevel, bool innerBevel, int32_t bevelWidth, uint8_t frameWidth) {
  const int64_t bevels = (outerBevel ? 1 : 0) + (innerBevel ? 1 : 0);
  // Two bevels 2 wide and a frame of 1 give 2 * 2 + 1 = 5 on each side.
  return bevels * bevelWidth + frameWidth;
}

GaugeRect ContentRect(int32_t width, int32_t height, int64_t inset, uint8_t margin) {
  return ShrinkRect({0, 0, width, height}, inset + margin);
}

int32_t FillEdge(const GaugeRect& content, const GaugeRange& range) {
  const int64_t span = static_cast<int64_t>(range.max) - range.min;
  const int64_t offset = static_cast<int64_t>(range.value) - range.min;
  const int64_t width = content.Width();
  // Content from 10 to 90 with range 0..200 and value 50 gives 10 + 50 * 80 / 200 = 30. An empty
  // span fills nothing.
  const int64_t edge = span > 0 ? content.left + offset * width / span : content.left;
  // The upper bound is never below left, so an inverted rectangle still yields its left edge.
  return Clamped(std::clamp<int64_t>(edge, content.left, std::max(content.left, content.right)));
}

LedLayout LayOutLeds(const GaugeRect& content, int32_t count, uint8_t spacing,
                     const GaugeRange& range) {
  count = std::max<int32_t>(count, 1);
  const int64_t width = content.Width();
  // Width 100, 10 LEDs and spacing 2 give LEDs (100 - 18) / 10 = 8 wide on a pitch of 10.
  const int64_t ledWidth = std::max<int64_t>((width - int64_t{spacing} * (count - 1)) / count, 1);
  const int64_t pitch = width / count;
  LedLayout layout{Clamped(ledWidth), Clamped(pitch), FillEdge(content, range), {}, {}, {}};

  int64_t x = content.left;
  // Each step advances by spacing plus LED width when a gap fits, and by the LED width alone
  // otherwise. With the layout above starting at 0 and a fill edge at 35, LEDs light at 0, 10, 20
  // and 30, gaps run 8..10 through 38..40, and the rest starts at 40.
  while (x < layout.limit && x + ledWidth <= content.right) {
    layout.leds.push_back({Clamped(x), content.top, Clamped(x + ledWidth), content.bottom});
    if (x + pitch <= content.right) {
      const GaugeRect gap = {Clamped(x + ledWidth), content.top, Clamped(x + pitch),
                             content.bottom};
      if (!gap.Empty()) layout.gaps.push_back(gap);
      x += spacing;
    }
    x += ledWidth;
  }
  // Held to the right edge, because the last advance can pass it.
  layout.rest = {Clamped(std::min<int64_t>(x, content.right)), content.top, content.right,
                 content.bottom};
  return layout;
}

BarSplit SplitBar(const GaugeRect& content, const GaugeRange& range) {
  const int32_t edge = FillEdge(content, range);
  return {{content.left, content.top, edge, content.bottom},
          {edge, content.top, content.right, content.bottom}};
}

std::vector<GaugeFill> PlanGaugeFills(const GaugeFillPlan& plan) {
  std::vector<GaugeFill> fills;
  if (plan.numberOfLed > 0) PlanLeds(plan, fills);
  else PlanBar(plan, fills);
  return fills;
}

GaugePoint CaptionOrigin(const GaugeRect& content, int32_t textWidth, int32_t textHeight) {
  const int64_t width = content.Width();
  const int64_t height = content.Height();
  int64_t x = content.left;
  int64_t y = content.top;
  // Content 80 wide and text 30 wide put x 25 pixels in from the left.
  if (width > textWidth) x += (width - textWidth) / 2;
  if (textHeight < height) y += (height - textHeight) / 2;
  return {Clamped(x), Clamped(y)};
}

std::vector<GaugePoint> TileOrigins(int32_t width, int32_t height, int32_t glyphWidth,
                                    int32_t glyphHeight) {
  std::vector<GaugePoint> origins;
  if (glyphWidth <= 0 || glyphHeight <= 0) return origins;
  // This gives height / glyphHeight + 1 rows: an area 20 high with a glyph 8 high gets rows at 0,
  // 8 and 16.
  for (int64_t row = 0; row <= height / glyphHeight; ++row) {
    for (int64_t column = 0; column <= width / glyphWidth; ++column)
      origins.push_back({Clamped(column * glyphWidth), Clamped(row * glyphHeight)});
  }
  return origins;
}

}  // namespace corvane
