#pragma once
// TLedGauge: a horizontal gauge that shows a value between Min and Max as a row
// of LEDs or as a solid bar with an optional caption, inside optional bevels, a
// frame and a margin. Lit LEDs and the bar take a solid colour or a tiled
// picture. It has no window: it paints on its parent.

#include <cstdint>
#include <memory>
#include <string>

#include "components/led_gauge_caption.h"
#include "components/led_gauge_geometry.h"
#include "framework/Bitmap.h"
#include "framework/Control.h"
#include "framework/Panel.h"

namespace corvane {

class TLedGauge : public TGraphicControl {
 public:
  explicit TLedGauge(TComponent* owner);
  ~TLedGauge() override;

  // The picture that fills lit LEDs and the bar; setting it copies the picture.
  const TBitmap& Glyph() const { return *glyph_; }
  void SetGlyph(const TBitmap& glyph);
  // Glyph tiled to the gauge's size; empty without a glyph.
  const TBitmap& Background() const { return *background_; }

  // The whole percentage of Value within Min..Max, wrapped to a byte.
  uint8_t Percent() const;
  // Above 100 counts as 100; sets Value through its setter.
  void SetPercent(uint8_t percent);

  bool DrawOnlyWhenPCTChange() const { return drawOnlyWhenPCTChange_; }
  void SetDrawOnlyWhenPCTChange(bool drawOnlyWhenPCTChange);
  gaCaptionStyle CaptionStyle() const { return captionStyle_; }
  void SetCaptionStyle(gaCaptionStyle style);
  TColor BarColor() const { return barColor_; }
  void SetBarColor(TColor color);
  TPanelBevel BevelInner() const { return bevelInner_; }
  void SetBevelInner(TPanelBevel bevel);
  TPanelBevel BevelOuter() const { return bevelOuter_; }
  void SetBevelOuter(TPanelBevel bevel);
  // At least 1; smaller widths are ignored.
  int32_t BevelWidth() const { return bevelWidth_; }
  void SetBevelWidth(int32_t width);
  int32_t Min() const { return min_; }
  // Max is then set again, so that it stays above Min.
  void SetMin(int32_t min);
  int32_t Max() const { return max_; }
  // A Max not above Min becomes Min + 1.
  void SetMax(int32_t max);
  int32_t Value() const { return value_; }
  // Clamped into Min..Max; an end of the range raises OnMinimum or OnMaximum.
  void SetValue(int32_t value);
  uint8_t Margin() const { return margin_; }
  void SetMargin(uint8_t margin);
  uint8_t SpaceBetweenLed() const { return spaceBetweenLed_; }
  void SetSpaceBetweenLed(uint8_t space);
  // 0 selects the solid bar; negative counts are taken as 0.
  int32_t NumberOfLed() const { return numberOfLed_; }
  void SetNumberOfLed(int32_t count);
  uint8_t FrameWidth() const { return frameWidth_; }
  void SetFrameWidth(uint8_t width);
  // The caption pattern is the control's Caption; this is its last formatted text.
  const std::string& CaptionText() const { return captionText_; }

  virtual void BuildBackground();
  virtual void StepBy(int32_t delta);
  virtual void DoMinimum();
  virtual void DoMaximum();

  void Loaded() override;

  TNotifyEvent OnMaximum;  // a value change ended at Max
  TNotifyEvent OnMinimum;  // a value change ended at Min
  TNotifyEvent OnPaint;    // at the end of every paint

 protected:
  void Paint() override;
  void TextChanged() override { Repaint(); }

 private:
  GaugeRange Range() const { return {min_, max_, value_}; }
  bool BackgroundFitsSize() const;
  // Pixels of bevels and frame on each side.
  int64_t Inset() const;
  void PaintBorders();
  void PaintFills(const GaugeRect& content);
  void PaintCaption(const GaugeRect& content);

  std::unique_ptr<TBitmap> background_;  // owned
  std::unique_ptr<TBitmap> glyph_;       // owned
  gaCaptionStyle captionStyle_ = gaCaptionStyle::gaPctBar;
  TColor barColor_ = 0;
  uint8_t frameWidth_ = 0;
  int32_t min_ = 0;
  int32_t max_ = 0;
  int32_t value_ = 0;
  uint8_t margin_ = 0;
  uint8_t spaceBetweenLed_ = 0;
  int32_t numberOfLed_ = 0;
  bool drawOnlyWhenPCTChange_ = false;
  TPanelBevel bevelInner_ = TPanelBevel::bvNone;
  TPanelBevel bevelOuter_ = TPanelBevel::bvNone;
  int32_t bevelWidth_ = 0;
  std::string captionText_;
};

}  // namespace corvane
