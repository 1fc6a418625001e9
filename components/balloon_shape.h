#pragma once
// The balloon's outline: how large it grows around its text, where its arrow
// points and where the body lies, in the hint window's client coordinates.

#include <array>
#include <cstdint>

#include "components/balloon_types.h"

namespace corvane {

struct EllipseHalves {
  int32_t a;  // horizontal half-size
  int32_t b;  // vertical half-size
  bool operator==(const EllipseHalves& other) const { return a == other.a && b == other.b; }
};

// The half-sizes of an ellipse around a w x h box, the longer side taken
// first; rounded to nearest with halves to even. A square root of a negative
// number (a rounded half-size shorter than half the box) counts as 0.
EllipseHalves EllipseFit(int32_t w, int32_t h);

struct BalloonSize {
  int32_t width;
  int32_t height;
  int32_t textOffsetX;
  bool operator==(const BalloonSize& other) const {
    return width == other.width && height == other.height && textOffsetX == other.textOffsetX;
  }
};

// The window's size around a text of textWidth x textHeight: borders, the
// style's allowance and the arrow band, and where the text starts.
BalloonSize SizeBalloon(int32_t textWidth, int32_t textHeight, const BalloonSettings& settings);

// Whether the arrow sits on the bottom edge (the hint is above the cursor).
bool ArrowAtBottom(THintDirection direction, bool belowCursor);

struct BalloonArrow {
  BalloonPoint tip;
  BalloonPoint base1;
  BalloonPoint base2;
  int32_t textOffsetY;
  bool operator==(const BalloonArrow& other) const {
    return tip == other.tip && base1 == other.base1 && base2 == other.base2 &&
           textOffsetY == other.textOffsetY;
  }
};

struct ArrowInput {
  THintDirection direction;  // the working direction after placement
  bool belowCursor;
  int32_t width, height;       // the window's size
  int32_t left;                // the window's screen position
  int32_t cursorX;             // screen x of the cursor
  int32_t textHeight;
};

// The arrow's triangle and the text's offset from the top.
BalloonArrow PlaceArrow(const ArrowInput& input, const BalloonSettings& settings);

// The text's offset from the top of a balloon without arrow.
int32_t CenteredTextOffsetY(int32_t height, int32_t textHeight);

// The part of the window the body fills: all of it without an arrow, else
// all but the arrow's band at the top or bottom.
BalloonRect BodyBand(bool hasArrow, bool arrowAtBottom, int32_t width, int32_t height,
                     int32_t arrowHeight);

// The eight corners of the cut-angle outline over a band, clockwise from the top left.
std::array<BalloonPoint, 8> CutAngleOutline(const BalloonRect& band, int32_t radiusWidth,
                                            int32_t radiusHeight);

}  // namespace corvane
