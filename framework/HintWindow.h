#pragma once
// The plain hint window: a bordered pop-up with the hint text on the hint colour.

#include <string>

#include "framework/WinControl.h"

namespace corvane {

class THintWindow : public TWinControl {
 public:
  explicit THintWindow(TComponent* owner);

  // The size the text needs when wrapped at maxWidth.
  virtual RECT CalcHintRect(int maxWidth, const std::string& text);
  // Shows the text in rect (screen coordinates), topmost, without taking the focus.
  virtual void ActivateHint(RECT rect, const std::string& text);
  // Takes the hint off the screen.
  void ReleaseHandle();

 protected:
  void CreateParams(TCreateParams& params) override;
  void PaintWindow(TCanvas& canvas) override;
  void TextChanged() override {}
};

}  // namespace corvane
