/*
 * Blends a fill into the screen pixels captured under a balloon, with a constant,
 * horizontal-gradient or vertical-gradient transparency, and lists the origins of wallpaper tiles.
 * The fill is either one solid colour row shared by all rows or a tiled wallpaper bitmap.
 * BlendBackground checks its rows first. For a horizontal gradient, BlendAcross builds the column
 * weights once; otherwise BlendDown rebuilds a BlendTable only when a row's weight changes. Rows
 * hold width + 1 pixels of 3 bytes each, and there are height + 1 rows. The transparency t is the
 * screen's share and the fill gets the rest, in fixed point undone by kHundredthShift.
 */
#include "components/balloon_fill.h"

#include <algorithm>
#include <cmath>
#include <optional>

namespace corvane {
namespace {

// Column by column weights, scaled for the division once for the whole
// background, so that a byte costs two multiplications.
void BlendAcross(const BlendStyle& style, int32_t width, size_t rows,
                 const std::vector<uint8_t*>& screenRows,
                 const std::vector<const uint8_t*>& fillRows) {
  const size_t pixels = static_cast<size_t>(width) + 1;
  std::vector<uint32_t> fillFactor(pixels), screenFactor(pixels);
  for (size_t x = 0; x < pixels; ++x) {
    // Each column gets its own weight along the width; with a start of 0 and an end of
    // kMaxTransparency, column 0 shows only the fill and column width shows only the screen.
    const uint32_t t = GradientWeight(style.start, style.end, width, static_cast<int32_t>(x));
    fillFactor[x] = (kMaxTransparency - t) * kHundredthFactor;
    screenFactor[x] = t * kHundredthFactor;
  }
  for (size_t y = 0; y < rows; ++y) {
    uint8_t* screen = screenRows[y];
    const uint8_t* fill = fillRows[y];
    // A pixel is three bytes, so both pointers advance by 3 and every byte of the pixel gets the
    // same pair of factors.
    for (size_t x = 0; x < pixels; ++x, screen += 3, fill += 3) {
      const uint32_t f = fillFactor[x];
      const uint32_t t = screenFactor[x];
      screen[0] = static_cast<uint8_t>((fill[0] * f + screen[0] * t) >> kHundredthShift);
      screen[1] = static_cast<uint8_t>((fill[1] * f + screen[1] * t) >> kHundredthShift);
      screen[2] = static_cast<uint8_t>((fill[2] * f + screen[2] * t) >> kHundredthShift);
    }
  }
}

// Row by row; a new table only where the transparency changes.
void BlendDown(const BlendStyle& style, int32_t width, int32_t height, size_t rows,
               const std::vector<uint8_t*>& screenRows,
               const std::vector<const uint8_t*>& fillRows) {
  // The row count of bytes matches the +1 pixel in the background's width, times 3 bytes per
  // 24-bit pixel.
  const size_t bytes = 3 * (static_cast<size_t>(width) + 1);
  std::optional<BlendTable> table;
  TTransparency tableWeight = 0;
  for (size_t y = 0; y < rows; ++y) {
    const TTransparency weight =
        style.style == TTransparencyStyle::tsVGradient
            ? GradientWeight(style.start, style.end, height, static_cast<int32_t>(y))
            : style.start;
    // For constant transparency every row weighs style.start, so the table is built once; a
    // vertical gradient rebuilds it only on rows where the rounded weight steps.
    if (!table || weight != tableWeight) {
      table.emplace(weight);
      tableWeight = weight;
    }
    table->Blend(screenRows[y], fillRows[y], bytes);
  }
}

}  // namespace

BlendTable::BlendTable(TTransparency t) {
  // Weights above kMaxTransparency are treated as fully showing the screen.
  const uint32_t weight = t < kMaxTransparency ? t : kMaxTransparency;
  for (uint32_t value = 0; value < 256; ++value) {
    fill_[value] = value * (kMaxTransparency - weight) * kHundredthFactor;
    screen_[value] = value * weight * kHundredthFactor;
  }
}

std::vector<uint8_t> ColorRow(TColor color, size_t pixels) {
  std::vector<uint8_t> row(3 * pixels);
  // Bytes go blue, green, red, the order of a 24-bit scan line.
  for (size_t x = 0; x < pixels; ++x) {
    row[3 * x] = BlueOf(color);
    row[3 * x + 1] = GreenOf(color);
    row[3 * x + 2] = RedOf(color);
  }
  return row;
}

TTransparency GradientWeight(TTransparency start, TTransparency end, int32_t extent,
                             int32_t position) {
  // A zero or negative extent would divide by zero, so the start weight stands.
  if (extent <= 0) return start;
  // Take start 20, end 80, extent 100 and position 25: the step is 60/100*25 = 15, so the weight
  // is 35. The result is rounded with nearbyint and clamped to 0..kMaxTransparency.
  const long double step =
      (static_cast<long double>(end) - static_cast<long double>(start)) / extent * position;
  const long double t = start + std::nearbyint(step);
  return static_cast<TTransparency>(std::clamp<long double>(t, 0, kMaxTransparency));
}

void BlendBackground(const BlendStyle& style, int32_t width, int32_t height,
                     const std::vector<uint8_t*>& screenRows,
                     const std::vector<const uint8_t*>& fillRows) {
  // Every check comes before any write. A negative size, a short row vector or a null row leaves
  // all pixels untouched.
  if (width < 0 || height < 0) return;
  const size_t rows = static_cast<size_t>(height) + 1;
  if (screenRows.size() < rows || fillRows.size() < rows) return;
  for (size_t y = 0; y < rows; ++y) {
    if (!screenRows[y] || !fillRows[y]) return;
  }
  if (style.style == TTransparencyStyle::tsHGradient) {
    BlendAcross(style, width, rows, screenRows, fillRows);
  } else {
    BlendDown(style, width, height, rows, screenRows, fillRows);
  }
}

std::vector<BalloonPoint> WallpaperTiles(int32_t width, int32_t height, int32_t wallWidth,
                                         int32_t wallHeight) {
  std::vector<BalloonPoint> tiles;
  if (wallWidth <= 0 || wallHeight <= 0 || width < 0 || height < 0) return tiles;
  // The loops run to across and down inclusively, so a partial tile covers the edge. With width
  // 100 and a tile 30 wide, across is 3 and the tiles start at x 0, 30, 60 and 90.
  const int64_t across = width / wallWidth;
  const int64_t down = height / wallHeight;
  for (int64_t i = 0; i <= across; ++i) {
    for (int64_t j = 0; j <= down; ++j) {
      tiles.push_back({static_cast<int32_t>(i * wallWidth), static_cast<int32_t>(j * wallHeight)});
    }
  }
  return tiles;
}

}  // namespace corvane
