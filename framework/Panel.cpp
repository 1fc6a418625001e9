/*
 * Draws a panel that is painted from the outside in: the outer bevel ring, then the inner one,
 * each shrinking the rectangle. The area left inside is filled with the panel colour, and the
 * caption is drawn in a band one line high at its vertical centre. Every setter repaints only when
 * the value really changes.
 */
#include "framework/Panel.h"

namespace corvane {

void BevelColors(TPanelBevel bevel, TColor& topLeft, TColor& bottomRight) {
  const bool lowered = bevel == TPanelBevel::bvLowered;
  topLeft = lowered ? clBtnShadow : clBtnHighlight;
  bottomRight = lowered ? clBtnHighlight : clBtnShadow;
}

TPanel::TPanel(TComponent* owner) : TWinControl(owner) {
  SetControlStyle(ControlStyle() | csOpaque);
  SetBounds(0, 0, 185, 41);
}

void TPanel::SetBevelInner(TPanelBevel bevel) {
  if (bevel == bevelInner_) return;
  bevelInner_ = bevel;
  Invalidate();
}

void TPanel::SetBevelOuter(TPanelBevel bevel) {
  if (bevel == bevelOuter_) return;
  bevelOuter_ = bevel;
  Invalidate();
}

void TPanel::SetBevelWidth(int width) {
  // Widths below 1 are ignored, so a bevel ring is always at least one pixel wide.
  if (width == bevelWidth_ || width < 1) return;
  bevelWidth_ = width;
  Invalidate();
}

void TPanel::SetAlignment(TAlignment alignment) {
  if (alignment == alignment_) return;
  alignment_ = alignment;
  Invalidate();
}

void TPanel::CreateParams(TCreateParams& params) {
  TWinControl::CreateParams(params);
  params.windowClass = "TPanel";
}

void TPanel::TextChanged() {
  TWinControl::TextChanged();
  Invalidate();
}

void TPanel::PaintWindow(TCanvas& canvas) {
  RECT rect = ClientRect();
  TColor topLeft;
  TColor bottomRight;
  if (bevelOuter_ != TPanelBevel::bvNone) {
    BevelColors(bevelOuter_, topLeft, bottomRight);
    // Frame3D shrinks rect, so the inner ring sits inside the outer one; a 185 by 41 panel with
    // both bevels 1 wide fills 181 by 37.
    Frame3D(canvas, rect, topLeft, bottomRight, bevelWidth_);
  }
  if (bevelInner_ != TPanelBevel::bvNone) {
    BevelColors(bevelInner_, topLeft, bottomRight);
    Frame3D(canvas, rect, topLeft, bottomRight, bevelWidth_);
  }
  canvas.Brush().SetColor(Color());
  canvas.FillRect(rect);
  if (Caption().empty()) return;
  canvas.Font().Assign(Font());
  // A clear brush keeps the text from painting over the fill beneath it.
  canvas.Brush().SetStyle(TBrushStyle::bsClear);
  // The height of "W" is taken as the line height; with rect top 2, bottom 39 and height 16, the
  // band runs from 12 to 28.
  const int textHeight = canvas.TextHeight("W");
  rect.top = (rect.bottom + rect.top - textHeight) / 2;
  rect.bottom = rect.top + textHeight;
  UINT format = DT_EXPANDTABS | DT_VCENTER | DT_SINGLELINE;
  if (alignment_ == TAlignment::taCenter) format |= DT_CENTER;
  if (alignment_ == TAlignment::taRightJustify) format |= DT_RIGHT;
  canvas.DrawText(Caption(), rect, format);
}

}  // namespace corvane
