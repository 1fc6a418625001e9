// Asks the running program's windows what a GUI test needs to know:
//   gui_probe clipboard            prints the clipboard's text
//   gui_probe point X Y            prints the screen point of the main window's client point
//   gui_probe visible CLASS        prints 1 when a visible top-level window of that class exists
//   gui_probe rect CLASS           prints the window rectangle: left top right bottom
//   gui_probe cursor PROGRAM NAME  prints a cursor resource of a program: the hot
//                                  spot ("X Y"), then rows of '.' clear, '#' black,
//                                  'o' white, '~' inverted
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

}  // namespace

int main(int argc, char** argv) {
  const std::string command = argc > 1 ? argv[1] : "";
  if (command == "clipboard") return PrintClipboard();
  if (command == "point" && argc == 4) return PrintScreenPoint(std::atoi(argv[2]), std::atoi(argv[3]));
  if (command == "visible" && argc == 3) return PrintVisible(argv[2]);
  if (command == "rect" && argc == 3) return PrintRect(argv[2]);
  if (command == "cursor" && argc == 4) return PrintCursor(argv[2], argv[3]);
  std::fprintf(stderr,
               "usage: gui_probe clipboard | point X Y | visible CLASS | rect CLASS |"
               " cursor PROGRAM NAME\n");
  return 1;
}
