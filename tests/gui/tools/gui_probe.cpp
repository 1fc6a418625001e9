// Asks the running program's windows what a GUI test needs to know:
//   gui_probe clipboard            prints the clipboard's text
//   gui_probe empty-clipboard      empties the clipboard
//   gui_probe close CLASS          asks that window to close, as its system menu would
//   gui_probe point X Y            prints the screen point of the main window's client point
//   gui_probe visible CLASS        prints 1 when a visible top-level window of that class exists
//   gui_probe enabled CLASS        prints 1 when the top-level window of that class takes input
//   gui_probe rect CLASS           prints the window rectangle: left top right bottom
//   gui_probe dialog               prints the dialog in front: title, owner's class, and
//                                  for a file dialog the file name and type and whether
//                                  the name box has the keyboard, for a message box its
//                                  text, as key=value lines
//   gui_probe taskbar              prints "CLASS TITLE" of each window of the main window's
//                                  program that gets a task-bar button, one a line
//   gui_probe cursor PROGRAM NAME  prints a cursor resource of a program: the hot
//                                  spot ("X Y"), then rows of '.' clear, '#' black,
//                                  'o' white, '~' inverted
//   gui_probe topmost CLASS        prints 1 when that window stays above the others
//   gui_probe region CLASS         prints the kind of its window region: none, simple or complex
//   gui_probe inside CLASS X Y     prints 1 when its window region holds the window point X Y
//   gui_probe foreground           prints the class of the active window
//   gui_probe child-at X Y         prints the class of the main window's visible child at its
//                                  client point, or the main window's class where there is none
//   gui_probe control TEXT         prints the screen centre of the main window's control with
//                                  that text; fails (3) while a parent cuts that point off
//   gui_probe focus                prints the text of the window with the program's keyboard focus
//   gui_probe run-state SECONDS    prints "waiting", waits for the splash window to show and
//                                  the run's first step to end, then prints in one go:
//                                  splash L T R B screen W H above 0|1 enabled 0|1 page 0|1
//                                  (the splash above the main window, the main window taking
//                                  input, the report page visible)
#include <windows.h>
#include <dlgs.h>
#include <fcntl.h>
#include <io.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

