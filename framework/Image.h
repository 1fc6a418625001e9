#pragma once
// An image: a graphic control that paints its picture.

#include "framework/Bitmap.h"
#include "framework/Control.h"

namespace corvane {

class TImage : public TGraphicControl {
 public:
  explicit TImage(TComponent* owner);

  TPicture& Picture() { return picture_; }
  bool AutoSize() const { return autoSize_; }
  void SetAutoSize(bool autoSize);
  bool Stretch() const { return stretch_; }
  void SetStretch(bool stretch);
  bool Center() const { return center_; }
  void SetCenter(bool center);
  // The picture's transparent colour falls away where it is drawn.
  bool Transparent() const { return transparent_; }
  void SetTransparent(bool transparent);
  bool IncrementalDisplay() const { return incrementalDisplay_; }
  void SetIncrementalDisplay(bool incremental) { incrementalDisplay_ = incremental; }

 protected:
  // The image's own update after a picture or setting change: size, opacity, repaint.
  // The setters call it; it is also the picture's change notification unless a
  // descendant installs another one.
  void PictureChanged();
  void SetPictureChangeHandler(std::function<void()> handler);
  // Whether the image paints all of its rectangle, so that its parent need not
  // paint the background under it: it follows the picture, the settings and the
  // bounds. A descendant with a change notification of its own calls it there.
  void UpdateOpacity();
  void BoundsChanged() override;
  void Paint() override;
  RECT DestRect() const;

 private:
  TPicture picture_;
  bool autoSize_ = false;
  bool stretch_ = false;
  bool center_ = false;
  bool transparent_ = false;
  bool incrementalDisplay_ = false;
};

}  // namespace corvane
