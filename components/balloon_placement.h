#pragma once
// Where a balloon goes around the mouse cursor: the display mode a hint
// resolves to, and the side of the cursor it takes, flipped or shifted at the
// edges of the monitor the cursor is on.

#include <cstdint>

#include "components/balloon_types.h"

namespace corvane {

// The working display mode: dhAuto points the arrow at the hot spot, and
// without an arrow puts the hint under the cursor image.
TDisplayedHint ResolveDisplayMode(TDisplayedHint requested, TArrowStyle arrowStyle);

// Whether the cursor image's height below its hot spot is needed.
inline bool NeedsCursorMargin(TDisplayedHint resolved) {
  return resolved == TDisplayedHint::dhOutCursorPoint;
}

struct PlacementInput {
  BalloonPoint cursor;
  int32_t width, height;  // the window's size
  TDisplayedHint displayMode;
  int32_t cursorMargin;   // used only under dhOutCursorPoint
  BalloonRect monitor;    // the monitor under the cursor, in screen coordinates
  THintDirection direction;
  bool belowCursor;
};

struct BalloonPlacement {
  int32_t left, top;
  THintDirection direction;  // the working direction after the flips
  bool belowCursor;
  bool operator==(const BalloonPlacement& other) const {
    return left == other.left && top == other.top && direction == other.direction &&
           belowCursor == other.belowCursor;
  }
};

// The window's top-left corner. The horizontal correction comes before the
// vertical one; hdAuto shifts left at the monitor's right edge and goes above
// the cursor at its bottom edge, the fixed directions flip to the other side
// instead. A monitor left of or above the primary one has negative edges.
BalloonPlacement PlaceBalloon(const PlacementInput& input);

}  // namespace corvane
