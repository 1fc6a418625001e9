#pragma once
// The balloon hint's settings and the plain points and rectangles its
// geometry works in. Rectangles include left/top and exclude right/bottom.

#include <cstdint>

#include "framework/Colors.h"

namespace corvane {

enum class TDisplayedHint : uint8_t { dhAuto, dhCursorPoint, dhOutCursorPoint };
enum class THintDirection : uint8_t { hdAuto, hdUpRight, hdUpLeft, hdDownRight, hdDownLeft };
enum class TArrowStyle : uint8_t { asNone, asArrow };
enum class THintStyle : uint8_t { hsRectangle, hsElliptic, hsCutAngleRect, hsRoundRect };
enum class TTransparencyStyle : uint8_t { tsNone, tsConstant, tsHGradient, tsVGradient };
enum class TAlignTXT : uint8_t { atLeft, atCenter, atRight, atJustified };

// A percentage 0 (opaque fill) to 100 (the screen alone).
using TTransparency = uint8_t;
inline constexpr TTransparency kMaxTransparency = 100;

struct BalloonPoint {
  int32_t x;
  int32_t y;
  bool operator==(const BalloonPoint& other) const { return x == other.x && y == other.y; }
};

struct BalloonRect {
  int32_t left;
  int32_t top;
  int32_t right;
  int32_t bottom;
  bool operator==(const BalloonRect& other) const {
    return left == other.left && top == other.top && right == other.right &&
           bottom == other.bottom;
  }
};

// Every appearance setting of a balloon, with the manager's defaults.
struct BalloonSettings {
  TArrowStyle arrowStyle = TArrowStyle::asArrow;
  THintStyle hintStyle = THintStyle::hsElliptic;
  TTransparencyStyle transparencyStyle = TTransparencyStyle::tsConstant;
  TColor hintColor = 16777215;
  TColor borderColor = 0;
  int32_t borderWidth = 1;
  int32_t borderHeight = 1;
  TAlignTXT alignText = TAlignTXT::atCenter;
  TTransparency transparency = 50;
  TTransparency endTransparency = 100;
  int32_t radiusWidth = 15;
  int32_t radiusHeight = 15;
  int32_t arrowWidth = 40;
  int32_t arrowHeight = 21;
  int32_t arrowOffsetHor = 20;
  bool useWallPaper = false;
};

// What the hint window changes while it places one hint; the manager keeps
// them between hints.
struct BalloonWorking {
  TDisplayedHint displayedHint = TDisplayedHint::dhAuto;
  THintDirection direction = THintDirection::hdAuto;
  bool belowCursor = true;
};

// Clamps a wide intermediate result into 32 bits.
int32_t Saturate32(int64_t value);

}  // namespace corvane
