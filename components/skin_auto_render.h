#pragma once
// Where the skin takes its key colour from when it builds its region by itself.

namespace corvane {

enum class TAutoRender {
  arNone,
  arColor,
  arTopLeft,
  arTopRight,
  arBottomLeft,
  arBottomRight,
  arCenter
};

struct PickPoint {
  int x;
  int y;
  bool operator==(const PickPoint& other) const { return x == other.x && y == other.y; }
};

// True for the modes that read the key colour from a pixel.
bool PicksPixel(TAutoRender mode);

// The pixel those modes read, from the control's own size (not the picture's):
// a corner, or the centre with halves truncated. (0, 0) for the other modes.
PickPoint PickedPixel(TAutoRender mode, int width, int height);

}  // namespace corvane
