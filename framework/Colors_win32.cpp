/*
 * Resolves system colour values to RGB through the platform's GetSysColor.
 */
#include <windows.h>

#include "framework/Colors.h"

namespace corvane {

TColor ColorToRGB(TColor color) {
  if (IsSystemColor(color)) return GetSysColor(SystemColorIndex(color));
  return color;
}

}  // namespace corvane
