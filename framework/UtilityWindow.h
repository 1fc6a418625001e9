#pragma once
// The application's hidden window: it carries the program's title and the
// timers of every TTimer, and owns itself and its window class.

#include <windows.h>

#include <map>
#include <string>

#include "framework/WindowOwners.h"

namespace corvane {

class TObject;
class TTimer;

class TUtilityWindow {
 public:
  // A tick that fails is reported as raised by the sender.
  explicit TUtilityWindow(TObject* sender) : sender_(sender) {}
  TUtilityWindow(const TUtilityWindow&) = delete;
  TUtilityWindow& operator=(const TUtilityWindow&) = delete;

  // The window, made when first needed.
  HWND Handle();
  const std::string& Title() const { return title_; }
  // The window takes the title when it is made; it is not made for it.
  void SetTitle(const std::string& title);

  // Starts the timer afresh, stopping it first when it runs.
  void StartTimer(TTimer* timer, UINT milliseconds);
  void StopTimer(TTimer* timer);

 private:
  static LRESULT CALLBACK WndProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
  void TimerMessage(UINT_PTR id);

  TObject* sender_;  // not owned: the application
  std::string title_;
  TWindowClass class_;   // declared before the window, which goes first
  TOwnedWindow window_;
  std::map<UINT_PTR, TTimer*> timers_;  // not owned
  UINT_PTR nextTimerId_ = 1;
};

}  // namespace corvane
