// Stands in for the program the shell opens (a browser, a document's program):
// appends the arguments it was started with, as one line, to the file that
// CORVANE_LINK_MARKER names, so that a test sees what was opened.
#include <windows.h>

#include <string>

int WINAPI WinMain(HINSTANCE, HINSTANCE, LPSTR arguments, int) {
  char marker[MAX_PATH];
  const DWORD length = GetEnvironmentVariableA("CORVANE_LINK_MARKER", marker, sizeof marker);
  if (length == 0 || length >= sizeof marker) return 1;
  HANDLE file = CreateFileA(marker, FILE_APPEND_DATA, FILE_SHARE_READ, nullptr, OPEN_ALWAYS,
                            FILE_ATTRIBUTE_NORMAL, nullptr);
  if (file == INVALID_HANDLE_VALUE) return 2;
  const std::string line = std::string(arguments ? arguments : "") + "\r\n";
  DWORD written = 0;
  const BOOL wrote =
      WriteFile(file, line.data(), static_cast<DWORD>(line.size()), &written, nullptr);
  CloseHandle(file);
  return wrote && written == line.size() ? 0 : 3;
}
