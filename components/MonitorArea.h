#pragma once
// The monitor a point of the screen lies on, for windows that must stay on
// the monitor the mouse cursor is on.

#include <windows.h>

namespace corvane {

// The whole rectangle of the monitor nearest to the point, in screen
// coordinates. Windows 95 and NT 4 know one screen only and have no monitor
// functions: there it is the screen, (0, 0) to its width and height.
RECT MonitorAreaAt(POINT point);

}  // namespace corvane
