/*
 * Fills a VersionRecord from GetVersionExA.
 */
#include <windows.h>

#include <cstring>

#include "probes/os/version.h"

namespace corvane {

VersionRecord ReadVersionRecord() {
  static_assert(sizeof(OSVERSIONINFOA) == 148, "the record the system expects is 148 bytes");
  OSVERSIONINFOA info;
  // Zeroed first, so a failed call leaves every field 0; the size field tells the call which
  // record it fills.
  std::memset(&info, 0, sizeof info);
  info.dwOSVersionInfoSize = sizeof info;
  GetVersionExA(&info);

  VersionRecord record;
  record.major = info.dwMajorVersion;
  record.minor = info.dwMinorVersion;
  record.build = info.dwBuildNumber;
  record.platform = info.dwPlatformId;
  // strnlen stops at the field's end when no zero lies inside it.
  record.csd.assign(info.szCSDVersion, strnlen(info.szCSDVersion, sizeof info.szCSDVersion));
  return record;
}

}  // namespace corvane
