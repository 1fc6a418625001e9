#pragma once
// A scrolling container: its children form a page taller than the box, and
// the vertical scroll bar (or the mouse wheel) moves them.

#include "framework/WinControl.h"

namespace corvane {

class TScrollBox : public TWinControl {
 public:
  explicit TScrollBox(TComponent* owner);

  TBorderStyle BorderStyle() const { return borderStyle_; }
  void SetBorderStyle(TBorderStyle borderStyle) { borderStyle_ = borderStyle; }
  bool Ctl3D() const { return ctl3D_; }
  void SetCtl3D(bool ctl3D) { ctl3D_ = ctl3D; }
  bool HorzScrollBarVisible() const { return horzVisible_; }
  void SetHorzScrollBarVisible(bool visible) { horzVisible_ = visible; }

  // The height of the page: the lowest bottom edge of the children.
  int VertRange() const;
  int VertPosition() const { return position_; }
  void SetVertPosition(int position);
  int VertIncrement() const { return kLineStep; }

  bool MouseWheel(int delta) override;
  void Loaded() override;

 protected:
  void CreateParams(TCreateParams& params) override;
  void CreateWnd() override;
  LRESULT WndProc(UINT message, WPARAM wParam, LPARAM lParam) override;
  void BoundsChanged() override { UpdateScrollBar(); }
  void VisibleChanged() override;

 private:
  static constexpr int kLineStep = 8;
  static constexpr int kWheelLines = 6;

  void UpdateScrollBar();
  void Scroll(int request, int trackPosition);
  int MaxPosition() const;

  TBorderStyle borderStyle_ = TBorderStyle::bsSingle;
  bool ctl3D_ = true;
  bool horzVisible_ = true;
  int position_ = 0;
};

}  // namespace corvane
