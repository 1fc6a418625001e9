/*
 * Computes the effect label's caption geometry. PlaceRotatedCaption takes the turned text's
 * bounding box from truncated products of its size with the cosine and sine, clamps and places it
 * in the client area, then moves it to the corner where the text starts. PlaceUnrotatedCaption
 * handles unturned text. PlanCaptionPasses lists the drawings back to front, with offsets from
 * DirectionStep.
 */
#include "components/effect_label_geometry.h"

#include <algorithm>
#include <cmath>

namespace corvane {
namespace {

// The product truncated toward zero to a whole number.
int64_t Truncated(int32_t length, double factor) {
  // Truncation goes toward zero, so -3.7 becomes -3.
  return static_cast<int64_t>(std::trunc(static_cast<double>(length) * factor));
}

int64_t PlacementShift(TextPlacement placement, int64_t spare) {
  switch (placement) {
    // Integer division truncates toward zero, so a negative spare of -5 centres by -2.
    case TextPlacement::Center: return spare / 2;
    case TextPlacement::End: return spare;
    case TextPlacement::Start: break;
  }
  return 0;
}

}  // namespace

TextBox PlaceRotatedCaption(int32_t angle, double cosAngle, double sinAngle, TextExtent text,
                            TextExtent client, TextPlacement horizontal,
                            TextPlacement vertical) {
  const int64_t wc = Truncated(text.width, cosAngle);
  const int64_t ws = Truncated(text.width, sinAngle);
  const int64_t hc = Truncated(text.height, cosAngle);
  const int64_t hs = Truncated(text.height, sinAngle);
  // Example: 120 degrees gives quadrant 1. For a 100x20 text at 90 degrees, wc and hc are 0, ws is
  // 100 and hs is 20, so quadrant 1 gives a 20x100 box.
  const int quadrant = NormalizeAngle(angle) / 90;
  int64_t boxWidth = 0;
  int64_t boxHeight = 0;
  switch (quadrant) {
    case 0: boxWidth = wc + hs; boxHeight = ws + hc; break;
    case 1: boxWidth = hs - wc; boxHeight = ws - hc; break;
    case 2: boxWidth = -wc - hs; boxHeight = -ws - hc; break;
    default: boxWidth = wc - hs; boxHeight = hc - ws; break;
  }
  // A box larger than the client area is cut to it, which leaves no spare on that axis.
  boxWidth = std::min<int64_t>(boxWidth, client.width);
  boxHeight = std::min<int64_t>(boxHeight, client.height);
  TextBox box = {0, 0, boxWidth, boxHeight};
  box = box.Shifted(PlacementShift(horizontal, client.width - boxWidth),
                    PlacementShift(vertical, client.height - boxHeight));
  // The turned text starts at a corner of its box that depends on the quadrant.
  switch (quadrant) {
    case 0: return box.Shifted(0, ws);
    // In the 90-degree example the box moves down by its full height of 100.
    case 1: return box.Shifted(-wc, boxHeight);
    case 2: return box.Shifted(boxWidth, -hc);
    default: return box.Shifted(-hs, 0);
  }
}

TextBox PlaceUnrotatedCaption(TextExtent client, int32_t textHeight, TextPlacement vertical) {
  if (vertical == TextPlacement::Start) return {0, 0, client.width, client.height};
  const TextBox box = {0, 0, client.width, textHeight};
  return box.Shifted(0, PlacementShift(vertical, int64_t{client.height} - textHeight));
}

std::vector<CaptionPass> PlanCaptionPasses(bool enabled, TShadowStyle style,
                                           const ShadowSettings& settings, TColor faceColor) {
  // Disabled text draws a button-highlight copy one pixel right and down, then a button-shadow
  // copy in place on top of it.
  if (!enabled) return {{1, 1, clBtnHighlight}, {0, 0, clBtnShadow}};
  std::vector<CaptionPass> passes;
  if (style != TShadowStyle::ssNone) {
    const UnitStep shadow = DirectionStep(settings.shadowDirection);
    // Each copy is one step further out; depth 1 and size 4 give steps of 1, 2, 3 and 4.
    for (int64_t copy = 0; copy < settings.shadowSize; ++copy) {
      const int64_t steps = settings.shadowDepth + copy;
      passes.push_back({shadow.dx * steps, shadow.dy * steps, settings.shadowColor});
    }
    const UnitStep highlight = DirectionStep(settings.highlightDirection);
    passes.push_back({int64_t{highlight.dx} * settings.highlightDepth,
                      int64_t{highlight.dy} * settings.highlightDepth, settings.highlightColor});
  }
  passes.push_back({0, 0, faceColor});
  return passes;
}

}  // namespace corvane
