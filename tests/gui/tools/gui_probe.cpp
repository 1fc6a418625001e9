// Asks the running program's windows what a GUI test needs to know:
//   gui_probe clipboard            prints the clipboard's text
//   gui_probe point X Y            prints the screen point of the main window's client point
//   gui_probe visible CLASS        prints 1 when a visible top-level window of that class exists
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

}  // namespace

int main(int argc, char** argv) {
  const std::string command = argc > 1 ? argv[1] : "";
  if (command == "clipboard") return PrintClipboard();
  if (command == "point" && argc == 4) return PrintScreenPoint(std::atoi(argv[2]), std::atoi(argv[3]));
  if (command == "visible" && argc == 3) return PrintVisible(argv[2]);
  if (command == "rect" && argc == 3) return PrintRect(argv[2]);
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
               "usage: gui_probe clipboard | point X Y | visible CLASS | rect CLASS | dialog |"
               " taskbar | cursor PROGRAM NAME | topmost CLASS | region CLASS |"
               " inside CLASS X Y | foreground\n");
  return 1;
}
