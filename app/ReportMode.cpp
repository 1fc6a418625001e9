#include "app/ReportMode.h"

#include <windows.h>

#include "app/CollectionRun.h"
#include "app/ansi_to_unicode.h"
#include "app/command_line.h"
#include "app/script_output.h"
#include "components/KeyState.h"
#include "probes/devices/device_libraries.h"
#include "probes/devices/disk_info.h"
#include "probes/devices/multimedia.h"
#include "report/report_file.h"
#include "system/late_bound.h"

namespace corvane {
namespace {

// The multimedia library of newer systems (and Wine's) asks for a COM
// apartment on the calling thread, and a single-threaded apartment comes with
// a hidden window. In the multithreaded apartment, which has none, the library
// makes do with it. Systems without COM's apartments skip this.
class MultithreadedApartment {
 public:
  MultithreadedApartment() {
    using Initialize = HRESULT(WINAPI*)(void*, DWORD);
    constexpr DWORD kMultithreaded = 0;  // COINIT_MULTITHREADED
    if (const auto initialize = LateBound<Initialize>("ole32.dll", "CoInitializeEx"))
      joined_ = SUCCEEDED(initialize(nullptr, kMultithreaded));
  }
  ~MultithreadedApartment() {
    using Uninitialize = void(WINAPI*)();
    if (!joined_) return;
    if (const auto uninitialize = LateBound<Uninitialize>("ole32.dll", "CoUninitialize"))
      uninitialize();
  }
  MultithreadedApartment(const MultithreadedApartment&) = delete;
  MultithreadedApartment& operator=(const MultithreadedApartment&) = delete;

 private:
  bool joined_ = false;
};

// Loads the device probes' libraries and wakes the multimedia drivers on a
// thread of its own, in the multithreaded apartment too, while the run goes
// on: its clock measurement busy-waits a second, which leaves the processor
// time enough for them, and the sections that use them come after it. Ends
// with the thread.
class DeviceLibrariesMeanwhile {
 public:
  DeviceLibrariesMeanwhile() : thread_(CreateThread(nullptr, 0, Load, nullptr, 0, nullptr)) {}
  ~DeviceLibrariesMeanwhile() {
    if (!thread_) return;
    WaitForSingleObject(thread_, INFINITE);
    CloseHandle(thread_);
  }
  DeviceLibrariesMeanwhile(const DeviceLibrariesMeanwhile&) = delete;
  DeviceLibrariesMeanwhile& operator=(const DeviceLibrariesMeanwhile&) = delete;

 private:
  static DWORD WINAPI Load(void*) {
    try {
      const MultithreadedApartment apartment;
      for (const char* library : kDeviceLibraries) LoadLateBoundLibrary(library);
      WakeMultimediaDrivers();
    } catch (...) {
      // Only time is lost: each probe loads its library itself when it runs.
    }
    return 0;
  }

  HANDLE thread_;  // owned
};

// One collection run on a report of its own; no window is made.
Report CollectReport() {
  const MultithreadedApartment apartment;
  const DeviceLibrariesMeanwhile libraries;
  TDiskInfo disks(nullptr);
  disks.SetDisk('M');  // as the main window's drive probe starts
  // Without an application the watcher hooks nothing; it only reads the keys.
  TKeyState keys(nullptr);
  CollectionRun run(disks, [&keys] { return LockKeysOf(keys); });
  Report report;
  run.Run(report);
  return report;
}

}  // namespace

int RunReportMode(const std::string& path) {
  return RunForScript("make the report", [&path] {
    const std::string file = FormatReportFile(CollectReport(), path, SystemAnsiToUnicode);
    return WriteFileTellingScript(path, file) ? kExitReportWritten : kExitReportNotWritten;
  });
}

int RejectArguments(const std::string& problem) {
  TellScript(problem);
  TellScript(kUsage);
  return kExitBadArguments;
}

}  // namespace corvane
