/*
 * Paints the picture inside the control. Every setting change and picture change runs
 * PictureChanged, which sizes the control to the picture when auto-size is on, passes the
 * transparent flag to the graphic, works out the opacity again and repaints. DestRect chooses
 * where the picture goes, and Paint draws it there.
 */
#include "framework/Image.h"

namespace corvane {

TImage::TImage(TComponent* owner) : TGraphicControl(owner) {
  SetBounds(0, 0, 105, 105);
  picture_.OnChange = [this] { PictureChanged(); };
}

void TImage::SetPictureChangeHandler(std::function<void()> handler) {
  picture_.OnChange = std::move(handler);
}

void TImage::SetAutoSize(bool autoSize) {
  if (autoSize == autoSize_) return;
  autoSize_ = autoSize;
  PictureChanged();
}

void TImage::SetStretch(bool stretch) {
  if (stretch == stretch_) return;
  stretch_ = stretch;
  PictureChanged();
}

void TImage::SetCenter(bool center) {
  if (center == center_) return;
  center_ = center;
  PictureChanged();
}

void TImage::SetTransparent(bool transparent) {
  if (transparent == transparent_) return;
  transparent_ = transparent;
  PictureChanged();
}

void TImage::PictureChanged() {
  TGraphic* graphic = picture_.Graphic();
  if (autoSize_ && graphic && !graphic->Empty()) {
    SetBounds(Left(), Top(), graphic->Width(), graphic->Height());
  }
  if (graphic) {
    // The handler is put back afterwards, so later changes to the graphic still reach whoever was
    // listening.
    auto previous = graphic->OnChange;
    graphic->OnChange = nullptr;  // no change report for our own setting
    graphic->SetTransparent(transparent_);
    graphic->OnChange = previous;
  }
  UpdateOpacity();
  Invalidate();
}

void TImage::UpdateOpacity() {
  const TGraphic* graphic = picture_.Graphic();
  // Opaque only when every pixel is painted: a 100 by 80 picture in a 105 by 105 image does not
  // qualify unless it is stretched.
  const bool covers = graphic && !graphic->Empty() && !transparent_ &&
                      (stretch_ || (graphic->Width() >= Width() && graphic->Height() >= Height()));
  SetControlStyle(covers ? ControlStyle() | csOpaque : ControlStyle() & ~csOpaque);
}

void TImage::BoundsChanged() {
  TGraphicControl::BoundsChanged();
  UpdateOpacity();
}

RECT TImage::DestRect() const {
  if (stretch_) return ClientRect();
  const int width = picture_.Width();
  const int height = picture_.Height();
  if (center_) {
    // A picture larger than the control gets negative offsets and is cropped evenly: width 105 and
    // picture 45 give left 30.
    const int left = (Width() - width) / 2;
    const int top = (Height() - height) / 2;
    return {left, top, left + width, top + height};
  }
  return {0, 0, width, height};
}

void TImage::Paint() {
  TGraphic* graphic = picture_.Graphic();
  // StretchDraw is used even when the picture is not stretched, because DestRect then has the
  // picture's own size and nothing is scaled.
  if (graphic && !graphic->Empty()) Canvas().StretchDraw(DestRect(), *graphic);
}

}  // namespace corvane
