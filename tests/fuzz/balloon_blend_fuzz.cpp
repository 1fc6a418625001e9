// The balloon's blend, for any size, style and transparencies: with rows as
// the hint window gives them, every byte becomes the integer blend of its fill
// and screen bytes at the transparency (between the two ends for a gradient);
// with a negative size or too few rows nothing is touched.
#include <fuzzer/FuzzedDataProvider.h>

#include <algorithm>
#include <vector>

#include "components/balloon_fill.h"
#include "tests/fuzz/fuzz_check.h"

using namespace corvane;

namespace {

constexpr int32_t kLargestSide = 40;

// Whether out is the blend of fill and screen at some transparency from lo to hi.
bool IsBlendBetween(uint8_t out, uint8_t fill, uint8_t screen, int lo, int hi) {
  for (int t = lo; t <= hi; ++t) {
    if (out == BlendByte(fill, screen, static_cast<TTransparency>(t))) return true;
  }
  return false;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  FuzzedDataProvider input(data, size);
  BlendStyle style;
  style.style = input.PickValueInArray({TTransparencyStyle::tsNone, TTransparencyStyle::tsConstant,
                                        TTransparencyStyle::tsHGradient,
                                        TTransparencyStyle::tsVGradient});
  style.start = input.ConsumeIntegralInRange<TTransparency>(0, 100);
  style.end = input.ConsumeIntegralInRange<TTransparency>(0, 100);
  const int32_t width = input.ConsumeIntegralInRange<int32_t>(-2, kLargestSide);
  const int32_t height = input.ConsumeIntegralInRange<int32_t>(-2, kLargestSide);
  const bool shortOfRows = input.ConsumeIntegralInRange(0, 15) == 0;
  const size_t rowBytes = static_cast<size_t>(std::max(width + 1, 0)) * 3;
  const size_t rowCount = static_cast<size_t>(std::max(height + 1 - (shortOfRows ? 1 : 0), 0));

  std::vector<std::vector<uint8_t>> screen(rowCount, std::vector<uint8_t>(rowBytes));
  std::vector<std::vector<uint8_t>> fill(rowCount, std::vector<uint8_t>(rowBytes));
  for (size_t y = 0; y < rowCount; ++y) {
    for (size_t i = 0; i < rowBytes; ++i) {
      screen[y][i] = input.ConsumeIntegral<uint8_t>();
      fill[y][i] = input.ConsumeIntegral<uint8_t>();
    }
  }
  const std::vector<std::vector<uint8_t>> before = screen;
  std::vector<uint8_t*> screenRows;
  std::vector<const uint8_t*> fillRows;
  for (size_t y = 0; y < rowCount; ++y) {
    screenRows.push_back(screen[y].data());
    fillRows.push_back(fill[y].data());
  }
  BlendBackground(style, width, height, screenRows, fillRows);

  const bool whole = width >= 0 && height >= 0 && !shortOfRows;
  const bool gradient = style.style == TTransparencyStyle::tsHGradient ||
                        style.style == TTransparencyStyle::tsVGradient;
  const int lo = gradient ? std::min(style.start, style.end) : style.start;
  const int hi = gradient ? std::max(style.start, style.end) : style.start;
  for (size_t y = 0; y < rowCount; ++y) {
    for (size_t i = 0; i < rowBytes; ++i) {
      const uint8_t out = screen[y][i];
      if (whole) {
        FUZZ_CHECK(IsBlendBetween(out, fill[y][i], before[y][i], lo, hi));
      } else {
        FUZZ_CHECK(out == before[y][i]);
      }
    }
  }
  return 0;
}
