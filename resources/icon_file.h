#pragma once
// Icon (.ico) and cursor (.cur) files: each picture is an info header, a colour table,
// the colour bits and the 1-bit transparency mask, rows bottom-up.

#include <vector>

#include "resources/byte_writer.h"
#include "resources/raster.h"

namespace corvane {

inline constexpr int kClearPixel = -1;

// A square 16-colour picture: a palette index per pixel, or kClearPixel.
struct IconPicture {
  int size = 0;
  std::vector<int> pixels;  // size * size, top row first
};

// 4 bits per pixel; `palette` holds the 16 colours.
Bytes EncodeIcon(const std::vector<IconPicture>& pictures, const std::vector<Rgb>& palette);

enum class CursorInk { kClear, kBlack, kWhite };

// A black-and-white cursor with its hot spot (x right, y down from the top left).
struct CursorPicture {
  int size = 0;
  std::vector<CursorInk> pixels;  // size * size, top row first
  int hotX = 0;
  int hotY = 0;
};

Bytes EncodeCursor(const CursorPicture& picture);

}  // namespace corvane
