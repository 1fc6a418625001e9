#pragma once
// Owners of windows and window classes that no control holds: each destroys
// or unregisters what it holds at the end of its life, on every path.

#include <windows.h>

#include <string>

namespace corvane {

// Owns one window and destroys it.
class TOwnedWindow {
 public:
  TOwnedWindow() = default;
  ~TOwnedWindow() { Reset(); }
  TOwnedWindow(const TOwnedWindow&) = delete;
  TOwnedWindow& operator=(const TOwnedWindow&) = delete;

  HWND Get() const { return window_; }
  explicit operator bool() const { return window_ != nullptr; }
  // Destroys the window held and takes the new one (nullptr: holds nothing).
  void Reset(HWND window = nullptr);

 private:
  HWND window_ = nullptr;
};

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
