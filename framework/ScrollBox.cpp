/*
 * Scrolls a container's child controls vertically. The page height comes from the children's
 * bottom edges. The scroll bar is brought up to date when the window is made, after loading, and
 * on visibility and bounds changes. Every scroll request, whether from a WM_VSCROLL bar message or
 * the wheel, goes through SetVertPosition. That method clamps the position, shifts the children,
 * scrolls the window's pixels and updates the bar, with position_ as the shared state.
 */
#include "framework/ScrollBox.h"

#include <windowsx.h>

#include <algorithm>

namespace corvane {

TScrollBox::TScrollBox(TComponent* owner) : TWinControl(owner) { SetBounds(0, 0, 185, 41); }

void TScrollBox::CreateParams(TCreateParams& params) {
  TWinControl::CreateParams(params);
  params.windowClass = "TScrollBox";
  params.style |= WS_VSCROLL;
  AddBorderStyle(params, borderStyle_, ctl3D_);
}

void TScrollBox::CreateWnd() {
  TWinControl::CreateWnd();
  UpdateScrollBar();
}

void TScrollBox::Loaded() {
  TWinControl::Loaded();
  UpdateScrollBar();
}

void TScrollBox::VisibleChanged() {
  TWinControl::VisibleChanged();
  UpdateScrollBar();
}

int TScrollBox::VertRange() const {
  int bottom = 0;
  for (TControl* child : Controls()) {
    // Children already sit position_ pixels higher, so adding it back gives their unscrolled
    // bottom: Top -30, height 50 at position 40 gives 60.
    if (child->Visible()) bottom = std::max(bottom, child->Top() + child->Height() + position_);
  }
  return bottom;
}

int TScrollBox::MaxPosition() const {
  // With a range of 300 and a client height of 100 the largest position is 200, and a page shorter
  // than the client gives 0.
  return std::max(0, VertRange() - static_cast<int>(ClientRect().bottom));
}

void TScrollBox::UpdateScrollBar() {
  // Without a window there is no bar yet; CreateWnd calls this again once the window exists.
  if (!HandleAllocated()) return;
  SCROLLINFO info = {};
  info.cbSize = sizeof info;
  info.fMask = SIF_RANGE | SIF_PAGE | SIF_POS | SIF_DISABLENOSCROLL;
  info.nMin = 0;
  // nMax is inclusive, so a range of 300 gives 0..299. With nPage 100 the thumb then stops at 200,
  // matching MaxPosition.
  info.nMax = std::max(0, VertRange() - 1);
  info.nPage = static_cast<UINT>(ClientRect().bottom);
  info.nPos = position_;
  SetScrollInfo(Handle(), SB_VERT, &info, TRUE);
}

// Moves the page: the child windows move with the scrolled pixels, and their
// positions follow.
void TScrollBox::SetVertPosition(int position) {
  position = std::clamp(position, 0, MaxPosition());
  const int delta = position - position_;
  if (delta == 0) return;
  position_ = position;
  // The children move up by delta so that their positions stay in client coordinates.
  for (TControl* child : Controls()) child->ShiftBy(0, -delta);
  if (HandleAllocated()) {
    ScrollWindowEx(Handle(), 0, -delta, nullptr, nullptr, nullptr, nullptr,
                   SW_SCROLLCHILDREN | SW_INVALIDATE | SW_ERASE);
    UpdateScrollBar();
  }
}

void TScrollBox::Scroll(int request, int trackPosition) {
  const int page = static_cast<int>(ClientRect().bottom);
  switch (request) {
    case SB_LINEUP: SetVertPosition(position_ - kLineStep); break;
    case SB_LINEDOWN: SetVertPosition(position_ + kLineStep); break;
    case SB_PAGEUP: SetVertPosition(position_ - page); break;
    case SB_PAGEDOWN: SetVertPosition(position_ + page); break;
    case SB_THUMBTRACK:
    case SB_THUMBPOSITION: SetVertPosition(trackPosition); break;
    case SB_TOP: SetVertPosition(0); break;
    case SB_BOTTOM: SetVertPosition(MaxPosition()); break;
    default: break;
  }
}

bool TScrollBox::MouseWheel(int delta) {
  if (!Visible()) return false;
  // One notch of 120 moves the page 120*6*8/120 = 48 pixels toward the top.
  SetVertPosition(position_ - delta * kWheelLines * kLineStep / WHEEL_DELTA);
  return true;
}

LRESULT TScrollBox::WndProc(UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == WM_VSCROLL) {
    SCROLLINFO info = {};
    info.cbSize = sizeof info;
    info.fMask = SIF_TRACKPOS;
    // The track position is read from the bar because the position carried in wParam holds only 16
    // bits.
    GetScrollInfo(Handle(), SB_VERT, &info);
    Scroll(LOWORD(wParam), info.nTrackPos);
    return 0;
  }
  return TWinControl::WndProc(message, wParam, lParam);
}

}  // namespace corvane
