// How a windowed control paints: through a memory buffer, its background,
// its own drawing, then its graphic children, reaching the screen in one copy.
#include "framework/WinControl.h"

#include <algorithm>

namespace corvane {

// The paint messages of a window of our own class; a system control paints itself.
bool TWinControl::PaintMessage(UINT message, LRESULT& result) {
  if (IsSystemControl()) return false;
  switch (message) {
    case WM_ERASEBKGND:
      result = 1;  // the paint handler draws the background with everything else
      return true;
    case WM_PAINT:
      PaintHandler();
      result = 0;
      return true;
    default:
      return false;
  }
}

void TWinControl::PaintControls(HDC dc, TControl* first) {
  auto start = first ? std::find(controls_.begin(), controls_.end(), first) : controls_.begin();
  for (auto it = start; it != controls_.end(); ++it) {
    TControl* control = *it;
    if (control->IsWindowed() || !control->Visible()) continue;
    const RECT bounds = control->BoundsRect();
    if (!RectVisible(dc, &bounds)) continue;
    const TSavedDCState saved(dc);
    OffsetViewportOrgEx(dc, bounds.left, bounds.top, nullptr);
    IntersectClipRect(dc, 0, 0, control->Width(), control->Height());
    static_cast<TGraphicControl*>(control)->PaintTo(dc);
  }
}

void TWinControl::Invalidate() {
  if (window_) InvalidateRect(window_, nullptr, TRUE);
}

void TWinControl::Repaint() {
  Invalidate();
  Update();
}

void TWinControl::Update() {
  if (window_) UpdateWindow(window_);
}

void TWinControl::EraseBackground(HDC dc) {
  if (Color() == clNone) return;  // no colour: what lies behind stays
  RECT client;
  GetClientRect(window_, &client);
  FillRect(dc, &client, ColorBrush());
}

void TWinControl::PaintWindow(TCanvas&) {}

// Paints into a memory bitmap first, so that background, the window's own
// drawing and the graphic children reach the screen in one copy.
void TWinControl::PaintHandler() {
  const TPaintDC paint(window_);
  const RECT& area = paint.Area();
  const int width = area.right - area.left;
  const int height = area.bottom - area.top;
  if (width <= 0 || height <= 0) return;
  const TMemoryDC memory(paint.Get());
  const TOwnedBitmap buffer(CreateCompatibleBitmap(paint.Get(), width, height));
  if (!memory || !buffer) return;
  const TSelectedObject selection(memory.Get(), buffer.Get());
  SetViewportOrgEx(memory.Get(), -area.left, -area.top, nullptr);
  IntersectClipRect(memory.Get(), area.left, area.top, area.right, area.bottom);
  if (!CoveredByOpaqueChild(area)) EraseBackground(memory.Get());
  PaintBuffered(memory.Get());
  SetViewportOrgEx(memory.Get(), 0, 0, nullptr);
  BitBlt(paint.Get(), area.left, area.top, width, height, memory.Get(), 0, 0, SRCCOPY);
}

// Whether a graphic child that paints its whole rectangle covers the area:
// the background under it would be painted over at once.
bool TWinControl::CoveredByOpaqueChild(const RECT& area) const {
  for (const TControl* control : controls_) {
    if (control->IsWindowed() || !control->Visible() || !(control->ControlStyle() & csOpaque)) continue;
    const RECT bounds = control->BoundsRect();
    if (bounds.left <= area.left && bounds.top <= area.top && bounds.right >= area.right &&
        bounds.bottom >= area.bottom) {
      return true;
    }
  }
  return false;
}

// The window's own drawing and its graphic children, on the paint buffer.
void TWinControl::PaintBuffered(HDC memory) {
  {
    const TControlCanvas::Borrowing borrowing(canvas_, memory);
    PaintWindow(canvas_);
  }
  PaintControls(memory, nullptr);
}

}  // namespace corvane
