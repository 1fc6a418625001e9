#include "resources/artwork.h"
#include "resources/coverage.h"
#include "resources/skin.h"

namespace corvane {
namespace {

constexpr Rgb kLine{255, 255, 255};
constexpr double kOutlinePen = 1.1;
constexpr double kDetailPen = 0.6;

// Pixel coordinates, y down.
constexpr const char* kOutlines[] = {
    // monitor bezel, the curved screen and the stand
    "M 52 8 L 154 8 Q 164 8 164 18 L 164 94 Q 164 104 154 104 L 52 104 Q 42 104 42 94 "
    "L 42 18 Q 42 8 52 8 Z",
    "M 58 18 Q 103 14 148 18 Q 153 53 148 86 Q 103 90 58 86 Q 53 53 58 18 Z",
    "M 88 104 L 82 113 M 118 104 L 124 113",
    // case, drive bay, power button
    "M 30 113 L 176 113 Q 180 113 180 117 L 180 139 Q 180 143 176 143 L 30 143 Q 26 143 26 139 "
    "L 26 117 Q 26 113 30 113 Z",
    "M 38 120 L 88 120 L 88 134 L 38 134 Z",
    "M 161 128 Q 161 124 165 124 Q 169 124 169 128 Q 169 132 165 132 Q 161 132 161 128 Z",
    // keyboard in perspective
    "M 32 150 L 174 150 L 190 176 L 16 176 Z",
};

constexpr const char* kDetails[] = {
    // a page of report lines on the screen
    "M 66 28 L 140 28",
    "M 66 38 L 104 38 M 66 46 L 126 46 M 66 54 L 116 54 M 66 62 L 132 62 M 66 70 L 100 70",
    // screen glint
    "M 134 24 L 142 32 M 138 22 L 144 28",
    // bezel buttons and lamp
    "M 120 97 L 128 97 M 132 97 L 140 97 M 150 97 L 152 97",
    // floppy slot, vents
    "M 46 127 L 80 127",
    "M 104 120 L 104 136 M 110 120 L 110 136 M 116 120 L 116 136 M 122 120 L 122 136",
    // cable from the keyboard to the case
    "M 103 150 Q 103 146 100 143",
};

// Key rows: short strokes between the keyboard's slanted sides, which run from its back
// corners (32, 150) and (174, 150) out to its front corners (16, 176) and (190, 176).
constexpr double kKeyboardBack = 150, kKeyboardFront = 176;
constexpr double kBackLeft = 32, kBackRight = 174, kSideSpread = 16;
constexpr int kKeyRows = 4;
constexpr double kKeyTop = 155, kKeyRowStep = 5.5;
constexpr double kKeyPitch = 7.5, kKeyGap = 3, kKeyMargin = 5;

std::vector<Polyline> KeyStrokes() {
  std::vector<Polyline> keys;
  for (int row = 0; row < kKeyRows; ++row) {
    const double y = kKeyTop + row * kKeyRowStep;
    const double spread = (y - kKeyboardBack) * kSideSpread / (kKeyboardFront - kKeyboardBack);
    const double left = kBackLeft - spread + kKeyMargin;
    const double right = kBackRight + spread - kKeyMargin;
    for (double x = left; x + kKeyPitch - kKeyGap <= right; x += kKeyPitch)
      keys.push_back({{x, y}, {x + kKeyPitch - kKeyGap, y}});
  }
  return keys;
}

}  // namespace

Image DrawComputer() {
  CoverageMask lines(kComputerWidth, kComputerHeight);
  for (const char* path : kOutlines) lines.AddStroke(ParsePath(path), Nib::Round(kOutlinePen));
  for (const char* path : kDetails) lines.AddStroke(ParsePath(path), Nib::Round(kDetailPen));
  lines.AddStroke(KeyStrokes(), Nib::Round(kDetailPen + 0.2));
  // Smooth towards the page blue, but keep untouched pixels pure black: those are the
  // ones the window leaves out.
  Image picture(kComputerWidth, kComputerHeight, kPageBlue);
  Paint(picture, lines, kLine);
  for (int y = 0; y < kComputerHeight; ++y) {
    for (int x = 0; x < kComputerWidth; ++x) {
      if (lines.Count(x, y) == 0) picture.Set(x, y, Rgb{0, 0, 0});
    }
  }
  return picture;
}

}  // namespace corvane
