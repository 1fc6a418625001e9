/*
 * Fills the environment lines from Win32 calls: the three directories through one shared buffer,
 * the computer and login names, then the registry lines through a reader made here, which
 * ReadRegistryEnvironment gets with no key open. Each failed call gives "Unknown?!" in its line.
 */
#include <windows.h>

#include "probes/os/environment.h"
#include "probes/os/registry_reader.h"
#include "probes/placeholders.h"

namespace corvane {
namespace {

constexpr DWORD kPathCapacity = 260;  // MAX_PATH
constexpr DWORD kNameCapacity = 255;

using DirectoryCall = UINT(WINAPI*)(LPSTR, UINT);

std::string TextUpToZero(const char* buffer, size_t capacity) {
  return std::string(buffer, strnlen(buffer, capacity));
}

// One buffer for the three directory calls; a failed call shows "Unknown?!".
std::string Directory(DirectoryCall call, char (&buffer)[kPathCapacity]) {
  // A return of the capacity or more is the size the path would need, so a path too long for the
  // buffer counts as failed too; the buffer can be shared because its text is copied out before
  // the next call.
  const UINT length = call(buffer, kPathCapacity);
  if (length == 0 || length >= kPathCapacity) return kUnknown;
  return TextUpToZero(buffer, kPathCapacity);
}

UINT WINAPI TempDirectory(LPSTR buffer, UINT capacity) { return GetTempPathA(capacity, buffer); }

std::string ComputerName() {
  char buffer[kNameCapacity + 1] = {};
  DWORD length = kNameCapacity;
  if (!GetComputerNameA(buffer, &length)) return kUnknown;
  // On success the length excludes the terminating zero, so it marks the name's end exactly.
  return std::string(buffer, length);
}

}  // namespace

std::string GetLoginName() {
  char buffer[kNameCapacity + 1] = {};
  DWORD length = kNameCapacity;
  if (!GetUserNameA(buffer, &length)) return kUnknown;
  // GetUserNameA's length counts the terminating zero, so the text is cut at the first zero
  // instead.
  return TextUpToZero(buffer, kNameCapacity);
}

EnvironmentLines ReadEnvironmentLines(const VersionRecord& version) {
  EnvironmentLines lines;
  char path[kPathCapacity] = {};
  lines.windowsPath = Directory(GetWindowsDirectoryA, path);
  lines.systemPath = Directory(GetSystemDirectoryA, path);
  lines.tempPath = Directory(TempDirectory, path);
  lines.computerName = ComputerName();
  lines.loginName = GetLoginName();
  RegistryReader registry;
  ReadRegistryEnvironment(registry, version.IsNtFamily(), lines);
  return lines;
}

}  // namespace corvane
