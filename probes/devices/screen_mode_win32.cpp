#include <windows.h>

#include "framework/GdiOwners.h"
#include "probes/devices/screen_mode.h"

namespace corvane {

ScreenMode ReadScreenMode() {
  const TWindowDC screen(nullptr);
  auto caps = [&screen](int index) { return screen ? GetDeviceCaps(screen.Get(), index) : 0; };
  return ScreenMode{caps(HORZRES), caps(VERTRES), caps(BITSPIXEL)};
}

}  // namespace corvane
