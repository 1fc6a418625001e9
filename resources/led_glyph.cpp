#include <algorithm>
#include <iterator>

#include "resources/artwork.h"

namespace corvane {
namespace {

// The part the memory gauge shows lit: columns 0-268, rows 0-8. The colour runs from
// green through amber to red across it and stays red beyond.
constexpr int kRampColumns = 269;
constexpr int kLitRows = 9;
constexpr int kHueSteps = 40;

// Every third column is the dark gap between two LED segments.
constexpr int kSegmentPitch = 3;

struct ColourStop {
  int at;  // of kHueSteps - 1
  Rgb colour;
};

constexpr ColourStop kRamp[] = {
    {0, {30, 200, 60}},  {18, {130, 230, 40}}, {27, {255, 200, 0}},
    {33, {255, 130, 0}}, {39, {240, 32, 24}},
};

// Brightness of each lit row, in 256ths, top to bottom; the middle row also takes on
// white, for the bright centre line.
constexpr int kRowLevels[kLitRows] = {96, 160, 208, 240, 256, 240, 208, 160, 96};
constexpr int kCentreRow = 4;
constexpr int kCentreWhite = 112;  // of 256
constexpr int kGapLevel = 56;
constexpr Rgb kHousing{24, 26, 30};

Rgb HueAt(int step) {
  for (size_t i = 1; i < std::size(kRamp); ++i) {
    if (step <= kRamp[i].at) {
      const ColourStop& from = kRamp[i - 1];
      const ColourStop& to = kRamp[i];
      return Mix(from.colour, to.colour, step - from.at, to.at - from.at);
    }
  }
  return kRamp[std::size(kRamp) - 1].colour;
}

Rgb Dimmed(Rgb colour, int level) { return Mix(Rgb{0, 0, 0}, colour, level, 256); }

Rgb LedPixel(int x, int y) {
  if (y >= kLitRows) return kHousing;
  const int step = std::min(x, kRampColumns - 1) * (kHueSteps - 1) / (kRampColumns - 1);
  const Rgb hue = HueAt(step);
  if (x % kSegmentPitch == kSegmentPitch - 1) return Dimmed(hue, kGapLevel);
  const Rgb lit = Dimmed(hue, kRowLevels[y]);
  return y == kCentreRow ? Mix(lit, Rgb{255, 255, 255}, kCentreWhite, 256) : lit;
}

}  // namespace

IndexedImage DrawLedGlyph() {
  Image glyph(kLedGlyphWidth, kLedGlyphHeight, kHousing);
  for (int y = 0; y < kLedGlyphHeight; ++y) {
    for (int x = 0; x < kLedGlyphWidth; ++x) glyph.Set(x, y, LedPixel(x, y));
  }
  return ToIndexed(glyph);
}

}  // namespace corvane
