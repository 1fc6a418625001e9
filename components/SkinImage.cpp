#include "components/SkinImage.h"

#include <vector>

#include "components/BitmapRegion.h"
#include "framework/Application.h"

namespace corvane {
namespace {

// SC_MOVE plus 1: the system's move loop, led by the mouse.
constexpr WPARAM kMoveByMouse = 61457;

// The bits that say whether the window shows and takes input, not how it looks.
constexpr LONG kStateStyles = WS_VISIBLE | WS_DISABLED;

}  // namespace

TSkinImage::TSkinImage(TComponent* owner) : TImage(owner) {
  SetPictureChangeHandler([this] { HandlePictureChange(); });
}

void TSkinImage::Loaded() {
  TImage::Loaded();
  parentForm_ = GetParentForm(this);
  hasParentForm_ = parentForm_ != nullptr;
  HandlePictureChange();
}

void TSkinImage::HandlePictureChange() {
  if (AutoSize()) SetBounds(Left(), Top(), Picture().Width(), Picture().Height());
  UpdateOpacity();
  if (Designing() || autoRender_ == TAutoRender::arNone) return;
  if (autoRender_ == TAutoRender::arColor) {
    ApplyFormRegion();
    return;
  }
  const PickPoint point = PickedPixel(autoRender_, Width(), Height());
  PickTransparentColor(point.x, point.y);
}

void TSkinImage::PickTransparentColor(int x, int y) {
  if (Picture().IsBitmap()) transparentColor_ = Picture().Bitmap().Canvas().Pixel(x, y);
  ApplyFormRegion();
}

void TSkinImage::ApplyFormRegion() {
  if (Designing() || !hasParentForm_) return;
  // Building is the one step that can fail; it goes first, so that a failure
  // leaves the form as it was.
  TOwnedRegion region = BuildRegion();
  StripFormFrame();
  MoveControlsToImageOrigin();
  if (!Picture().IsBitmap()) {
    const RECT bounds = BoundsRect();
    region.Reset(CreateRectRgnIndirect(&bounds));
  }
  if (solidControls_) AddControlRectangles(region);
  TOwnedRegion empty(CreateRectRgn(0, 0, 0, 0));
  SetWindowRegion(parentForm_->Handle(), empty, true);
  SetWindowRegion(parentForm_->Handle(), region, true);
  parentForm_->SetBounds(parentForm_->Left(), parentForm_->Top(), Width(), Height());
}

TOwnedRegion TSkinImage::BuildRegion() {
  if (!Picture().IsBitmap()) return {};
  return BuildBitmapRegion(&Picture().Bitmap(), transparentColor_, tolerance_);
}

// Style 0: no caption, border or any other style bit. Whether the window
// shows and takes input is its state, kept as it is.
void TSkinImage::StripFormFrame() {
  HWND form = parentForm_->Handle();
  SetWindowLongA(form, GWL_STYLE, GetWindowLongA(form, GWL_STYLE) & kStateStyles);
}

void TSkinImage::MoveControlsToImageOrigin() {
  const int dx = Left();
  const int dy = Top();
  if (dx == 0 && dy == 0) return;
  for (TControl* control : std::vector<TControl*>(parentForm_->Controls())) {
    control->SetBounds(control->Left() - dx, control->Top() - dy, control->Width(),
                       control->Height());
  }
}

void TSkinImage::AddControlRectangles(TOwnedRegion& region) {
  for (TControl* control : parentForm_->Controls()) {
    if (control == this) continue;
    const RECT bounds = control->BoundsRect();
    const TOwnedRegion rectangle(CreateRectRgnIndirect(&bounds));
    CombineRgn(region.Get(), region.Get(), rectangle.Get(), RGN_OR);
  }
}

void TSkinImage::HandleButtonDown(TMouseButton button, TShiftState shift, int x, int y,
                                  bool doubleClick) {
  if (button == TMouseButton::mbLeft && moveForm_ && hasParentForm_) {
    ReleaseCapture();
    SendMessageA(parentForm_->Handle(), WM_SYSCOMMAND, kMoveByMouse, 0);
    return;
  }
  TImage::HandleButtonDown(button, shift, x, y, doubleClick);
}

}  // namespace corvane
