#pragma once
// The plain hint window: a bordered pop-up with the hint text on the hint colour.

#include <string>

#include "framework/Application.h"
#include "framework/WinControl.h"

namespace corvane {

class THintWindow : public TWinControl {
 public:
  explicit THintWindow(TComponent* owner);
  ~THintWindow() override;

  // The size the text needs when wrapped at maxWidth.
  virtual RECT CalcHintRect(int maxWidth, const std::string& text);
  // Shows the text in rect (screen coordinates), topmost, without taking the focus.
  virtual void ActivateHint(RECT rect, const std::string& text);
  // Takes the hint off the screen.
  void ReleaseHandle();

 protected:
  void CreateParams(TCreateParams& params) override;
  // The mouse goes through to what lies under the hint, so that a hint over
  // the cursor never counts as the mouse leaving its control.
  LRESULT WndProc(UINT message, WPARAM wParam, LPARAM lParam) override;
  void PaintWindow(TCanvas& canvas) override;
  void TextChanged() override {}
};

// Names a hint window class for the application: HintWindowClassOf<THintWindow>()
// is the plain one.
template <class Window>
THintWindowClass HintWindowClassOf() {
  return [](TComponent* owner) -> THintWindow* { return new Window(owner); };
}

}  // namespace corvane
