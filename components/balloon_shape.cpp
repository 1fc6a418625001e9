/*
 * Computes the balloon's geometry in client coordinates, with sums done in 64 bits and clamped by
 * Saturate32. SizeBalloon grows the text box by the borders, by the style's allowance (taken from
 * EllipseFit for the elliptic and round-rect styles) and by the arrow band. PlaceArrow uses
 * ArrowAtBottom and the working direction to build the arrow triangle and the text's top offset.
 * BodyBand and CutAngleOutline give the rectangle the body fills and the corners of the cut-angle
 * outline.
 */
#include "components/balloon_shape.h"

#include <cmath>
#include <limits>

namespace corvane {
namespace {

// Rounds to nearest with halves to even, in extended precision.
int64_t RoundEven(long double value) {
  // Out-of-range values clamp first, so the cast never receives a value beyond 32 bits.
  // std::nearbyint rounds halves to even under the default rounding mode.
  constexpr long double kLimit = std::numeric_limits<int32_t>::max();
  if (value > kLimit) return std::numeric_limits<int32_t>::max();
  if (value < -kLimit) return std::numeric_limits<int32_t>::min();
  return static_cast<int64_t>(std::nearbyint(value));
}

// A radicand of zero or less gives 0, for example in ShortHalf when the rounded half is shorter
// than half the side.
long double SquareRoot(long double value) { return value > 0 ? std::sqrt(value) : 0; }

// Half the longer side's fit: Round((sqrt((short/2)^2 + long^2) + short/2) / 2).
int64_t LongHalf(long double longSide, long double shortSide) {
  const long double halfShort = shortSide / 2;
  return RoundEven((SquareRoot(halfShort * halfShort + longSide * longSide) + halfShort) / 2);
}

// The other half-size: Round(sqrt(half^2 - (side/2)^2)).
int64_t ShortHalf(int64_t half, long double side) {
  const long double halfSide = side / 2;
  const long double h = static_cast<long double>(half);
  return RoundEven(SquareRoot(h * h - halfSide * halfSide));
}

}  // namespace

int32_t Saturate32(int64_t value) {
  if (value > std::numeric_limits<int32_t>::max()) return std::numeric_limits<int32_t>::max();
  if (value < std::numeric_limits<int32_t>::min()) return std::numeric_limits<int32_t>::min();
  return static_cast<int32_t>(value);
}

// Example: EllipseFit(100, 40) gives LongHalf = Round((sqrt(400 + 10000) + 20) / 2) = Round(60.99)
// = 61, then ShortHalf = Round(sqrt(3721 - 2500)) = Round(34.94) = 35, so the result is {61, 35}.
EllipseHalves EllipseFit(int32_t w, int32_t h) {
  // A square takes the second branch, with h as the long side.
  if (h < w) {
    const int64_t a = LongHalf(w, h);
    return {Saturate32(a), Saturate32(ShortHalf(a, w))};
  }
  const int64_t b = LongHalf(h, w);
  return {Saturate32(ShortHalf(b, h)), Saturate32(b)};
}

BalloonSize SizeBalloon(int32_t textWidth, int32_t textHeight, const BalloonSettings& s) {
  int64_t width = int64_t{textWidth} + 2 * int64_t{s.borderWidth};
  int64_t height = int64_t{textHeight} + 2 * int64_t{s.borderHeight};
  int64_t textOffsetX = s.borderWidth;
  switch (s.hintStyle) {
    case THintStyle::hsRectangle:
      width += 2;
      height += 2;
      textOffsetX += 1;
      break;
    case THintStyle::hsElliptic: {
      // Elliptic replaces the bordered box with the full ellipse plus 2 and centres the text. A
      // 98x38 text with 1-pixel borders becomes 100x40, fits to {61, 35}, and gives a 124x72
      // window with textOffsetX 13.
      const EllipseHalves fit = EllipseFit(Saturate32(width), Saturate32(height));
      width = 2 * int64_t{fit.a} + 2;
      height = 2 * int64_t{fit.b} + 2;
      textOffsetX = (width - textWidth) / 2;
      break;
    }
    case THintStyle::hsCutAngleRect:
      width += int64_t{s.radiusWidth} + 2;
      height += int64_t{s.radiusHeight} + 2;
      // With the default radiusWidth of 15 the text moves right by 17 / 2 = 8.
      textOffsetX += (int64_t{s.radiusWidth} + 2) / 2;
      break;
    case THintStyle::hsRoundRect: {
      // The ellipse is fitted to the corner radii, not to the text. For 15x15, b = 12 and a = 9,
      // so the width grows by 20, the height by 26, and the text moves right by 10.
      const EllipseHalves fit = EllipseFit(s.radiusWidth, s.radiusHeight);
      width += 2 * int64_t{fit.a} + 2;
      height += 2 * int64_t{fit.b} + 2;
      textOffsetX += int64_t{fit.a} + 1;
      break;
    }
  }
  if (s.arrowStyle == TArrowStyle::asArrow) {
    height += s.arrowHeight;
    const int64_t arrowSpan = int64_t{s.arrowWidth} + s.arrowOffsetHor;
    // If the arrow plus its offset (60 by default) is wider than the body, the window widens to
    // fit it and the text is centred again.
    if (arrowSpan > width) {
      width = arrowSpan;
      textOffsetX = (width - textWidth) / 2;
    }
  }
  return {Saturate32(width), Saturate32(height), Saturate32(textOffsetX)};
}

bool ArrowAtBottom(THintDirection direction, bool belowCursor) {
  switch (direction) {
    case THintDirection::hdUpRight:
    case THintDirection::hdUpLeft:
      return true;
    case THintDirection::hdDownRight:
    case THintDirection::hdDownLeft:
      return false;
    case THintDirection::hdAuto:
      break;
  }
  // hdAuto falls back to belowCursor: a hint above the cursor has its arrow at the bottom.
  return !belowCursor;
}

BalloonArrow PlaceArrow(const ArrowInput& in, const BalloonSettings& s) {
  const int64_t w = in.width;
  const int64_t h = in.height;
  const int64_t aw = s.arrowWidth;
  const int64_t aoh = s.arrowOffsetHor;
  const bool atBottom = ArrowAtBottom(in.direction, in.belowCursor);
  // The vertical middle of the body band, on the side away from the arrow.
  const int64_t baseY = atBottom ? (h - s.arrowHeight) / 2 : h - (h - s.arrowHeight) / 2;
  // With h 93 and arrowHeight 21, a bottom arrow has baseY 36 and tipY 93, and a top arrow has
  // baseY 57 and tipY 0.
  const int64_t tipY = atBottom ? h : 0;

  // Which side of the window the arrow leans to: 1 left, -1 right, 0 centred.
  int side = 0;
  int64_t tipX = 0;
  switch (in.direction) {
    case THintDirection::hdUpRight:
    case THintDirection::hdDownRight:
      side = 1;
      tipX = 0;
      break;
    case THintDirection::hdUpLeft:
    case THintDirection::hdDownLeft:
      side = -1;
      tipX = w;
      break;
    case THintDirection::hdAuto: {
      // Under hdAuto the tip is at the cursor's x inside the window, and the base leans toward the
      // nearer window edge. Equal distances centre the base.
      const int64_t toLeft = int64_t{in.cursorX} - in.left;
      const int64_t toRight = int64_t{in.left} + w - in.cursorX;
      tipX = toLeft;
      side = toLeft < toRight ? 1 : (toLeft > toRight ? -1 : 0);
      break;
    }
  }
  int64_t x1 = 0, x2 = 0;
  if (side > 0) {
    x1 = aoh;
    x2 = aoh + aw;
  } else if (side < 0) {
    // This mirrors the left case: the base runs leftward from aoh pixels inside the right edge.
    x1 = w - aoh;
    x2 = w - aoh - aw;
  } else {
    x1 = (w - aw) / 2;
    // Subtracting the same half from w keeps the base symmetric. With w 124 and aw 40 the base is
    // 42..82.
    x2 = w - (w - aw) / 2;
  }
  const int32_t y = Saturate32(baseY);
  return {{Saturate32(tipX), Saturate32(tipY)},
          {Saturate32(x1), y},
          {Saturate32(x2), y},
          Saturate32(baseY - in.textHeight / 2)};
}

int32_t CenteredTextOffsetY(int32_t height, int32_t textHeight) {
  // Example: height 72 and textHeight 38 give 36 - 19 - 1 = 16.
  return Saturate32(int64_t{height} / 2 - textHeight / 2 - 1);
}

BalloonRect BodyBand(bool hasArrow, bool arrowAtBottom, int32_t width, int32_t height,
                     int32_t arrowHeight) {
  if (!hasArrow) return {0, 0, width, height};
  if (arrowAtBottom) return {0, 0, width, Saturate32(int64_t{height} - arrowHeight)};
  return {0, arrowHeight, width, height};
}

std::array<BalloonPoint, 8> CutAngleOutline(const BalloonRect& band, int32_t rw, int32_t rh) {
  const auto at = [](int64_t x, int64_t y) { return BalloonPoint{Saturate32(x), Saturate32(y)}; };
  // The corners are cut by rw across and rh down, with the sums done in 64 bits before clamping.
  const int64_t l = band.left, t = band.top, r = band.right, b = band.bottom;
  return {at(l + rw, t), at(r - rw, t), at(r, t + rh), at(r, b - rh),
          at(r - rw, b), at(l + rw, b), at(l, b - rh), at(l, t + rh)};
}

}  // namespace corvane
