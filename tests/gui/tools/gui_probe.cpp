// Asks the running program's windows what a GUI test needs to know:
//   gui_probe clipboard            prints the clipboard's text
//   gui_probe point X Y            prints the screen point of the main window's client point
//   gui_probe visible CLASS        prints 1 when a visible top-level window of that class exists
//   gui_probe enabled CLASS        prints 1 when the top-level window of that class takes input
//   gui_probe rect CLASS           prints the window rectangle: left top right bottom
//   gui_probe child-at X Y         prints the class of the main window's visible child at its
//                                  client point, or the main window's class where there is none
//   gui_probe control TEXT         prints the screen centre of the main window's control with
//                                  that text; fails (3) while a parent cuts that point off
//   gui_probe focus                prints the text of the window with the program's keyboard focus
//   gui_probe run-state SECONDS    prints "waiting", waits for the splash window to show, then
//                                  prints at once:
//                                  splash L T R B screen W H above 0|1 enabled 0|1 page 0|1
//                                  (the splash above the main window, the main window taking
//                                  input, the report page visible)
#include <windows.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

namespace {

constexpr const char kMainWindowClass[] = "TSysForm";
constexpr const char kSplashClass[] = "TSplashForm";
constexpr const char kPageClass[] = "TScrollBox";
constexpr DWORD kPollMilliseconds = 5;
constexpr int kTextCapacity = 256;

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

int PrintEnabled(const char* windowClass) {
  HWND window = FindWindowA(windowClass, nullptr);
  std::printf("%d\n", window && IsWindowEnabled(window) ? 1 : 0);
  return 0;
}

int PrintChildAt(int x, int y) {
  HWND window = FindWindowA(kMainWindowClass, nullptr);
  if (!window) return 2;
  HWND child = ChildWindowFromPointEx(window, POINT{x, y}, CWP_SKIPINVISIBLE);
  char name[kTextCapacity] = {};
  GetClassNameA(child ? child : window, name, kTextCapacity);
  std::printf("%s\n", name);
  return 0;
}

std::string TextOf(HWND window) {
  char text[kTextCapacity] = {};
  GetWindowTextA(window, text, kTextCapacity);
  return text;
}

struct ControlSearch {
  std::string text;
  HWND found = nullptr;
};

BOOL CALLBACK MatchText(HWND window, LPARAM search) {
  auto* wanted = reinterpret_cast<ControlSearch*>(search);
  if (!IsWindowVisible(window) || TextOf(window) != wanted->text) return TRUE;
  wanted->found = window;
  return FALSE;
}

// Whether a screen point of a window lies inside the client area of each of
// its parents, so that it can be seen and clicked there (a control scrolled
// out of the report page is cut off by the page).
bool IsInsideEveryParent(HWND window, POINT point) {
  for (HWND parent = GetParent(window); parent; parent = GetParent(parent)) {
    RECT client;
    GetClientRect(parent, &client);
    MapWindowPoints(parent, nullptr, reinterpret_cast<POINT*>(&client), 2);
    if (!PtInRect(&client, point)) return false;
  }
  return true;
}

int PrintControl(const char* text) {
  HWND window = FindWindowA(kMainWindowClass, nullptr);
  if (!window) return 2;
  ControlSearch search{text};
  EnumChildWindows(window, MatchText, reinterpret_cast<LPARAM>(&search));
  RECT rect;
  if (!search.found || !GetWindowRect(search.found, &rect)) return 2;
  const POINT centre = {(rect.left + rect.right) / 2, (rect.top + rect.bottom) / 2};
  std::printf("%ld %ld\n", centre.x, centre.y);
  return IsInsideEveryParent(search.found, centre) ? 0 : 3;
}

int PrintFocus() {
  HWND window = FindWindowA(kMainWindowClass, nullptr);
  GUITHREADINFO info = {};
  info.cbSize = sizeof info;
  if (!window || !GetGUIThreadInfo(GetWindowThreadProcessId(window, nullptr), &info)) return 2;
  std::printf("%s\n", info.hwndFocus ? TextOf(info.hwndFocus).c_str() : "");
  return 0;
}

// Whether `upper` lies above `lower` in the z-order of the top-level windows.
bool IsAbove(HWND upper, HWND lower) {
  for (HWND below = GetWindow(upper, GW_HWNDNEXT); below; below = GetWindow(below, GW_HWNDNEXT))
    if (below == lower) return true;
  return false;
}

// Asked in one go, so that the answers belong to one moment of the run.
int PrintRunState(int seconds) {
  HWND main = FindWindowA(kMainWindowClass, nullptr);
  if (!main) return 2;
  std::printf("waiting\n");
  std::fflush(stdout);
  // The splash window may be made only when it is first shown.
  const DWORD deadline = GetTickCount() + static_cast<DWORD>(seconds) * 1000;
  HWND splash = nullptr;
  while (!(splash = FindWindowA(kSplashClass, nullptr)) || !IsWindowVisible(splash)) {
    if (static_cast<LONG>(GetTickCount() - deadline) > 0) return 3;
    Sleep(kPollMilliseconds);
  }
  RECT rect;
  GetWindowRect(splash, &rect);
  HWND page = FindWindowExA(main, nullptr, kPageClass, nullptr);
  std::printf("splash %ld %ld %ld %ld screen %d %d above %d enabled %d page %d\n", rect.left,
              rect.top, rect.right, rect.bottom, GetSystemMetrics(SM_CXSCREEN),
              GetSystemMetrics(SM_CYSCREEN), IsAbove(splash, main) ? 1 : 0,
              IsWindowEnabled(main) ? 1 : 0, page && IsWindowVisible(page) ? 1 : 0);
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  const std::string command = argc > 1 ? argv[1] : "";
  if (command == "clipboard") return PrintClipboard();
  if (command == "point" && argc == 4) return PrintScreenPoint(std::atoi(argv[2]), std::atoi(argv[3]));
  if (command == "visible" && argc == 3) return PrintVisible(argv[2]);
  if (command == "rect" && argc == 3) return PrintRect(argv[2]);
  if (command == "enabled" && argc == 3) return PrintEnabled(argv[2]);
  if (command == "child-at" && argc == 4) return PrintChildAt(std::atoi(argv[2]), std::atoi(argv[3]));
  if (command == "control" && argc == 3) return PrintControl(argv[2]);
  if (command == "focus") return PrintFocus();
  if (command == "run-state" && argc == 3) return PrintRunState(std::atoi(argv[2]));
  std::fprintf(stderr,
               "usage: gui_probe clipboard | point X Y | visible CLASS | enabled CLASS | rect CLASS"
               " | child-at X Y | control TEXT | focus | run-state SECONDS\n");
  return 1;
}
