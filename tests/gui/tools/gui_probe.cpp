// Asks the running program's windows what a GUI test needs to know:
//   gui_probe clipboard            prints the clipboard's text
//   gui_probe point X Y            prints the screen point of the main window's client point
//   gui_probe visible CLASS        prints 1 when a visible top-level window of that class exists
//   gui_probe rect CLASS           prints the window rectangle: left top right bottom
//   gui_probe topmost CLASS        prints 1 when that window stays above the others
//   gui_probe region CLASS         prints the kind of its window region: none, simple or complex
//   gui_probe inside CLASS X Y     prints 1 when its window region holds the window point X Y
//   gui_probe foreground           prints the class of the active window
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
    std::fwrite(text, 1, std::strlen(text), stdout);
    GlobalUnlock(data);
  }
  CloseClipboard();
  return text ? 0 : 3;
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

int PrintTopmost(const char* windowClass) {
  HWND window = FindWindowA(windowClass, nullptr);
  if (!window) return 2;
  std::printf("%d\n", (GetWindowLongA(window, GWL_EXSTYLE) & WS_EX_TOPMOST) ? 1 : 0);
  return 0;
}

int PrintRegionKind(const char* windowClass) {
  HWND window = FindWindowA(windowClass, nullptr);
  if (!window) return 2;
  HRGN region = CreateRectRgn(0, 0, 0, 0);
  const int kind = GetWindowRgn(window, region);
  DeleteObject(region);
  std::printf("%s\n", kind == COMPLEXREGION ? "complex" : kind == SIMPLEREGION ? "simple" : "none");
  return 0;
}

int PrintInside(const char* windowClass, int x, int y) {
  HWND window = FindWindowA(windowClass, nullptr);
  if (!window) return 2;
  HRGN region = CreateRectRgn(0, 0, 0, 0);
  const bool inside = GetWindowRgn(window, region) != ERROR && PtInRegion(region, x, y);
  DeleteObject(region);
  std::printf("%d\n", inside ? 1 : 0);
  return 0;
}

int PrintForeground() {
  char name[256] = "";
  HWND window = GetForegroundWindow();
  if (window) GetClassNameA(window, name, sizeof name);
  std::printf("%s\n", name);
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  const std::string command = argc > 1 ? argv[1] : "";
  if (command == "clipboard") return PrintClipboard();
  if (command == "point" && argc == 4) return PrintScreenPoint(std::atoi(argv[2]), std::atoi(argv[3]));
  if (command == "visible" && argc == 3) return PrintVisible(argv[2]);
  if (command == "rect" && argc == 3) return PrintRect(argv[2]);
  if (command == "topmost" && argc == 3) return PrintTopmost(argv[2]);
  if (command == "region" && argc == 3) return PrintRegionKind(argv[2]);
  if (command == "inside" && argc == 5) {
    return PrintInside(argv[2], std::atoi(argv[3]), std::atoi(argv[4]));
  }
  if (command == "foreground") return PrintForeground();
  std::fprintf(stderr,
               "usage: gui_probe clipboard | point X Y | visible CLASS | rect CLASS | topmost CLASS"
               " | region CLASS | inside CLASS X Y | foreground\n");
  return 1;
}
