#pragma once
// Owners of windows and window classes that no control holds: each destroys
// or unregisters what it holds at the end of its life, on every path.

#include <windows.h>

#include <string>

#include "framework/GdiOwners.h"

namespace corvane {

namespace release {
inline void Window(HWND window) { DestroyWindow(window); }
}  // namespace release

// Owns one window and destroys it.
using TOwnedWindow = TOwnedHandle<HWND, release::Window, live_count::Window>;

// A window class of the module, registered by its owner and unregistered at
// the end of the owner's life. A class that the system refused (one of that
// name exists already) is left to whoever registered it.
class TWindowClass {
 public:
  TWindowClass() = default;
  ~TWindowClass();
  TWindowClass(const TWindowClass&) = delete;
  TWindowClass& operator=(const TWindowClass&) = delete;

  // Registers the class once; the name and module are taken from windowClass.
  void Register(const WNDCLASSA& windowClass);
  bool Registered() const { return registered_; }

 private:
  std::string name_;
  HINSTANCE module_ = nullptr;
  bool registered_ = false;
};

}  // namespace corvane
