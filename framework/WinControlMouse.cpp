// The mouse over a windowed control: its messages routed to the graphic child
// under it or holding the capture, and the pointer shown over it.
#include "framework/WinControl.h"

#include <windowsx.h>

#include "framework/Screen.h"

namespace corvane {
namespace {

bool IsMouseButtonMessage(UINT message) {
  switch (message) {
    case WM_MOUSEMOVE:
    case WM_LBUTTONDOWN: case WM_LBUTTONUP: case WM_LBUTTONDBLCLK:
    case WM_RBUTTONDOWN: case WM_RBUTTONUP: case WM_RBUTTONDBLCLK:
    case WM_MBUTTONDOWN: case WM_MBUTTONUP: case WM_MBUTTONDBLCLK:
      return true;
    default:
      return false;
  }
}

}  // namespace

TShiftState ShiftStateFromKeys(WPARAM keys) {
  TShiftState shift = 0;
  if (keys & MK_SHIFT) shift |= ssShift;
  if (keys & MK_CONTROL) shift |= ssCtrl;
  if (keys & MK_LBUTTON) shift |= ssLeft;
  if (keys & MK_RBUTTON) shift |= ssRight;
  if (keys & MK_MBUTTON) shift |= ssMiddle;
  if (GetKeyState(VK_MENU) < 0) shift |= ssAlt;
  return shift;
}

TControl* TWinControl::ControlAtPos(POINT point, bool allowDisabled) const {
  for (auto it = controls_.rbegin(); it != controls_.rend(); ++it) {
    TControl* control = *it;
    if (control->IsWindowed() || !control->Visible()) continue;
    if (!control->Enabled() && !allowDisabled) continue;
    const RECT bounds = control->BoundsRect();
    if (PtInRect(&bounds, point)) return control;
  }
  return nullptr;
}

void TWinControl::DispatchMouse(TControl* target, UINT message, WPARAM wParam, POINT point) {
  if (target != this) {
    point.x -= target->Left();
    point.y -= target->Top();
  }
  const TShiftState shift = ShiftStateFromKeys(wParam);
  switch (message) {
    case WM_MOUSEMOVE: target->HandleMouseMove(shift, point.x, point.y); break;
    case WM_LBUTTONDOWN: target->HandleButtonDown(TMouseButton::mbLeft, shift, point.x, point.y, false); break;
    case WM_LBUTTONDBLCLK: target->HandleButtonDown(TMouseButton::mbLeft, shift, point.x, point.y, true); break;
    case WM_RBUTTONDOWN: target->HandleButtonDown(TMouseButton::mbRight, shift, point.x, point.y, false); break;
    case WM_RBUTTONDBLCLK: target->HandleButtonDown(TMouseButton::mbRight, shift, point.x, point.y, true); break;
    case WM_MBUTTONDOWN: target->HandleButtonDown(TMouseButton::mbMiddle, shift, point.x, point.y, false); break;
    case WM_MBUTTONDBLCLK: target->HandleButtonDown(TMouseButton::mbMiddle, shift, point.x, point.y, true); break;
    case WM_LBUTTONUP: target->HandleButtonUp(TMouseButton::mbLeft, shift, point.x, point.y); break;
    case WM_RBUTTONUP: target->HandleButtonUp(TMouseButton::mbRight, shift, point.x, point.y); break;
    case WM_MBUTTONUP: target->HandleButtonUp(TMouseButton::mbMiddle, shift, point.x, point.y); break;
    default: break;
  }
}

// The control that holds the capture gets the mouse; otherwise the graphic
// child under it, or this control itself.
void TWinControl::RouteMouse(UINT message, WPARAM wParam, LPARAM lParam) {
  const POINT point = {GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)};
  TControl* target = this;
  TControl* capture = GetCaptureControl();
  if (capture && capture != this) {
    if (capture->Parent() == this && !capture->IsWindowed()) target = capture;
  } else if (!capture) {
    if (TControl* child = ControlAtPos(point, false)) target = child;
  }
  DispatchMouse(target, message, wParam, point);
}

// The graphic child under the mouse sets the pointer, else this control; a
// control left at crDefault passes the choice on.
bool TWinControl::ShowControlCursor() {
  POINT point;
  if (!GetCursorPos(&point)) return false;
  TCursor cursor = crDefault;
  if (TControl* child = ControlAtPos(ScreenToClient(point), false)) cursor = child->Cursor();
  if (cursor == crDefault) cursor = Cursor();
  if (cursor == crDefault) return false;
  ::SetCursor(Screen().Cursor(cursor));
  return true;
}

// The mouse messages the control handles itself; false leaves the message to
// the default handling.
bool TWinControl::MouseMessage(UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result) {
  if (!IsSystemControl() && IsMouseButtonMessage(message)) {
    RouteMouse(message, wParam, lParam);
    result = 0;
    return true;
  }
  if (message == WM_SETCURSOR && reinterpret_cast<HWND>(wParam) == window_ &&
      LOWORD(lParam) == HTCLIENT && ShowControlCursor()) {
    result = TRUE;
    return true;
  }
  if (message == WM_CAPTURECHANGED && reinterpret_cast<HWND>(lParam) != window_) {
    TControl* capture = GetCaptureControl();
    if (capture == this || (capture && capture->Parent() == this)) ClearCaptureControl(capture);
  }
  return false;
}

}  // namespace corvane
