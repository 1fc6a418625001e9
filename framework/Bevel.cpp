/*
 * Draws a two-tone lowered or raised bevel as a graphic control. The setters store the shape or
 * style and invalidate only on a real change. Paint picks the highlight and shadow system colours
 * from the style, then draws a box, a double frame or one edge line pair with two small drawing
 * helpers.
 */
#include "framework/Bevel.h"

namespace corvane {

TBevel::TBevel(TComponent* owner) : TGraphicControl(owner) {
  SetControlStyle(ControlStyle() & ~(csCaptureMouse | csClickEvents));
  SetBounds(0, 0, 50, 50);
}

void TBevel::SetShape(TBevelShape shape) {
  if (shape == shape_) return;
  shape_ = shape;
  Invalidate();
}

void TBevel::SetStyle(TBevelStyle style) {
  if (style == style_) return;
  style_ = style;
  Invalidate();
}

void TBevel::BevelRect(const RECT& rect, TColor topLeft, TColor bottomRight) {
  TCanvas& canvas = Canvas();
  // Each three-point Polyline draws two segments: upper covers the left and top edges, and lower
  // covers the right and bottom edges.
  const POINT upper[] = {{rect.left, rect.bottom}, {rect.left, rect.top}, {rect.right, rect.top}};
  canvas.Pen().SetColor(topLeft);
  canvas.Polyline(upper, 3);
  const POINT lower[] = {{rect.right, rect.top}, {rect.right, rect.bottom}, {rect.left, rect.bottom}};
  canvas.Pen().SetColor(bottomRight);
  canvas.Polyline(lower, 3);
}

void TBevel::BevelLine(TColor color, int x1, int y1, int x2, int y2) {
  TCanvas& canvas = Canvas();
  canvas.Pen().SetColor(color);
  canvas.MoveTo(x1, y1);
  canvas.LineTo(x2, y2);
}

void TBevel::Paint() {
  // Lowered puts the shadow colour on the top and left edges and the highlight on the bottom and
  // right; raised swaps them.
  const TColor shadow = style_ == TBevelStyle::bsLowered ? clBtnShadow : clBtnHighlight;
  const TColor light = style_ == TBevelStyle::bsLowered ? clBtnHighlight : clBtnShadow;
  const int w = Width();
  const int h = Height();
  switch (shape_) {
    case TBevelShape::bsBox:
      // The box spans 0..w-1 so its right and bottom edges land on the last pixel column and row,
      // e.g. 49 for a width of 50.
      BevelRect({0, 0, w - 1, h - 1}, shadow, light);
      break;
    case TBevelShape::bsFrame:
      // The light rectangle is drawn one pixel down and right of the shadow one, giving a
      // two-colour groove or ridge.
      BevelRect({1, 1, w - 1, h - 1}, light, light);
      BevelRect({0, 0, w - 2, h - 2}, shadow, shadow);
      break;
    case TBevelShape::bsTopLine:
      BevelLine(shadow, 0, 0, w, 0);
      BevelLine(light, 0, 1, w, 1);
      break;
    case TBevelShape::bsBottomLine:
      // Bottom and right lines use the last two rows or columns, h - 2 and h - 1, so both stay
      // inside the control.
      BevelLine(shadow, 0, h - 2, w, h - 2);
      BevelLine(light, 0, h - 1, w, h - 1);
      break;
    case TBevelShape::bsLeftLine:
      BevelLine(shadow, 0, 0, 0, h);
      BevelLine(light, 1, 0, 1, h);
      break;
    case TBevelShape::bsRightLine:
      BevelLine(shadow, w - 2, 0, w - 2, h);
      BevelLine(light, w - 1, 0, w - 1, h);
      break;
    case TBevelShape::bsSpacer:
      break;
  }
}

}  // namespace corvane
