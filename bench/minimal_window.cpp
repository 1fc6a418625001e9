// The yardstick of the start-up and idle benchmarks: the least a Win32 program
// with one window does. One frameless 554 x 414 window (the size and kind of
// Corvane's skinned main window), painted with its class brush, and a plain
// message loop. Started with "/timer", it also takes a timer message every
// 500 ms, as Corvane's refresh does, and does nothing with it.
#include <windows.h>

#include <cstring>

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
  WNDCLASSA windowClass = {};
  windowClass.lpfnWndProc = WindowProcedure;
  windowClass.hInstance = instance;
  windowClass.hCursor = LoadCursor(nullptr, IDC_ARROW);
  windowClass.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_BTNFACE + 1);
  windowClass.lpszClassName = "MinimalWindow";
  if (!RegisterClassA(&windowClass)) return 1;
  HWND window = CreateWindowExA(0, "MinimalWindow", "Minimal", WS_POPUP, CW_USEDEFAULT,
                                CW_USEDEFAULT, 554, 414, nullptr, nullptr, instance, nullptr);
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
