/*
 * Formats the screen's resolution line and names the colour depth by looking up its bit count in a
 * fixed table.
 */
#include "probes/devices/screen_mode.h"

#include "probes/placeholders.h"

namespace corvane {
namespace {

struct ColorDepthRow {
  int bitsPerPixel;
  const char* text;
};

constexpr ColorDepthRow kColorDepths[] = {
    {1, "2 Colors"},
    {2, "4 Colors"},
    {4, "16 Colors"},
    {8, "256 Colors"},
    {15, "High Color (15 bit)"},
    {16, "High Color (16 bit)"},
    {24, "True Color (24 bit)"},
    {32, "True Color (32 bit)"},
};

}  // namespace

std::string ResolutionText(const ScreenMode& mode) {
  return std::to_string(mode.width) + " x " + std::to_string(mode.height) + " pixels";
}

std::string ColorDepthText(int bitsPerPixel) {
  for (const ColorDepthRow& row : kColorDepths)
    if (row.bitsPerPixel == bitsPerPixel) return row.text;
  // Any depth not in the table falls through to the unknown text, for example 12 bits, or 0 from a
  // failed read.
  return kUnknown;
}

}  // namespace corvane
