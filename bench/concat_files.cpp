// The yardstick of the merge benchmark: the least a Windows program that
// gathers a folder's tables into one file does. Every "*.csv" file of FOLDER,
// in the order the system lists them, is read whole and appended to OUT.
//   corvane_concat_files FOLDER OUT
#include <windows.h>

#include <string>

namespace {

constexpr DWORD kBufferSize = 64 * 1024;

bool AppendFile(const std::string& path, HANDLE out, std::string& buffer) {
  HANDLE file = CreateFileA(path.c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING,
                            FILE_FLAG_SEQUENTIAL_SCAN, nullptr);
  if (file == INVALID_HANDLE_VALUE) return false;
  DWORD read = 0;
  bool ok = true;
  while (ok && ReadFile(file, &buffer[0], kBufferSize, &read, nullptr) && read > 0) {
    DWORD written = 0;
    ok = WriteFile(out, buffer.data(), read, &written, nullptr) && written == read;
  }
  CloseHandle(file);
  return ok;
}

}  // namespace

int WINAPI WinMain(HINSTANCE, HINSTANCE, LPSTR, int) {
  if (__argc != 3) return 2;
  const std::string folder = std::string(__argv[1]) + "\\";
  HANDLE out = CreateFileA(__argv[2], GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS,
                           FILE_ATTRIBUTE_NORMAL, nullptr);
  if (out == INVALID_HANDLE_VALUE) return 3;
  std::string buffer(kBufferSize, '\0');
  WIN32_FIND_DATAA found;
  HANDLE search = FindFirstFileA((folder + "*.csv").c_str(), &found);
  bool ok = true;
  if (search != INVALID_HANDLE_VALUE) {
    do {
      ok = AppendFile(folder + found.cFileName, out, buffer) && ok;
    } while (FindNextFileA(search, &found));
    FindClose(search);
  }
  ok = CloseHandle(out) && ok;
  return ok ? 0 : 1;
}
