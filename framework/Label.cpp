/*
 * Paints a caption on the area of its parent. Each setting either just repaints or resizes the
 * label through AdjustBounds. Measuring and painting both go through DrawText with the flags from
 * TextFormat, so the measured size matches what is drawn. Disabled text is drawn twice to look
 * engraved.
 */
#include "framework/Label.h"

namespace corvane {

TCustomLabel::TCustomLabel(TComponent* owner) : TGraphicControl(owner) {
  // Opaque by default because Paint fills the whole client area unless the label is transparent.
  SetControlStyle(ControlStyle() | csOpaque);
  SetParentColor(true);
  SetBounds(0, 0, 65, 17);
}

void TCustomLabel::SetAlignment(TAlignment alignment) {
  if (alignment == alignment_) return;
  alignment_ = alignment;
  Invalidate();
}

void TCustomLabel::SetAutoSize(bool autoSize) {
  if (autoSize == autoSize_) return;
  autoSize_ = autoSize;
  AdjustBounds();
}

void TCustomLabel::SetTransparent(bool transparent) {
  if (transparent == transparent_) return;
  transparent_ = transparent;
  SetControlStyle(transparent ? ControlStyle() & ~csOpaque : ControlStyle() | csOpaque);
  Invalidate();
}

void TCustomLabel::SetWordWrap(bool wordWrap) {
  if (wordWrap == wordWrap_) return;
  wordWrap_ = wordWrap;
  AdjustBounds();
  Invalidate();
}

void TCustomLabel::SetShowAccelChar(bool showAccelChar) {
  if (showAccelChar == showAccelChar_) return;
  showAccelChar_ = showAccelChar;
  Invalidate();
}

void TCustomLabel::SetLayout(TTextLayout layout) {
  if (layout == layout_) return;
  layout_ = layout;
  Invalidate();
}

void TCustomLabel::Loaded() {
  TGraphicControl::Loaded();
  AdjustBounds();
}

void TCustomLabel::TextChanged() {
  Invalidate();
  AdjustBounds();
}

void TCustomLabel::FontChanged() {
  Invalidate();
  AdjustBounds();
}

UINT TCustomLabel::TextFormat() const {
  UINT format = DT_EXPANDTABS;
  if (wordWrap_) format |= DT_WORDBREAK;
  if (alignment_ == TAlignment::taCenter) format |= DT_CENTER;
  if (alignment_ == TAlignment::taRightJustify) format |= DT_RIGHT;
  if (!showAccelChar_) format |= DT_NOPREFIX;
  return format;
}

void TCustomLabel::DoDrawText(RECT& rect, UINT format) {
  std::string text = Caption();
  // An empty caption is measured as a space, so the text keeps the height of one line instead of
  // zero.
  if ((format & DT_CALCRECT) && text.empty()) text = " ";
  TCanvas& canvas = Canvas();
  canvas.Font().Assign(Font());
  // Measuring needs only one pass, whatever the enabled state.
  if (Enabled() || (format & DT_CALCRECT)) {
    canvas.DrawText(text, rect, format);
    return;
  }
  // For a disabled label, the highlight is drawn one pixel down and right, then the shadow in
  // place, which gives the engraved look; the offset is undone so the caller's rect comes back
  // unmoved.
  OffsetRect(&rect, 1, 1);
  canvas.Font().SetColor(clBtnHighlight);
  canvas.DrawText(text, rect, format);
  OffsetRect(&rect, -1, -1);
  canvas.Font().SetColor(clBtnShadow);
  canvas.DrawText(text, rect, format);
}

void TCustomLabel::Paint() {
  TCanvas& canvas = Canvas();
  if (!transparent_) {
    canvas.Brush().SetColor(Color());
    canvas.FillRect(ClientRect());
  }
  canvas.Brush().SetStyle(TBrushStyle::bsClear);
  RECT rect = ClientRect();
  if (layout_ != TTextLayout::tlTop) {
    RECT measured = rect;
    DoDrawText(measured, TextFormat() | DT_CALCRECT);
    // The vertical room left under the text: a client area 40 high with text 16 high leaves 24, so
    // centre moves the text down 12 and bottom moves it down 24.
    const int spare = rect.bottom - measured.bottom;
    OffsetRect(&rect, 0, layout_ == TTextLayout::tlCenter ? spare / 2 : spare);
  }
  DoDrawText(rect, TextFormat());
}

// With auto-size on, the label takes the size of its text.
void TCustomLabel::AdjustBounds() {
  // During loading the bounds are settled once, from Loaded.
  if (!autoSize_ || Loading()) return;
  // A context like the screen's measures as the screen does; the screen's own
  // would have the system look up the display at every label.
  const TMemoryDC screenLike(nullptr);
  TCanvas measure;
  measure.SetHandle(screenLike.Get());
  measure.Font().Assign(Font());
  // Measuring starts from the current client width, so word wrap breaks at that width.
  RECT rect = ClientRect();
  std::string text = Caption().empty() ? std::string(" ") : Caption();
  UINT format = DT_EXPANDTABS | DT_CALCRECT | (wordWrap_ ? DT_WORDBREAK : 0);
  if (!showAccelChar_) format |= DT_NOPREFIX;
  measure.DrawText(text, rect, format);
  // Detached before screenLike is destroyed, so the canvas puts its objects back while the context
  // still exists.
  measure.SetHandle(nullptr);
  int left = Left();
  // A right-justified label keeps its right edge: width 65 and text 40 wide move left by 25.
  if (alignment_ == TAlignment::taRightJustify) left += Width() - rect.right;
  SetBounds(left, Top(), rect.right, rect.bottom);
}

}  // namespace corvane