namespace {

constexpr const char kMainWindowClass[] = "TSysForm";
constexpr const char kSplashClass[] = "TSplashForm";
constexpr const char kPageClass[] = "TScrollBox";
constexpr DWORD kPollMilliseconds = 5;
constexpr DWORD kFirstStepMilliseconds = 200;  // far inside the run's one second, far past its first step
constexpr const char kDialogClass[] = "#32770";
constexpr int kTextCapacity = 512;
constexpr int kMessageBoxTextId = 0xFFFF;

// The text as it is, line ends and all.
int PrintClipboard() {
  _setmode(_fileno(stdout), _O_BINARY);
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

// Asks the window itself: the text of another program's control is not cached here.
std::string WindowText(HWND window) {
  char text[kTextCapacity] = {};
  if (window) SendMessageA(window, WM_GETTEXT, kTextCapacity, reinterpret_cast<LPARAM>(text));
  return text;
}

std::string ClassOf(HWND window) {
  char name[kTextCapacity] = {};
  if (window) GetClassNameA(window, name, kTextCapacity);
  return name;
}

// Whether the control, or a window inside it, has the keyboard in its thread.
bool HasKeyboard(HWND dialog, HWND control) {
  GUITHREADINFO info = {};
  info.cbSize = sizeof info;
  if (!control || !GetGUIThreadInfo(GetWindowThreadProcessId(dialog, nullptr), &info)) return false;
  return info.hwndFocus == control || IsChild(control, info.hwndFocus);
}

int PrintDialog() {
  HWND dialog = FindWindowA(kDialogClass, nullptr);
  if (!dialog || !IsWindowVisible(dialog)) return 2;
  // The file name box is a combo box on newer dialogs and an edit box on older ones.
  HWND name = GetDlgItem(dialog, cmb13);
  if (!name) name = GetDlgItem(dialog, edt1);
  std::printf("title=%s\n", WindowText(dialog).c_str());
  std::printf("owner=%s\n", ClassOf(GetWindow(dialog, GW_OWNER)).c_str());
  std::printf("name=%s\n", WindowText(name).c_str());
  std::printf("type=%s\n", WindowText(GetDlgItem(dialog, cmb1)).c_str());
  std::printf("focus=%s\n", HasKeyboard(dialog, name) ? "name" : "other");
  std::printf("message=%s\n", WindowText(GetDlgItem(dialog, kMessageBoxTextId)).c_str());
  return 0;
}

// The shell's rule: a visible top-level window gets a task-bar button when it
// has WS_EX_APPWINDOW, or when it is neither owned nor a tool window.
bool HasTaskBarButton(HWND window) {
  if (!IsWindowVisible(window)) return false;
  const LONG exStyle = GetWindowLongA(window, GWL_EXSTYLE);
  if (exStyle & WS_EX_APPWINDOW) return true;
  return !(exStyle & WS_EX_TOOLWINDOW) && !GetWindow(window, GW_OWNER);
}

struct TaskBarSearch {
  DWORD process;
  std::vector<HWND> windows;
};

BOOL CALLBACK CollectTaskBarWindow(HWND window, LPARAM data) {
  auto* search = reinterpret_cast<TaskBarSearch*>(data);
  DWORD process = 0;
  GetWindowThreadProcessId(window, &process);
  if (process == search->process && HasTaskBarButton(window)) search->windows.push_back(window);
  return TRUE;
}

int PrintTaskBar() {
  HWND main = FindWindowA(kMainWindowClass, nullptr);
  if (!main) return 2;
  TaskBarSearch search = {0, {}};
  GetWindowThreadProcessId(main, &search.process);
  EnumWindows(CollectTaskBarWindow, reinterpret_cast<LPARAM>(&search));
  for (HWND window : search.windows) {
    char className[64] = {};
    char title[64] = {};
    GetClassNameA(window, className, sizeof className);
    GetWindowTextA(window, title, sizeof title);
    std::printf("%s %s\n", className, title);
  }
  return 0;
}

// Whether a pixel of a bitmap selected into a context is white.
bool IsWhite(HDC dc, int x, int y) { return (GetPixel(dc, x, y) & 0xFFFFFF) == 0xFFFFFF; }

int PrintCursor(const char* program, const char* name) {
  HMODULE module = LoadLibraryExA(program, nullptr, LOAD_LIBRARY_AS_DATAFILE);
  if (!module) return 2;
  HCURSOR cursor = static_cast<HCURSOR>(LoadImageA(module, name, IMAGE_CURSOR, 0, 0, 0));
  ICONINFO info = {};
  if (!cursor || !GetIconInfo(cursor, &info)) return 3;
  BITMAP mask = {};
  GetObjectA(info.hbmMask, sizeof mask, &mask);
  // A black-and-white cursor keeps its picture in the mask's lower half.
  const int size = mask.bmWidth;
  HDC maskDC = CreateCompatibleDC(nullptr);
  HDC colorDC = CreateCompatibleDC(nullptr);
  HGDIOBJ oldMask = SelectObject(maskDC, info.hbmMask);
  HGDIOBJ oldColor = info.hbmColor ? SelectObject(colorDC, info.hbmColor) : nullptr;
  std::printf("%lu %lu\n", info.xHotspot, info.yHotspot);
  for (int y = 0; y < size; ++y) {
    std::string row;
    for (int x = 0; x < size; ++x) {
      const bool clear = IsWhite(maskDC, x, y);
      const bool white = info.hbmColor ? IsWhite(colorDC, x, y) : IsWhite(maskDC, x, y + size);
      row += clear ? (white ? '~' : '.') : (white ? 'o' : '#');
    }
    std::printf("%s\n", row.c_str());
  }
  SelectObject(maskDC, oldMask);
  if (oldColor) SelectObject(colorDC, oldColor);
  DeleteDC(maskDC);
  DeleteDC(colorDC);
  DeleteObject(info.hbmMask);
  if (info.hbmColor) DeleteObject(info.hbmColor);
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

int Close(const char* windowClass) {
  HWND window = FindWindowA(windowClass, nullptr);
  return window && PostMessageA(window, WM_CLOSE, 0, 0) ? 0 : 2;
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

struct ControlSearch {
  std::string text;
  HWND found = nullptr;
};

BOOL CALLBACK MatchText(HWND window, LPARAM search) {
  auto* wanted = reinterpret_cast<ControlSearch*>(search);
  if (!IsWindowVisible(window) || WindowText(window) != wanted->text) return TRUE;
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
  std::printf("%s\n", info.hwndFocus ? WindowText(info.hwndFocus).c_str() : "");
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
  // The run's first step shows the splash, then disables the main window and
  // raises the splash; the state is read once that step is over, while the
  // run's one-second clock measurement still holds the splash up.
  Sleep(kFirstStepMilliseconds);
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
  if (command == "empty-clipboard") return EmptyTheClipboard();
  if (command == "close" && argc == 3) return Close(argv[2]);
  if (command == "point" && argc == 4) return PrintScreenPoint(std::atoi(argv[2]), std::atoi(argv[3]));
  if (command == "visible" && argc == 3) return PrintVisible(argv[2]);
  if (command == "rect" && argc == 3) return PrintRect(argv[2]);
  if (command == "enabled" && argc == 3) return PrintEnabled(argv[2]);
  if (command == "child-at" && argc == 4) return PrintChildAt(std::atoi(argv[2]), std::atoi(argv[3]));
  if (command == "control" && argc == 3) return PrintControl(argv[2]);
  if (command == "focus") return PrintFocus();
  if (command == "run-state" && argc == 3) return PrintRunState(std::atoi(argv[2]));
  if (command == "dialog") return PrintDialog();
  if (command == "taskbar") return PrintTaskBar();
  if (command == "cursor" && argc == 4) return PrintCursor(argv[2], argv[3]);
  if (command == "topmost" && argc == 3) return PrintTopmost(argv[2]);
  if (command == "region" && argc == 3) return PrintRegionKind(argv[2]);
  if (command == "inside" && argc == 5) {
    return PrintInside(argv[2], std::atoi(argv[3]), std::atoi(argv[4]));
  }
  if (command == "foreground") return PrintForeground();
  std::fprintf(stderr,
               "usage: gui_probe clipboard | empty-clipboard | close CLASS | point X Y"
               " | visible CLASS | enabled CLASS | rect CLASS | child-at X Y | control TEXT | focus | run-state SECONDS | dialog |"
               " taskbar | cursor PROGRAM NAME | topmost CLASS | region CLASS |"
               " inside CLASS X Y | foreground\n");
  return 1;
}
