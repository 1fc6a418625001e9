#pragma once
// TEffectCustomLabel and TEffectLabel: a label that draws its caption turned by
// any whole angle, shifted by an offset, and with a drop shadow and a highlight
// (named presets or settings of their own). TEffectCustomLabel holds the state
// and the painting; TEffectLabel is the one placed on forms.

#include <windows.h>

#include <cstdint>

#include "components/effect_label_geometry.h"
#include "components/effect_label_style.h"
#include "framework/Label.h"

namespace corvane {

enum class TVerticalAlignment { vaTop, vaCenter, vaBottom };

class TEffectCustomLabel : public TCustomLabel {
 public:
  explicit TEffectCustomLabel(TComponent* owner);

  // Degrees counter-clockwise, kept in 0..359. A turned caption does not size
  // the label: a positive angle switches AutoSize off.
  int32_t Angle() const { return angle_; }
  void SetAngle(int32_t angle);
  // A positive offset switches AutoSize off; a negative one leaves it.
  int32_t OffsetX() const { return offsetX_; }
  void SetOffsetX(int32_t offset);
  int32_t OffsetY() const { return offsetY_; }
  void SetOffsetY(int32_t offset);

  // Each setting set by hand turns the style into ssCustom.
  TDirection HighlightDirection() const { return shadow_.Settings().highlightDirection; }
  void SetHighlightDirection(TDirection direction) { shadow_.SetHighlightDirection(direction); }
  int32_t HighlightDepth() const { return shadow_.Settings().highlightDepth; }
  void SetHighlightDepth(int32_t depth) { shadow_.SetHighlightDepth(depth); }
  TColor HighlightColor() const { return shadow_.Settings().highlightColor; }
  void SetHighlightColor(TColor color) { shadow_.SetHighlightColor(color); }
  // Applies the style's preset; ssNone draws neither shadow nor highlight.
  TShadowStyle ShadowStyle() const { return shadow_.Style(); }
  void SetShadowStyle(TShadowStyle style) { shadow_.SetStyle(style); }
  TDirection ShadowDirection() const { return shadow_.Settings().shadowDirection; }
  void SetShadowDirection(TDirection direction) { shadow_.SetShadowDirection(direction); }
  TShadowDepth ShadowDepth() const { return shadow_.Settings().shadowDepth; }
  void SetShadowDepth(int32_t depth) { shadow_.SetShadowDepth(depth); }
  TShadowSize ShadowSize() const { return shadow_.Settings().shadowSize; }
  void SetShadowSize(int32_t size) { shadow_.SetShadowSize(size); }
  TColor ShadowColor() const { return shadow_.Settings().shadowColor; }
  void SetShadowColor(TColor color) { shadow_.SetShadowColor(color); }

  TVerticalAlignment VerticalAlignment() const { return verticalAlignment_; }
  void SetVerticalAlignment(TVerticalAlignment alignment);
  // The label base's layout, read and written as the vertical alignment.
  TTextLayout Layout() const override;
  void SetLayout(TTextLayout layout) override;

 protected:
  void Paint() override;

 private:
  // Turns the canvas font to the angle; a TrueType face is asked for, as only
  // those turn.
  void CreateAngledFont(int32_t angle);
  void DrawCaption(const RECT& rect, UINT format);
  TextBox CaptionBox(UINT format);

  int32_t angle_ = 0;
  int32_t offsetX_ = 0;
  int32_t offsetY_ = 0;
  ShadowStyleSettings shadow_;
  TVerticalAlignment verticalAlignment_ = TVerticalAlignment::vaTop;
  double cosAngle_ = 0;
  double sinAngle_ = 0;
};

class TEffectLabel : public TEffectCustomLabel {
 public:
  using TEffectCustomLabel::TEffectCustomLabel;
};

}  // namespace corvane
