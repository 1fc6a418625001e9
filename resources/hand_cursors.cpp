/*
 * Builds the hand and arrow mouse cursors from character art. Each part is read through the
 * legend. Compose copies its non-clear values onto a clear 32 x 32 canvas at the part's offset and
 * adds the hot spot. Parts go down in list order, so later parts lie on top. EncodeCursor then
 * writes the cursor file.
 */
#include <vector>

#include "resources/icon_file.h"
#include "resources/icons.h"
#include "resources/pixel_art.h"

namespace corvane {
namespace {

// Every cursor is 32 x 32. Art smaller than that leaves the rest of the canvas clear.
constexpr int kCursorSize = 32;

// '.' clear, '#' black, 'o' white.
constexpr char kCursorLegend[] = ".#o";

// Row 0 has its first black pixel at x = 5, which is where MakeHandPointCursor puts the hot spot.
constexpr const char* kPointingHand[] = {
    ".....##..........", "....#oo#.........", "....#oo#.........", "....#oo#.........",
    "....#oo#.........", "....#oo###.......", "....#oo#oo###....", "....#oo#oo#oo##..",
    ".##.#oo#oo#oo#o#.", "#oo##oo#oo#oo#oo#", "#ooo#ooooooooooo#", ".#oo#ooooooooooo#",
    "..#ooooooooooooo#", "..#ooooooooooooo#", "...#oooooooooooo#", "...#ooooooooooo#.",
    "....#oooooooooo#.", "....#oooooooooo#.", ".....#oooooooo#..", ".....#oooooooo#..",
    ".....##########..",
};

// Row 0 starts black at x = 3, matching this cursor's hot spot (3, 0).
constexpr const char* kSmallPointingHand[] = {
    "...##.......", "..#oo#......", "..#oo#......", "..#oo#......", "..#oo###....", "..#oo#oo##..",
    "##.#oo#o#o#.", "#o##oooooo#.", ".#oooooooo#.", "..#ooooooo#.", "...#ooooo#..", "...#######..",
};

constexpr const char* kOpenHand[] = {
    "........##.........", "....##.#oo#.##.....", "...#oo##oo##oo#....", "...#oo##oo##oo#.##.",
    "...#oo##oo##oo##oo#", "...#oo##oo##oo##oo#", "...#oo##oo##oo##oo#", "...#oo##oo##oo##oo#",
    "##.#oooooooooooooo#", "#o##oooooooooooooo#", "#oo#oooooooooooooo#", ".#oo#ooooooooooooo#",
    "..#ooooooooooooooo#", "...#oooooooooooooo#", "...#ooooooooooooo#.", "....#oooooooooooo#.",
    "....#ooooooooooo#..", ".....#oooooooooo#..", ".....############..",
};

constexpr const char* kArrow[] = {
    "#......", "##.....", "#o#....", "#oo#...", "#ooo#..", "#oooo#.",
    "#ooooo#", "#oo####", "#o#....", "##.....", "#......",
};

constexpr const char* kClosedHand[] = {
    ".....##.##.##....", "....#oo#oo#oo##..", "..###oo#oo#oo#o#.", ".#oo#oo#oo#oo#oo#",
    "#oo#ooooooooooo#.", "#oo#oooooooooooo#", "#ooooooooooooooo#", ".#oooooooooooooo#",
    "..#oooooooooooo#.", "...#ooooooooooo#.", "....#ooooooooo#..", "....###########..",
};

struct Placement {
  PixelArt art;
  int left;
  int top;
};

// Each part must lie inside the canvas at its offset; the index is not bounds-checked.
CursorPicture Compose(const std::vector<Placement>& parts, int hotX, int hotY) {
  CursorPicture picture{kCursorSize,
                        std::vector<CursorInk>(kCursorSize * kCursorSize, CursorInk::kClear), hotX,
                        hotY};
  for (const Placement& part : parts) {
    const PixelArt& art = part.art;
    for (int y = 0; y < art.height; ++y) {
      for (int x = 0; x < art.width; ++x) {
        const int value = art.values[static_cast<size_t>(y) * art.width + x];
        // Zero (clear) pixels are skipped, so a part never erases what lies under it.
        if (value != 0)
          picture.pixels[static_cast<size_t>(part.top + y) * kCursorSize + part.left + x] =
              static_cast<CursorInk>(value);
      }
    }
  }
  return picture;
}

}  // namespace

Bytes MakeHandPointCursor() {
  return EncodeCursor(Compose({{ReadPixelArt(kPointingHand, kCursorLegend), 0, 0}}, 5, 0));
}

Bytes MakeSmallHandPointCursor() {
  return EncodeCursor(Compose({{ReadPixelArt(kSmallPointingHand, kCursorLegend), 0, 0}}, 3, 0));
}

Bytes MakeGrabHandCursor() {
  // The hot spot (10, 10) falls on a white palm pixel.
  return EncodeCursor(Compose({{ReadPixelArt(kOpenHand, kCursorLegend), 0, 0}}, 10, 10));
}

Bytes MakeGrabHandArrowCursor() {
  // The open hand sits at (8, 5), and its 19 x 19 art ends at 27 x 24. The arrow comes after it,
  // so the arrow lies on top. The hot spot (0, 0) is the arrow tip's black pixel.
  return EncodeCursor(Compose(
      {{ReadPixelArt(kOpenHand, kCursorLegend), 8, 5}, {ReadPixelArt(kArrow, kCursorLegend), 0, 0}},
      0, 0));
}

Bytes MakeDragHandCursor() {
  // The hot spot (8, 6) falls on the white fist in row 6.
  return EncodeCursor(Compose({{ReadPixelArt(kClosedHand, kCursorLegend), 0, 0}}, 8, 6));
}

}  // namespace corvane
