#pragma once
// The screen's resolution and colour-depth lines.

#include <string>

namespace corvane {

struct ScreenMode {
  int width = 0;         // HORZRES
  int height = 0;        // VERTRES
  int bitsPerPixel = 0;  // BITSPIXEL
};

// "1024 x 768 pixels"
std::string ResolutionText(const ScreenMode& mode);

// "High Color (16 bit)" and the like; "Unknown?!" for a depth without a name.
std::string ColorDepthText(int bitsPerPixel);

// The screen's device capabilities. Win32 only.
ScreenMode ReadScreenMode();

}  // namespace corvane
