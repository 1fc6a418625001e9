// Destroying windows and unregistering window classes for their owners.
#include "framework/WindowOwners.h"

#include "framework/GdiOwners.h"

namespace corvane {

void TOwnedWindow::Reset(HWND window) {
  if (window_) {
    DestroyWindow(window_);
    live_count::Window(-1);
  }
  window_ = window;
  if (window_) live_count::Window(+1);
}

TWindowClass::~TWindowClass() {
  if (registered_) UnregisterClassA(name_.c_str(), module_);
}

void TWindowClass::Register(const WNDCLASSA& windowClass) {
  if (registered_) return;
  registered_ = RegisterClassA(&windowClass) != 0;
  if (!registered_) return;
  name_ = windowClass.lpszClassName;
  module_ = windowClass.hInstance;
}

}  // namespace corvane
