#pragma once
// Where the effect label draws its caption: the rectangle of a rotated or a
// vertically placed caption, and the copies (shadow, highlight, face) drawn
// around it. Coordinates are the label's client coordinates.

#include <cstdint>
#include <vector>

#include "components/effect_label_style.h"
#include "framework/Colors.h"

namespace corvane {

// Placement along one axis: at the start (left, top), centred, or at the end.
enum class TextPlacement { Start, Center, End };

// A rectangle with room for any sum of label sizes, offsets and depths.
struct TextBox {
  int64_t left;
  int64_t top;
  int64_t right;
  int64_t bottom;
  TextBox Shifted(int64_t dx, int64_t dy) const {
    return {left + dx, top + dy, right + dx, bottom + dy};
  }
  bool operator==(const TextBox& other) const {
    return left == other.left && top == other.top && right == other.right &&
           bottom == other.bottom;
  }
};

struct TextExtent {
  int32_t width;
  int32_t height;
};

// The rectangle of a caption turned by `angle` degrees (1..359, cosine and
// sine given): its bounding box, clamped to the client area and placed in it,
// then moved so that its top-left corner is where the turned text starts.
TextBox PlaceRotatedCaption(int32_t angle, double cosAngle, double sinAngle, TextExtent text,
                            TextExtent client, TextPlacement horizontal,
                            TextPlacement vertical);

// The rectangle of an unturned caption `textHeight` high. At the start it is
// the whole client area; centred or at the end it is cut to the text's height
// and moved down by half or all of the spare height. A caption taller than the
// label moves up by the same rule, so a centred one overflows equally above
// and below.
TextBox PlaceUnrotatedCaption(TextExtent client, int32_t textHeight, TextPlacement vertical);

// One drawing of the caption: shifted from its place by (dx, dy), in a colour.
struct CaptionPass {
  int64_t dx;
  int64_t dy;
  TColor color;
  bool operator==(const CaptionPass& other) const {
    return dx == other.dx && dy == other.dy && color == other.color;
  }
};

// The drawings of a caption, back to front. Enabled: with any style but ssNone
// the shadow copies, then the highlight, then the face in `faceColor`; with
// ssNone the face alone. Disabled: an embossed look in the button colours,
// whatever the style.
std::vector<CaptionPass> PlanCaptionPasses(bool enabled, TShadowStyle style,
                                           const ShadowSettings& settings, TColor faceColor);

}  // namespace corvane
