/*
 * Controls keep bounds, visibility, colour, font and hint state, and can take colour, font and
 * hint state over from their parent. A single global pointer records which control holds the mouse
 * capture. A left press and release inside the control becomes a click. A windowless control
 * paints through a canvas that either takes its parent's window context with GetDC, moved and
 * clipped to the control, or borrows a context during the parent's paint. Canvases holding a GetDC
 * context are listed globally so that FreeAllContexts can release them together.
 */
#include "framework/Control.h"

#include <algorithm>
#include <vector>

#include "framework/Application.h"
#include "framework/WinControl.h"

namespace corvane {
namespace {

// Cleared by the control's destructor and by ClearCaptureControl, so it never outlives its
// control.
TControl* g_captureControl = nullptr;  // not owned
// Filled by CreateHandle and emptied entry by entry by FreeContext.
std::vector<TControlCanvas*> g_canvasesWithContext;

}  // namespace

TControl* GetCaptureControl() { return g_captureControl; }

void ClearCaptureControl(TControl* control) {
  if (g_captureControl == control) g_captureControl = nullptr;
}

// ---- TControl

TControl::TControl(TComponent* owner) : TComponent(owner) {
  // A font change made directly stops the control following its parent's font; ParentFontChanged
  // sets the flag so that its own copy does not.
  font_.OnChange = [this] {
    if (!settingParentFont_) parentFont_ = false;
    FontChanged();
  };
}

TControl::~TControl() {
  if (g_captureControl == this) {
    g_captureControl = nullptr;
    ReleaseCapture();
  }
  // Notified before the parent link is cut, while the control is still whole.
  if (Application) Application->ControlDestroyed(this);
  if (parent_) parent_->RemoveControl(this);
}

void TControl::SetParent(TWinControl* parent) {
  if (parent == parent_) return;
  if (parent_) parent_->RemoveControl(this);
  parent_ = parent;
  if (parent_) {
    // A new parent's colour and font are taken over at once if the control follows them.
    parent_->InsertControl(this);
    ParentColorChanged();
    ParentFontChanged();
  }
}

void TControl::SetBounds(int left, int top, int width, int height) {
  if (left == left_ && top == top_ && width == width_ && height == height_) return;
  // Invalidating before and after the change repaints both areas; for example, moving a control of
  // width 20 from left 10 to left 50 repaints 10..30 and 50..70.
  const bool paintable = visible_ && ParentWindowShowing();
  if (paintable) Invalidate();
  left_ = left;
  top_ = top;
  width_ = width;
  height_ = height;
  BoundsChanged();
  if (paintable) Invalidate();
}

// Nothing is invalidated here because the pixels were already moved on screen.
void TControl::ShiftBy(int dx, int dy) {
  left_ += dx;
  top_ += dy;
  BoundsChanged();
}

void TControl::SetVisible(bool visible) {
  if (visible == visible_) return;
  visible_ = visible;
  VisibleChanged();
}

void TControl::VisibleChanged() {
  // Erases the control's rectangle in the parent for both showing and hiding, so a hidden
  // control's old area is repainted too.
  if (!ParentWindowShowing()) return;
  const RECT bounds = BoundsRect();
  InvalidateRect(parent_->Handle(), &bounds, TRUE);
}

bool TControl::ParentWindowShowing() const {
  return parent_ && parent_->HandleAllocated() && parent_->Showing();
}

bool TControl::Showing() const {
  if (!visible_) return false;
  return parent_ ? parent_->Showing() : true;
}

void TControl::SetEnabled(bool enabled) {
  if (enabled == enabled_) return;
  enabled_ = enabled;
  EnabledChanged();
}

void TControl::SetColor(TColor color) {
  // Clears the following of the parent even when the colour is unchanged.
  parentColor_ = false;
  if (color == color_) return;
  color_ = color;
  ColorChanged();
}

void TControl::SetParentColor(bool parentColor) {
  parentColor_ = parentColor;
  if (parentColor) ParentColorChanged();
}

void TControl::ParentColorChanged() {
  // Nothing happens unless the control follows its parent and the colour really differs.
  if (!parentColor_ || !parent_ || parent_->Color() == color_) return;
  color_ = parent_->Color();
  ColorChanged();
}

void TControl::SetParentFont(bool parentFont) {
  parentFont_ = parentFont;
  if (parentFont) ParentFontChanged();
}

void TControl::ParentFontChanged() {
  // Assign raises the font's OnChange, so the flag keeps parentFont_ set through the copy.
  if (!parentFont_ || !parent_) return;
  settingParentFont_ = true;
  font_.Assign(parent_->Font());
  settingParentFont_ = false;
}

void TControl::SetCaption(const std::string& caption) {
  if (caption == caption_) return;
  caption_ = caption;
  TextChanged();
}

void TControl::SetShowHint(bool showHint) {
  showHint_ = showHint;
  // An explicit value stops ShowHint from following the parent.
  parentShowHint_ = false;
}

void TControl::SetParentShowHint(bool parentShowHint) { parentShowHint_ = parentShowHint; }

bool TControl::ShowHint() const {
  // Recurses up the parents until one no longer follows its own parent.
  if (parentShowHint_ && parent_) return parent_->ShowHint();
  return showHint_;
}

void TControl::SetCursor(TCursor cursor) {
  if (cursor == cursor_) return;
  cursor_ = cursor;
  // Under the mouse already: the window there shows the new pointer at once.
  POINT point;
  // Only a control under the pointer needs it; WM_SETCURSOR with HTCLIENT makes the window there
  // set the pointer at once.
  if (!GetCursorPos(&point) || FindControlAtScreenPoint(point) != this) return;
  HWND window = WindowFromPoint(point);
  SendMessageA(window, WM_SETCURSOR, reinterpret_cast<WPARAM>(window),
               MAKELPARAM(HTCLIENT, WM_MOUSEMOVE));
}

void TControl::Invalidate() {
  if (!ParentWindowShowing()) return;
  const RECT bounds = BoundsRect();
  // Opaque controls skip erasing the background because they cover their whole rectangle.
  InvalidateRect(parent_->Handle(), &bounds, (controlStyle_ & csOpaque) ? FALSE : TRUE);
}

void TControl::Repaint() { Invalidate(); }

POINT TControl::ClientToScreen(POINT point) const {
  if (!parent_) return point;
  // Adds the offset in the parent, then converts upward; for example, (5, 5) in a control at (10,
  // 20) becomes (15, 25) in the parent.
  return parent_->ClientToScreen({point.x + left_, point.y + top_});
}

POINT TControl::ScreenToClient(POINT point) const {
  if (!parent_) return point;
  const POINT inParent = parent_->ScreenToClient(point);
  return {inParent.x - left_, inParent.y - top_};
}

bool TControl::MouseCapture() const { return g_captureControl == this; }

void TControl::SetMouseCapture(bool capture) {
  if (capture == MouseCapture()) return;
  if (capture) {
    g_captureControl = this;
    // A windowless control has no window handle, so the capture is set on its parent's window.
    TWinControl* host = IsWindowed() ? static_cast<TWinControl*>(this) : parent_;
    if (host) SetCapture(host->Handle());
  } else {
    g_captureControl = nullptr;
    ReleaseCapture();
  }
}

void TControl::HandleButtonDown(TMouseButton button, TShiftState shift, int x, int y,
                                bool doubleClick) {
  if (Application) Application->CancelHint();
  if (button == TMouseButton::mbLeft) {
    if (controlStyle_ & csCaptureMouse) SetMouseCapture(true);
    // Click tracking starts only on a left press; HandleButtonUp checks it.
    if (controlStyle_ & csClickEvents) clicked_ = true;
    if (doubleClick) DblClick();
  }
  // A double click also reaches MouseDown, with ssDouble added to the shift state.
  MouseDown(button, doubleClick ? static_cast<TShiftState>(shift | ssDouble) : shift, x, y);
}

void TControl::HandleButtonUp(TMouseButton button, TShiftState shift, int x, int y) {
  if (button == TMouseButton::mbLeft) {
    if (controlStyle_ & csCaptureMouse) SetMouseCapture(false);
    if (clicked_) {
      clicked_ = false;
      // Releasing outside the client area, for example at x = -3, ends tracking without a click.
      const RECT client = ClientRect();
      const POINT point = {x, y};
      if (PtInRect(&client, point)) Click();
    }
  }
  MouseUp(button, shift, x, y);
}

void TControl::HandleMouseMove(TShiftState shift, int x, int y) { MouseMove(shift, x, y); }

void TControl::MouseDown(TMouseButton button, TShiftState shift, int x, int y) {
  if (OnMouseDown) OnMouseDown(this, button, shift, x, y);
}

void TControl::MouseMove(TShiftState shift, int x, int y) {
  if (OnMouseMove) OnMouseMove(this, shift, x, y);
}

void TControl::MouseUp(TMouseButton button, TShiftState shift, int x, int y) {
  if (OnMouseUp) OnMouseUp(this, button, shift, x, y);
}

void TControl::MouseEnter() { Raise(OnMouseEnter, this); }

void TControl::MouseLeave() { Raise(OnMouseLeave, this); }

void TControl::Click() { Raise(OnClick, this); }

void TControl::DblClick() { Raise(OnDblClick, this); }

// ---- TControlCanvas

TControlCanvas::~TControlCanvas() { FreeContext(); }

void TControlCanvas::CreateHandle() {
  auto* windowed = dynamic_cast<TWinControl*>(&control_);
  if (windowed) {
    ownDC_ = std::make_unique<TWindowDC>(windowed->Handle());
  } else {
    TWinControl* parent = control_.Parent();
    // Without a parent window there is no context, and the canvas stays without a handle.
    if (!parent || !parent->HandleAllocated()) return;
    ownDC_ = std::make_unique<TWindowDC>(parent->Handle());
    // Moves the origin to the control's top-left and clips drawing to its width by height.
    SetViewportOrgEx(ownDC_->Get(), control_.Left(), control_.Top(), nullptr);
    IntersectClipRect(ownDC_->Get(), 0, 0, control_.Width(), control_.Height());
  }
  g_canvasesWithContext.push_back(this);
  SetHandle(ownDC_->Get());
}

void TControlCanvas::FreeContext() {
  if (!ownDC_) return;
  // The canvas lets go of the handle before the context it refers to is released.
  SetHandle(nullptr);
  ownDC_.reset();
  g_canvasesWithContext.erase(
      std::remove(g_canvasesWithContext.begin(), g_canvasesWithContext.end(), this),
      g_canvasesWithContext.end());
}

void TControlCanvas::Borrow(HDC dc) {
  // An owned context is released first, so only the borrowed one remains in use.
  FreeContext();
  borrowed_ = true;
  SetHandle(dc);
}

void TControlCanvas::EndBorrow() {
  if (!borrowed_) return;
  // The borrowed context belongs to the caller, so it is only detached, never released.
  SetHandle(nullptr);
  borrowed_ = false;
}

void TControlCanvas::FreeAllContexts() {
  // Copied because each FreeContext erases its canvas from the global list.
  const std::vector<TControlCanvas*> canvases = g_canvasesWithContext;
  for (TControlCanvas* canvas : canvases) canvas->FreeContext();
}

// ---- TGraphicControl

TGraphicControl::TGraphicControl(TComponent* owner) : TControl(owner), canvas_(*this) {}

TGraphicControl::~TGraphicControl() {
  // The context is released first; the invalidation then has the parent repaint the area the
  // control covered.
  canvas_.FreeContext();
  Invalidate();
}

void TGraphicControl::Repaint() {
  TWinControl* parent = Parent();
  if (!Visible() || !ParentWindowShowing()) return;
  if (ControlStyle() & csOpaque) {
    // An opaque control paints at once through the parent's context, clipped to the control's
    // rectangle.
    const TWindowDC dc(parent->Handle());
    IntersectClipRect(dc.Get(), left_, top_, left_ + width_, top_ + height_);
    parent->PaintControls(dc.Get(), this);
  } else {
    Invalidate();
    // Otherwise the area is invalidated and the parent is updated, which paints it now.
    parent->Update();
  }
}

void TGraphicControl::PaintTo(HDC dc) {
  // The borrowed context is let go when the scope ends; the control's font is copied into the
  // canvas before every paint.
  const TControlCanvas::Borrowing borrowing(canvas_, dc);
  canvas_.Font().Assign(Font());
  Paint();
}

}  // namespace corvane
