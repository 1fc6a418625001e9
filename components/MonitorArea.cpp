#include "components/MonitorArea.h"

#include "system/late_bound.h"

namespace corvane {
namespace {

constexpr char kUserLibrary[] = "user32.dll";

RECT WholeScreen() {
  return {0, 0, GetSystemMetrics(SM_CXSCREEN), GetSystemMetrics(SM_CYSCREEN)};
}

}  // namespace

// Looked up at run time: the user32 of Windows 95 and NT 4 lacks both functions.
RECT MonitorAreaAt(POINT point) {
  static const auto monitorFromPoint =
      LateBound<decltype(&MonitorFromPoint)>(kUserLibrary, "MonitorFromPoint");
  static const auto getMonitorInfo =
      LateBound<decltype(&GetMonitorInfoA)>(kUserLibrary, "GetMonitorInfoA");
  if (!monitorFromPoint || !getMonitorInfo) return WholeScreen();
  const HMONITOR monitor = monitorFromPoint(point, MONITOR_DEFAULTTONEAREST);
  MONITORINFO info = {};
  info.cbSize = sizeof info;
  if (!monitor || !getMonitorInfo(monitor, &info)) return WholeScreen();
  return info.rcMonitor;
}

}  // namespace corvane
