// The yardstick of the idle benchmark: the least a program does that keeps the
// same two promises as Corvane's idle main window. One frameless 554 x 414
// window like the minimal window program's; every 500 ms a timer reads the
// memory status and rewrites two lines of text from it (a line is repainted
// when its text changed, as a label does); and each time its message queue
// runs empty, it reads the keyboard's state, as a watcher of the lock keys must.
#include <windows.h>

#include <cstdio>
#include <cstring>

#include "bench/yardstick_window.h"

namespace {

constexpr UINT_PTR kTimer = 1;
constexpr UINT kTimerInterval = 500;
constexpr int kLineCount = 2;
constexpr int kLineLength = 64;
constexpr int kLineHeight = 20;
constexpr RECT kTextArea = {8, 8, 546, 8 + kLineCount * kLineHeight};

char g_lines[kLineCount][kLineLength] = {};

RECT LineRect(int line) {
  return {kTextArea.left, kTextArea.top + line * kLineHeight, kTextArea.right,
          kTextArea.top + (line + 1) * kLineHeight};
}

// Rewrites the lines from the memory status; with a window, has each line
// whose text changed repainted.
void ReadMemoryStatus(HWND window) {
  MEMORYSTATUSEX status = {};
  status.dwLength = sizeof(status);
  GlobalMemoryStatusEx(&status);
  char lines[kLineCount][kLineLength];
  std::snprintf(lines[0], kLineLength, "Memory in use: %lu%%", status.dwMemoryLoad);
  std::snprintf(lines[1], kLineLength, "Free: %llu KB of %llu KB", status.ullAvailPhys / 1024,
                status.ullTotalPhys / 1024);
  for (int line = 0; line < kLineCount; ++line) {
    if (std::strcmp(lines[line], g_lines[line]) == 0) continue;
    std::strcpy(g_lines[line], lines[line]);
    if (!window) continue;
    const RECT rect = LineRect(line);
    InvalidateRect(window, &rect, TRUE);
  }
}

void PaintLines(HWND window) {
  PAINTSTRUCT paint;
  HDC dc = BeginPaint(window, &paint);
  SetBkMode(dc, TRANSPARENT);
  for (int line = 0; line < kLineCount; ++line) {
    TextOutA(dc, kTextArea.left, kTextArea.top + line * kLineHeight, g_lines[line],
             static_cast<int>(std::strlen(g_lines[line])));
  }
  EndPaint(window, &paint);
}

LRESULT CALLBACK WindowProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_TIMER:
      ReadMemoryStatus(window);
      return 0;
    case WM_PAINT:
      PaintLines(window);
      return 0;
    case WM_DESTROY:
      PostQuitMessage(0);
      return 0;
    default:
      return DefWindowProcA(window, message, wParam, lParam);
  }
}

}  // namespace

int WINAPI WinMain(HINSTANCE instance, HINSTANCE, LPSTR, int showCommand) {
  HWND window =
      corvane::CreateYardstickWindow(instance, WindowProcedure, "IdleYardstick", "Idle yardstick");
  if (!window) return 1;
  ReadMemoryStatus(nullptr);
  SetTimer(window, kTimer, kTimerInterval, nullptr);
  ShowWindow(window, showCommand);
  UpdateWindow(window);
  BYTE keyboard[256];
  for (;;) {
    MSG message;
    while (PeekMessageA(&message, nullptr, 0, 0, PM_REMOVE)) {
      if (message.message == WM_QUIT) return 0;
      TranslateMessage(&message);
      DispatchMessageA(&message);
    }
    GetKeyboardState(keyboard);  // the queue ran empty: where the lock keys stand now
    WaitMessage();
  }
}
