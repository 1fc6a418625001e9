#pragma once
// TSkinImage: an image that gives its form the outline of its picture. Pixels
// within Tolerance of the key colour become holes in the window; the form
// loses its frame, its controls move so that the image sits at the form's
// origin, and the form takes the image's size. With MoveForm on, the image
// drags the whole window.

#include <cstdint>

#include "components/skin_auto_render.h"
#include "framework/Form.h"
#include "framework/GdiOwners.h"
#include "framework/Image.h"

namespace corvane {

class TSkinImage : public TImage {
 public:
  explicit TSkinImage(TComponent* owner);

  // Setting any of these only stores it: the region follows at the next
  // picture change or load.
  TColor TransparentColor() const { return transparentColor_; }
  void SetTransparentColor(TColor color) { transparentColor_ = color; }
  int32_t Tolerance() const { return tolerance_; }
  void SetTolerance(int32_t tolerance) { tolerance_ = tolerance; }
  bool MoveForm() const { return moveForm_; }
  void SetMoveForm(bool moveForm) { moveForm_ = moveForm; }
  bool SolidControls() const { return solidControls_; }
  void SetSolidControls(bool solidControls) { solidControls_ = solidControls; }
  TAutoRender AutoRender() const { return autoRender_; }
  void SetAutoRender(TAutoRender autoRender) { autoRender_ = autoRender; }

  // Finds the form, then builds as after a picture change.
  void Loaded() override;
  // The picture's change notification, in place of the image's own.
  void HandlePictureChange();
  // Takes the key colour from a pixel of the bitmap, then applies the region.
  void PickTransparentColor(int x, int y);
  // Strips the form's frame, moves its controls, gives it the region and the image's size.
  void ApplyFormRegion();

  void HandleButtonDown(TMouseButton button, TShiftState shift, int x, int y,
                        bool doubleClick) override;

 private:
  TOwnedRegion BuildRegion();
  void StripFormFrame();
  void MoveControlsToImageOrigin();
  void AddControlRectangles(TOwnedRegion& region);

  TColor transparentColor_ = 0;
  int32_t tolerance_ = 0;
  bool moveForm_ = false;
  bool solidControls_ = false;
  TAutoRender autoRender_ = TAutoRender::arNone;
  TForm* parentForm_ = nullptr;  // not owned; found when loading ends
  bool hasParentForm_ = false;
};

}  // namespace corvane
