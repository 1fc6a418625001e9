// The yardstick of the start-up benchmark (and of the idle benchmark's second
// line): the least a Win32 program with one window does. One frameless
// 554 x 414 window (the size and kind of Corvane's skinned main window),
// painted with its class brush, and a plain message loop. Started with
// "/timer", it also takes a timer message every 500 ms, as Corvane's refresh
// does, and does nothing with it.
#include <windows.h>

#include <cstring>

#include "bench/yardstick_window.h"

namespace {

constexpr UINT_PTR kTimer = 1;
constexpr UINT kTimerInterval = 500;

LRESULT CALLBACK WindowProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == WM_DESTROY) {
    PostQuitMessage(0);
    return 0;
  }
  return DefWindowProcA(window, message, wParam, lParam);
}

}  // namespace

int WINAPI WinMain(HINSTANCE instance, HINSTANCE, LPSTR commandLine, int showCommand) {
  HWND window = corvane::CreateYardstickWindow(instance, WindowProcedure, "MinimalWindow", "Minimal");
  if (!window) return 1;
  if (commandLine && std::strstr(commandLine, "/timer")) SetTimer(window, kTimer, kTimerInterval, nullptr);
  ShowWindow(window, showCommand);
  UpdateWindow(window);
  MSG message;
  while (GetMessageA(&message, nullptr, 0, 0) > 0) {
    TranslateMessage(&message);
    DispatchMessageA(&message);
  }
  return 0;
}
