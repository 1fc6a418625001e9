/*
 * Places the balloon window around the cursor. PlaceBalloon sets the gap below the cursor, which
 * is nonzero only under dhOutCursorPoint, then sends hdAuto to PlaceAuto and every fixed direction
 * to PlaceFixed. Both build a 64-bit span per axis from the cursor, the window size and that gap,
 * correct the horizontal span before the vertical one, and clamp the corner back to 32 bits with
 * Saturate32. A direction is split into a vertical and a horizontal side so that each axis can
 * flip on its own, and DirectionOf joins the two sides again.
 */
#include "components/balloon_placement.h"

namespace corvane {
namespace {

enum class Vertical { Above, Below };
enum class Horizontal { Left, Right };

// hdAuto and both down directions count as Below.
Vertical VerticalOf(THintDirection direction) {
  return direction == THintDirection::hdUpRight || direction == THintDirection::hdUpLeft
             ? Vertical::Above
             : Vertical::Below;
}

// hdAuto counts as Right, like both right-pointing directions.
Horizontal HorizontalOf(THintDirection direction) {
  return direction == THintDirection::hdUpLeft || direction == THintDirection::hdDownLeft
             ? Horizontal::Left
             : Horizontal::Right;
}

THintDirection DirectionOf(Vertical vertical, Horizontal horizontal) {
  if (vertical == Vertical::Above) {
    return horizontal == Horizontal::Right ? THintDirection::hdUpRight : THintDirection::hdUpLeft;
  }
  return horizontal == Horizontal::Right ? THintDirection::hdDownRight
                                         : THintDirection::hdDownLeft;
}

// The edges of one side of the cursor, in 64 bits so that no sum overflows.
struct Span {
  int64_t low, high;
};

// Below starts the margin under the cursor, while Above ends exactly on the cursor row with no
// margin. With cursor.y 100, margin 20 and height 50, Below is 120..170 and Above is 50..100.
Span VerticalSpan(Vertical side, const PlacementInput& in, int64_t margin) {
  if (side == Vertical::Below) return {in.cursor.y + margin, in.cursor.y + margin + in.height};
  return {int64_t{in.cursor.y} - in.height, in.cursor.y};
}

// Right starts at the cursor's x and Left ends at it, so the cursor sits on the window's near
// edge.
Span HorizontalSpan(Horizontal side, const PlacementInput& in) {
  if (side == Horizontal::Right) return {in.cursor.x, int64_t{in.cursor.x} + in.width};
  return {int64_t{in.cursor.x} - in.width, in.cursor.x};
}

BalloonPlacement PlaceAuto(const PlacementInput& in, int64_t margin) {
  Span horizontal = HorizontalSpan(Horizontal::Right, in);
  // Only the right edge is tested, and the window is pushed left until it touches that edge. With
  // cursor.x 1900, width 100 and monitor.right 1920, the high edge 2000 is past 1920, so low
  // becomes 1820.
  if (horizontal.high > in.monitor.right) horizontal.low = int64_t{in.monitor.right} - in.width;
  Span vertical = VerticalSpan(Vertical::Below, in, margin);
  bool below = in.belowCursor;
  // Going above also clears belowCursor. The returned direction stays hdAuto.
  if (vertical.high > in.monitor.bottom) {
    vertical = VerticalSpan(Vertical::Above, in, margin);
    below = false;
  }
  return {Saturate32(horizontal.low), Saturate32(vertical.low), THintDirection::hdAuto, below};
}

BalloonPlacement PlaceFixed(const PlacementInput& in, int64_t margin) {
  Horizontal horizontalSide = HorizontalOf(in.direction);
  Span horizontal = HorizontalSpan(horizontalSide, in);
  // The opposite side is taken only when the requested side crosses its own monitor edge. The
  // flipped span is not tested again.
  if (horizontalSide == Horizontal::Right ? horizontal.high > in.monitor.right
                                          : horizontal.low < in.monitor.left) {
    horizontalSide = horizontalSide == Horizontal::Right ? Horizontal::Left : Horizontal::Right;
    horizontal = HorizontalSpan(horizontalSide, in);
  }
  Vertical verticalSide = VerticalOf(in.direction);
  Span vertical = VerticalSpan(verticalSide, in, margin);
  if (verticalSide == Vertical::Above ? vertical.low < in.monitor.top
                                      : vertical.high > in.monitor.bottom) {
    verticalSide = verticalSide == Vertical::Above ? Vertical::Below : Vertical::Above;
    vertical = VerticalSpan(verticalSide, in, margin);
  }
  // belowCursor passes through unchanged for fixed directions.
  return {Saturate32(horizontal.low), Saturate32(vertical.low),
          DirectionOf(verticalSide, horizontalSide), in.belowCursor};
}

}  // namespace

TDisplayedHint ResolveDisplayMode(TDisplayedHint requested, TArrowStyle arrowStyle) {
  if (requested != TDisplayedHint::dhAuto) return requested;
  return arrowStyle == TArrowStyle::asArrow ? TDisplayedHint::dhCursorPoint
                                            : TDisplayedHint::dhOutCursorPoint;
}

BalloonPlacement PlaceBalloon(const PlacementInput& in) {
  const int64_t margin = in.displayMode == TDisplayedHint::dhOutCursorPoint ? in.cursorMargin : 0;
  if (in.direction == THintDirection::hdAuto) return PlaceAuto(in, margin);
  return PlaceFixed(in, margin);
}

}  // namespace corvane
