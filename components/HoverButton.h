#pragma once
// THoverButton: a flat push button that draws itself: a filled rectangle with
// a one-pixel border, an optional glyph and a centred caption, in three looks
// (normal, hover with a raised edge, pressed with a sunken edge). It has no
// window; it paints on its parent, and straight from its mouse handlers.

#include <memory>

#include "framework/Bitmap.h"
#include "framework/Control.h"

namespace corvane {

class THoverButton : public TGraphicControl {
 public:
  explicit THoverButton(TComponent* owner);
  ~THoverButton() override;

  // The caption becomes the button's name when it gets a parent.
  void SetParent(TWinControl* parent) override;

  // The fill of the normal look is the control's Color. Setting Color,
  // ColorBorder, Caption or ShowCaption paints the normal look at once.
  TColor ColorBorder() const { return colorBorder_; }
  void SetColorBorder(TColor color);
  bool ShowCaption() const { return showCaption_; }
  void SetShowCaption(bool showCaption);
  // Take effect at the next drawing.
  TColor ColorOverCaption() const { return colorOverCaption_; }
  void SetColorOverCaption(TColor color) { colorOverCaption_ = color; }
  TColor ColorOver() const { return colorOver_; }
  void SetColorOver(TColor color) { colorOver_ = color; }
  TColor ColorDown() const { return colorDown_; }
  void SetColorDown(TColor color) { colorDown_ = color; }
  // The button's own switch, apart from the framework's enabled state: off,
  // the button ignores presses, releases and hovering and never clicks, but
  // still paints its normal look.
  bool Enabled() const { return buttonEnabled_; }
  void SetEnabled(bool enabled) { buttonEnabled_ = enabled; }
  // Setting the glyph copies it and repaints at the next paint cycle. Pixels
  // of its top-left pixel's colour show the fill.
  const TBitmap& Glyph() const { return *glyph_; }
  void SetGlyph(const TBitmap& glyph);

  // OnMouseDown, OnMouseUp and OnClick are raised for the left button while
  // Enabled; OnMouseEnter and OnMouseLeave whenever the mouse comes or goes.

 protected:
  void Paint() override;
  void Click() override;
  void MouseDown(TMouseButton button, TShiftState shift, int x, int y) override;
  void MouseUp(TMouseButton button, TShiftState shift, int x, int y) override;
  void MouseEnter() override;
  void MouseLeave() override;
  void ColorChanged() override { DrawNormalNow(); }
  void TextChanged() override { DrawNormalNow(); }

 private:
  enum class TEdge { None, Raised, Sunken };
  // Draws a look on the canvas; keepTextColor leaves the canvas's text colour
  // as the last drawing set it.
  void DrawLook(TColor fill, TColor text, bool keepTextColor, int offset, TEdge edge);
  void DrawNormal() { DrawLook(Color(), Font().Color(), false, 0, TEdge::None); }
  void DrawHover() { DrawLook(colorOver_, colorOverCaption_, false, 0, TEdge::Raised); }
  // Only where it shows: a hidden button, or one without a parent window, draws nothing.
  void DrawNormalNow();
  bool CanDrawNow();
  void DrawContent(TCanvas& canvas, TColor fill, int offset);
  void DrawEdge(TCanvas& canvas, TEdge edge);

  TColor colorBorder_;
  TColor colorOverCaption_;
  TColor colorOver_;
  TColor colorDown_;
  bool buttonEnabled_ = true;
  bool showCaption_ = true;
  std::unique_ptr<TBitmap> glyph_;  // owned
};

}  // namespace corvane
