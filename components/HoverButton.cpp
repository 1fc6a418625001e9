#include "components/HoverButton.h"

#include "components/hover_button_layout.h"
#include "framework/Application.h"
#include "framework/WinControl.h"

namespace corvane {
namespace {

constexpr TColor kEdgeLight = 0x00EDF4F8;
constexpr TColor kEdgeDark = 0x004F4F4F;

}  // namespace

THoverButton::THoverButton(TComponent* owner)
    : TGraphicControl(owner),
      colorBorder_(0x00828F99),
      colorOverCaption_(clBlack),
      colorOver_(0x000ABED8),
      colorDown_(0x000ABED8),
      glyph_(std::make_unique<TBitmap>()) {
  SetBounds(Left(), Top(), 86, 22);
  SetColor(clBtnFace);
  Font().SetName("Arial");
  Font().SetColor(clBlack);
  SetShowHint(true);
}

THoverButton::~THoverButton() = default;

void THoverButton::SetParent(TWinControl* parent) {
  TGraphicControl::SetParent(parent);
  if (parent) SetCaption(Name());
}

void THoverButton::SetColorBorder(TColor color) {
  if (color == colorBorder_) return;
  colorBorder_ = color;
  DrawNormalNow();
}

void THoverButton::SetShowCaption(bool showCaption) {
  if (showCaption == showCaption_) return;
  showCaption_ = showCaption;
  DrawNormalNow();
}

void THoverButton::SetGlyph(const TBitmap& glyph) {
  glyph_->Assign(glyph);
  Invalidate();
}

void THoverButton::Paint() { DrawNormal(); }

// The framework's own click handling only raises OnClick, which the button
// raises itself, under its own switch.
void THoverButton::Click() {
  DrawNormal();
  if (buttonEnabled_) Raise(OnClick, this);
}

// The framework's own press and release handling (capture, click tracking)
// has run by now; raising the events is the button's, under its own switch.
void THoverButton::MouseDown(TMouseButton button, TShiftState shift, int x, int y) {
  if (button != TMouseButton::mbLeft || !buttonEnabled_) return;
  if (OnMouseDown) OnMouseDown(this, button, shift, x, y);
  DrawLook(colorDown_, clNone, true, 1, TEdge::Sunken);
}

void THoverButton::MouseUp(TMouseButton button, TShiftState shift, int x, int y) {
  if (button != TMouseButton::mbLeft || !buttonEnabled_) return;
  if (OnMouseUp) OnMouseUp(this, button, shift, x, y);
  POINT cursor;
  if (!GetCursorPos(&cursor)) return;
  if (FindControlAtScreenPoint(cursor) == this) DrawHover();
}

void THoverButton::MouseEnter() {
  if (buttonEnabled_) DrawHover();
  Raise(OnMouseEnter, this);
}

void THoverButton::MouseLeave() {
  DrawNormal();
  Raise(OnMouseLeave, this);
}

bool THoverButton::CanDrawNow() { return Visible() && Parent() && Parent()->HandleAllocated(); }

void THoverButton::DrawNormalNow() {
  if (CanDrawNow()) DrawNormal();
}

void THoverButton::DrawLook(TColor fill, TColor text, bool keepTextColor, int offset, TEdge edge) {
  TCanvas& canvas = Canvas();
  const TColor textColor = keepTextColor ? canvas.Font().Color() : text;
  canvas.Font().Assign(Font());
  canvas.Font().SetColor(textColor);
  canvas.Brush().SetStyle(TBrushStyle::bsSolid);
  canvas.Brush().SetColor(fill);
  canvas.FillRect({1, 1, Width() - 1, Height() - 1});
  DrawContent(canvas, fill, offset);
  canvas.Brush().SetColor(colorBorder_);
  canvas.FrameRect({0, 0, Width(), Height()});
  DrawEdge(canvas, edge);
}

// Caption and glyph; the caption's background is the fill, so it looks drawn
// straight onto it.
void THoverButton::DrawContent(TCanvas& canvas, TColor fill, int offset) {
  const SIZE text = canvas.TextExtent(Caption());
  const HoverSizes sizes = {Width(),          Height(),          text.cx,     text.cy,
                            glyph_->Width(), glyph_->Height(), showCaption_};
  const HoverLayout layout = LayOutHoverButton(sizes, offset);
  if (layout.drawsGlyph) {
    // Every pixel of the top-left pixel's colour lets the fill show.
    glyph_->SetTransparentColor(glyph_->Canvas().Pixel(0, 0));
    glyph_->SetTransparent(true);
    const RECT dest = {layout.glyph.left, layout.glyph.top, layout.glyph.right,
                       layout.glyph.bottom};
    canvas.StretchDraw(dest, *glyph_);
  }
  canvas.Brush().SetColor(fill);
  if (layout.drawsCaption) canvas.TextOut(layout.captionX, layout.captionY, Caption());
}

// Four one-pixel lines over the border, each without its end point: the top
// row but its last pixel and the left column but its bottom pixel in one
// colour, the right column and the whole bottom row in the other. The two
// pairs share no pixel, so their order does not matter.
void THoverButton::DrawEdge(TCanvas& canvas, TEdge edge) {
  if (edge == TEdge::None) return;
  const int w = Width();
  const int h = Height();
  const bool raised = edge == TEdge::Raised;
  canvas.Pen().SetWidth(1);
  canvas.Pen().SetColor(raised ? kEdgeLight : kEdgeDark);
  canvas.MoveTo(0, h - 2);
  canvas.LineTo(0, 0);
  canvas.LineTo(w - 1, 0);
  canvas.Pen().SetColor(raised ? kEdgeDark : kEdgeLight);
  canvas.MoveTo(w - 1, 0);
  canvas.LineTo(w - 1, h);
  canvas.MoveTo(w, h - 1);
  canvas.LineTo(-1, h - 1);
}

}  // namespace corvane
