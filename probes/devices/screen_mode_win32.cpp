/*
 * Reads width, height and bits per pixel from the screen's device context and then releases it;
 * all three are zero when no context is obtained.
 */
#include <windows.h>

#include "probes/devices/screen_mode.h"

namespace corvane {

ScreenMode ReadScreenMode() {
  HDC screen = GetDC(nullptr);
  if (!screen) return ScreenMode{};
  const ScreenMode mode{GetDeviceCaps(screen, HORZRES), GetDeviceCaps(screen, VERTRES),
                        GetDeviceCaps(screen, BITSPIXEL)};
  ReleaseDC(nullptr, screen);
  return mode;
}

}  // namespace corvane
