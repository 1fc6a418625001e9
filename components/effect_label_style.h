#pragma once
// The effect label's shadow and highlight: the directions they are cast in, the
// seven settings, and the named styles that preset them.

#include <cstdint>
#include <functional>

#include "framework/Colors.h"

namespace corvane {

enum class TDirection {
  drNone, drUp, drDown, drLeft, drRight, drUpLeft, drUpRight, drDownLeft, drDownRight
};

enum class TShadowStyle {
  ssNone, ssCustom, ssRaised, ssRaisedColor, ssRaisedShadow, ssRaisedThickShadow,
  ssRecessed, ssRecessedColor, ssRecessedShadow, ssShadow, ssThickShadow
};

// Shadow depths and sizes: 0 to kMaxShadowExtent, held in 16 bits.
using TShadowDepth = uint16_t;
using TShadowSize = uint16_t;
inline constexpr int32_t kMaxShadowExtent = 1280;

// One step in a direction: x to the right, y downward.
struct UnitStep {
  int32_t dx;
  int32_t dy;
};
UnitStep DirectionStep(TDirection direction);

struct ShadowSettings {
  TDirection highlightDirection = TDirection::drNone;
  int32_t highlightDepth = 0;  // in unit steps
  TColor highlightColor = clBtnHighlight;
  TDirection shadowDirection = TDirection::drNone;
  TShadowDepth shadowDepth = 0;  // steps to the first shadow copy
  TShadowSize shadowSize = 0;    // number of shadow copies
  TColor shadowColor = clBtnShadow;
};

// The style in force and the settings it presets. Changing a setting by hand
// makes the style ssCustom; choosing a style writes its preset through the
// same setters, so that only values that really change are reported.
class ShadowStyleSettings {
 public:
  const ShadowSettings& Settings() const { return settings_; }
  TShadowStyle Style() const { return style_; }

  // Stores the style and applies its preset (ssCustom applies nothing).
  void SetStyle(TShadowStyle style);
  void SetHighlightDirection(TDirection direction);
  void SetHighlightDepth(int32_t depth);
  void SetHighlightColor(TColor color);
  void SetShadowDirection(TDirection direction);
  // Depth and size are kept within 0..kMaxShadowExtent.
  void SetShadowDepth(int32_t depth);
  void SetShadowSize(int32_t size);
  void SetShadowColor(TColor color);

  // A setting took a new value (the holder repaints).
  std::function<void()> OnChange;
  // A preset sets the font colour too.
  std::function<void(TColor)> OnFontColor;

 private:
  template <class Value>
  void Store(Value& field, Value value);

  ShadowSettings settings_;
  TShadowStyle style_ = TShadowStyle::ssNone;
  bool applyingStyle_ = false;
};

// An angle in whole degrees reduced into 0..359 (-90 becomes 270, 725 becomes 5).
int32_t NormalizeAngle(int32_t degrees);

}  // namespace corvane
