// Watches HKEY_LOCAL_MACHINE and HKEY_CURRENT_USER while a test drives the
// program. Prints "ready" once started; arms the watch when the first line
// arrives on its standard input (so that a test can start it early and still
// write its own keys before) and prints "watching"; when the input ends, prints one line
// "written<TAB>path" for every key written, created or emptied since it was
// armed (a deleted key shows as its parent). Nothing after "watching" means
// nothing was written. The tree is walked only when the system reports a
// change, so a quiet run costs almost nothing.
#include <windows.h>

#include <cstdio>
#include <string>
#include <vector>

namespace {

struct Root {
  HKEY key;
  const char* name;
};

const Root kRoots[] = {
    {HKEY_LOCAL_MACHINE, "HKEY_LOCAL_MACHINE"},
    {HKEY_CURRENT_USER, "HKEY_CURRENT_USER"},
};

constexpr DWORD kEveryChange = REG_NOTIFY_CHANGE_NAME | REG_NOTIFY_CHANGE_ATTRIBUTES |
                               REG_NOTIFY_CHANGE_LAST_SET | REG_NOTIFY_CHANGE_SECURITY;

std::string Utf8(const std::wstring& text) {
  if (text.empty()) return {};
  const int size = WideCharToMultiByte(CP_UTF8, 0, text.data(), static_cast<int>(text.size()),
                                       nullptr, 0, nullptr, nullptr);
  std::string result(static_cast<size_t>(size), '\0');
  WideCharToMultiByte(CP_UTF8, 0, text.data(), static_cast<int>(text.size()), &result[0], size,
                      nullptr, nullptr);
  return result;
}

ULONGLONG Ticks(const FILETIME& time) {
  return (static_cast<ULONGLONG>(time.dwHighDateTime) << 32) | time.dwLowDateTime;
}

// Prints every key under key (itself included) last written at or after since.
void PrintWrittenKeys(HKEY key, const std::string& path, ULONGLONG since) {
  DWORD subkeys = 0;
  DWORD longest = 0;
  FILETIME written = {};
  if (RegQueryInfoKeyW(key, nullptr, nullptr, nullptr, &subkeys, &longest, nullptr, nullptr,
                       nullptr, nullptr, nullptr, &written) != ERROR_SUCCESS)
    return;
  if (Ticks(written) >= since) std::printf("written\t%s\n", path.c_str());
  std::vector<wchar_t> name(longest + 2);
  for (DWORD index = 0; index < subkeys; ++index) {
    DWORD length = static_cast<DWORD>(name.size());
    if (RegEnumKeyExW(key, index, name.data(), &length, nullptr, nullptr, nullptr, nullptr) !=
        ERROR_SUCCESS)
      continue;
    const std::wstring child(name.data(), length);
    HKEY opened = nullptr;
    if (RegOpenKeyExW(key, child.c_str(), 0, KEY_READ, &opened) != ERROR_SUCCESS) continue;
    PrintWrittenKeys(opened, path + "\\" + Utf8(child), since);
    RegCloseKey(opened);
  }
}

}  // namespace

int main() {
  std::printf("ready\n");
  std::fflush(stdout);
  int c = 0;
  while ((c = std::fgetc(stdin)) != EOF && c != '\n') {
  }
  FILETIME now;
  GetSystemTimeAsFileTime(&now);
  const ULONGLONG since = Ticks(now);

  HKEY keys[2] = {};
  HANDLE changed[2] = {};
  for (size_t i = 0; i < 2; ++i) {
    changed[i] = CreateEventW(nullptr, TRUE, FALSE, nullptr);
    if (RegOpenKeyExW(kRoots[i].key, L"", 0, KEY_READ | KEY_NOTIFY, &keys[i]) != ERROR_SUCCESS ||
        !changed[i] ||
        RegNotifyChangeKeyValue(keys[i], TRUE, kEveryChange, changed[i], TRUE) != ERROR_SUCCESS) {
      std::fprintf(stderr, "registry_watch: cannot watch %s\n", kRoots[i].name);
      return 2;
    }
  }
  std::printf("watching\n");
  std::fflush(stdout);

  while (std::fgetc(stdin) != EOF) {
  }

  for (size_t i = 0; i < 2; ++i) {
    if (WaitForSingleObject(changed[i], 0) == WAIT_OBJECT_0) {
      std::printf("changed\t%s\n", kRoots[i].name);
      PrintWrittenKeys(keys[i], kRoots[i].name, since);
    }
    RegCloseKey(keys[i]);
    CloseHandle(changed[i]);
  }
  return std::fflush(stdout) == 0 ? 0 : 1;
}
