#include <windows.h>

#include "probes/devices/screen_mode.h"

namespace corvane {
namespace {

// The screen's device context, released again.
class ScreenDC {
 public:
  ScreenDC() : dc_(GetDC(nullptr)) {}
  ~ScreenDC() {
    if (dc_) ReleaseDC(nullptr, dc_);
  }
  ScreenDC(const ScreenDC&) = delete;
  ScreenDC& operator=(const ScreenDC&) = delete;
  int Caps(int index) const { return dc_ ? GetDeviceCaps(dc_, index) : 0; }

 private:
  HDC dc_;  // owned
};

}  // namespace

ScreenMode ReadScreenMode() {
  const ScreenDC screen;
  return ScreenMode{screen.Caps(HORZRES), screen.Caps(VERTRES), screen.Caps(BITSPIXEL)};
}

}  // namespace corvane
