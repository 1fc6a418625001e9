// Asks the running program's windows what a GUI test needs to know:
//   gui_probe clipboard            prints the clipboard's text, byte for byte
//   gui_probe empty-clipboard      empties the clipboard
//   gui_probe point X Y            prints the screen point of the main window's client point
//   gui_probe visible CLASS        prints 1 when a visible top-level window of that class exists
//   gui_probe rect CLASS           prints the window rectangle: left top right bottom
//   gui_probe enabled CLASS        prints 1 when a top-level window of that class takes input
//   gui_probe close CLASS          asks that window to close, as its system menu would
#include <fcntl.h>
#include <io.h>
#include <windows.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

namespace {

constexpr const char kMainWindowClass[] = "TSysForm";

int PrintClipboard() {
  if (!OpenClipboard(nullptr)) return 2;
  HANDLE data = GetClipboardData(CF_TEXT);
  const char* text = data ? static_cast<const char*>(GlobalLock(data)) : nullptr;
  if (text) {
    // Byte for byte: a lone line feed inside a field must not become CR LF.
    _setmode(_fileno(stdout), _O_BINARY);
    std::fwrite(text, 1, std::strlen(text), stdout);
    GlobalUnlock(data);
  }
  CloseClipboard();
  return text ? 0 : 3;
}

int EmptyTheClipboard() {
  if (!OpenClipboard(nullptr)) return 2;
  const bool emptied = EmptyClipboard() != 0;
  CloseClipboard();
  return emptied ? 0 : 3;
}

int PrintScreenPoint(int x, int y) {
  HWND window = FindWindowA(kMainWindowClass, nullptr);
  if (!window) return 2;
  POINT point = {x, y};
  ClientToScreen(window, &point);
  std::printf("%ld %ld\n", point.x, point.y);
  return 0;
}

int PrintVisible(const char* windowClass) {
  HWND window = FindWindowA(windowClass, nullptr);
  std::printf("%d\n", window && IsWindowVisible(window) ? 1 : 0);
  return 0;
}

int PrintRect(const char* windowClass) {
  HWND window = FindWindowA(windowClass, nullptr);
  RECT rect;
  if (!window || !GetWindowRect(window, &rect)) return 2;
  std::printf("%ld %ld %ld %ld\n", rect.left, rect.top, rect.right, rect.bottom);
  return 0;
}

int PrintEnabled(const char* windowClass) {
  HWND window = FindWindowA(windowClass, nullptr);
  std::printf("%d\n", window && IsWindowEnabled(window) ? 1 : 0);
  return 0;
}

int Close(const char* windowClass) {
  HWND window = FindWindowA(windowClass, nullptr);
  return window && PostMessageA(window, WM_CLOSE, 0, 0) ? 0 : 2;
}

}  // namespace

int main(int argc, char** argv) {
  const std::string command = argc > 1 ? argv[1] : "";
  if (command == "clipboard") return PrintClipboard();
  if (command == "empty-clipboard") return EmptyTheClipboard();
  if (command == "point" && argc == 4) return PrintScreenPoint(std::atoi(argv[2]), std::atoi(argv[3]));
  if (command == "visible" && argc == 3) return PrintVisible(argv[2]);
  if (command == "rect" && argc == 3) return PrintRect(argv[2]);
  if (command == "enabled" && argc == 3) return PrintEnabled(argv[2]);
  if (command == "close" && argc == 3) return Close(argv[2]);
  std::fprintf(stderr,
               "usage: gui_probe clipboard | empty-clipboard | point X Y | visible CLASS | rect CLASS"
               " | enabled CLASS | close CLASS\n");
  return 1;
}
