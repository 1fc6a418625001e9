#pragma once
// The window of the yardstick programs: one frameless 554 x 414 window (the
// size and kind of Corvane's skinned main window), painted with its class
// brush, of a class registered for it.

#include <windows.h>

namespace corvane {

// The window, not shown yet; nullptr when the class or the window cannot be made.
inline HWND CreateYardstickWindow(HINSTANCE instance, WNDPROC procedure, const char* className,
                                  const char* title) {
  WNDCLASSA windowClass = {};
  windowClass.lpfnWndProc = procedure;
  windowClass.hInstance = instance;
  windowClass.hCursor = LoadCursor(nullptr, IDC_ARROW);
  windowClass.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_BTNFACE + 1);
  windowClass.lpszClassName = className;
  if (!RegisterClassA(&windowClass)) return nullptr;
  return CreateWindowExA(0, className, title, WS_POPUP, CW_USEDEFAULT, CW_USEDEFAULT, 554, 414,
                         nullptr, nullptr, instance, nullptr);
}

}  // namespace corvane
