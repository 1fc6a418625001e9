/*
 * Handles the effect label's shadow styles. Tables map directions to unit steps and named styles
 * to presets. ShadowStyleSettings writes every field through Store, which skips values that are
 * already set, marks the style ssCustom when an edit comes from outside SetStyle, and then fires
 * OnChange. SetStyle writes a preset through the same setters with applyingStyle_ raised, and for
 * the colour presets it passes a font colour to OnFontColor.
 */
#include "components/effect_label_style.h"

#include <algorithm>
#include <optional>

namespace corvane {
namespace {

using D = TDirection;

struct DirectionRow {
  TDirection direction;
  UnitStep step;
};

// The lookup is linear. A direction missing from the table gives {0, 0}.
constexpr DirectionRow kDirectionSteps[] = {
    {D::drNone, {0, 0}},     {D::drUp, {0, -1}},       {D::drDown, {0, 1}},
    {D::drLeft, {-1, 0}},    {D::drRight, {1, 0}},     {D::drUpLeft, {-1, -1}},
    {D::drUpRight, {1, -1}}, {D::drDownLeft, {-1, 1}}, {D::drDownRight, {1, 1}},
};

struct StylePreset {
  TShadowStyle style;
  ShadowSettings settings;
  std::optional<TColor> fontColor;
};

// What each named style writes; ssCustom has no row, it keeps what is set.
const StylePreset kStylePresets[] = {
    {TShadowStyle::ssNone, {D::drNone, 0, clBtnHighlight, D::drNone, 0, 0, clBtnShadow}, {}},
    {TShadowStyle::ssRaised, {D::drUpLeft, 1, clBtnHighlight, D::drNone, 0, 0, clBtnShadow}, {}},
    {TShadowStyle::ssRaisedColor,
     {D::drUpLeft, 1, clBtnHighlight, D::drDownRight, 1, 1, clBtnShadow}, clBtnFace},
    {TShadowStyle::ssRaisedShadow,
     {D::drUpLeft, 1, clBtnHighlight, D::drDownRight, 1, 1, clBtnShadow}, {}},
    {TShadowStyle::ssRaisedThickShadow,
     {D::drUpLeft, 1, clBtnHighlight, D::drDownRight, 1, 4, clBtnShadow}, {}},
    {TShadowStyle::ssRecessed, {D::drDownRight, 1, clBtnHighlight, D::drNone, 0, 0, clBtnShadow}, {}},
    {TShadowStyle::ssRecessedColor,
     {D::drDownRight, 1, clBtnHighlight, D::drUpLeft, 1, 1, clBtnShadow}, clBtnFace},
    {TShadowStyle::ssRecessedShadow,
     {D::drDownRight, 1, clBtnHighlight, D::drUpLeft, 1, 1, clBtnShadow}, {}},
    {TShadowStyle::ssShadow, {D::drNone, 0, clBtnHighlight, D::drDownRight, 2, 1, clBtnShadow}, {}},
    {TShadowStyle::ssThickShadow,
     {D::drNone, 0, clBtnHighlight, D::drDownRight, 1, 4, clBtnShadow}, {}},
};

// The result is nullptr for ssCustom, which SetStyle then only records.
const StylePreset* FindPreset(TShadowStyle style) {
  for (const StylePreset& preset : kStylePresets) {
    if (preset.style == style) return &preset;
  }
  return nullptr;
}

// A value below 0 stores 0 and a value above kMaxShadowExtent stores kMaxShadowExtent, both before
// the narrowing cast.
int32_t ClampExtent(int32_t value) { return std::clamp<int32_t>(value, 0, kMaxShadowExtent); }

}  // namespace

UnitStep DirectionStep(TDirection direction) {
  for (const DirectionRow& row : kDirectionSteps) {
    if (row.direction == direction) return row.step;
  }
  return {0, 0};
}

int32_t NormalizeAngle(int32_t degrees) {
  // % keeps the dividend's sign, so -90 becomes 270 and 450 becomes 90.
  const int32_t reduced = degrees % 360;
  return reduced < 0 ? reduced + 360 : reduced;
}

template <class Value>
void ShadowStyleSettings::Store(Value& field, Value value) {
  if (value == field) return;
  field = value;
  // When a value changes, the style is marked before OnChange fires, so the handler sees ssCustom.
  if (!applyingStyle_) style_ = TShadowStyle::ssCustom;
  if (OnChange) OnChange();
}

void ShadowStyleSettings::SetStyle(TShadowStyle style) {
  // Reselecting the current style does nothing. Any outside edit has already set ssCustom, so
  // choosing the preset again does reapply it.
  if (style == style_) return;
  style_ = style;
  const StylePreset* preset = FindPreset(style);
  if (!preset) return;
  applyingStyle_ = true;
  // The guard clears applyingStyle_ on every exit, including an exception thrown by OnChange.
  struct Reset {
    bool& flag;
    ~Reset() { flag = false; }
  } reset{applyingStyle_};
  const ShadowSettings& values = preset->settings;
  // Each setter fires OnChange only when its field changes, so one SetStyle can raise up to seven
  // calls.
  SetHighlightDirection(values.highlightDirection);
  SetHighlightDepth(values.highlightDepth);
  SetHighlightColor(values.highlightColor);
  SetShadowDirection(values.shadowDirection);
  SetShadowDepth(values.shadowDepth);
  SetShadowSize(values.shadowSize);
  SetShadowColor(values.shadowColor);
  // Only ssRaisedColor and ssRecessedColor carry a font colour, and it is passed on only when
  // OnFontColor is set.
  if (preset->fontColor && OnFontColor) OnFontColor(*preset->fontColor);
}

void ShadowStyleSettings::SetHighlightDirection(TDirection direction) {
  Store(settings_.highlightDirection, direction);
}

void ShadowStyleSettings::SetHighlightDepth(int32_t depth) { Store(settings_.highlightDepth, depth); }

void ShadowStyleSettings::SetHighlightColor(TColor color) { Store(settings_.highlightColor, color); }

void ShadowStyleSettings::SetShadowDirection(TDirection direction) {
  Store(settings_.shadowDirection, direction);
}

void ShadowStyleSettings::SetShadowDepth(int32_t depth) {
  Store(settings_.shadowDepth, static_cast<TShadowDepth>(ClampExtent(depth)));
}

void ShadowStyleSettings::SetShadowSize(int32_t size) {
  Store(settings_.shadowSize, static_cast<TShadowSize>(ClampExtent(size)));
}

void ShadowStyleSettings::SetShadowColor(TColor color) { Store(settings_.shadowColor, color); }

}  // namespace corvane
