#include "components/balloon_fill.h"

#include <algorithm>
#include <cmath>

namespace corvane {

void BlendRow(uint8_t* screen, const uint8_t* fill, const TTransparency* weights, size_t pixels) {
  for (size_t x = 0; x < pixels; ++x) {
    const uint32_t t = weights[x] < kMaxTransparency ? weights[x] : kMaxTransparency;
    const uint32_t f = kMaxTransparency - t;
    uint8_t* out = screen + 3 * x;
    const uint8_t* in = fill + 3 * x;
    out[0] = static_cast<uint8_t>((in[0] * f + out[0] * t) / 100u);
    out[1] = static_cast<uint8_t>((in[1] * f + out[1] * t) / 100u);
    out[2] = static_cast<uint8_t>((in[2] * f + out[2] * t) / 100u);
  }
}

std::vector<uint8_t> ColorRow(TColor color, size_t pixels) {
  std::vector<uint8_t> row(3 * pixels);
  for (size_t x = 0; x < pixels; ++x) {
    row[3 * x] = BlueOf(color);
    row[3 * x + 1] = GreenOf(color);
    row[3 * x + 2] = RedOf(color);
  }
  return row;
}

TTransparency GradientWeight(TTransparency start, TTransparency end, int32_t extent,
                             int32_t position) {
  if (extent <= 0) return start;
  const long double step =
      (static_cast<long double>(end) - static_cast<long double>(start)) / extent * position;
  const long double t = start + std::nearbyint(step);
  return static_cast<TTransparency>(std::clamp<long double>(t, 0, kMaxTransparency));
}

void RowWeights(TTransparencyStyle style, TTransparency start, TTransparency end, int32_t width,
                int32_t height, int32_t y, std::vector<TTransparency>& weights) {
  const size_t pixels = width >= 0 ? static_cast<size_t>(width) + 1 : 0;
  weights.resize(pixels);
  switch (style) {
    case TTransparencyStyle::tsHGradient:
      for (size_t x = 0; x < pixels; ++x) {
        weights[x] = GradientWeight(start, end, width, static_cast<int32_t>(x));
      }
      return;
    case TTransparencyStyle::tsVGradient:
      std::fill(weights.begin(), weights.end(), GradientWeight(start, end, height, y));
      return;
    case TTransparencyStyle::tsNone:
    case TTransparencyStyle::tsConstant:
      break;
  }
  std::fill(weights.begin(), weights.end(), start);
}

std::vector<BalloonPoint> WallpaperTiles(int32_t width, int32_t height, int32_t wallWidth,
                                         int32_t wallHeight) {
  std::vector<BalloonPoint> tiles;
  if (wallWidth <= 0 || wallHeight <= 0 || width < 0 || height < 0) return tiles;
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
