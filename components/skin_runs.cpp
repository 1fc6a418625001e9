/*
 * Turns a key colour and tolerance into inclusive per-channel ranges. It then scans a bottom-up
 * 32-bit pixel array row by row, passing each horizontal stretch of pixels that fall outside those
 * ranges to a callback. KeyRange::IsTransparent tests one pixel with plain comparisons, while the
 * scanner uses ChannelTest for the same inclusive test. OpaqueRuns only gathers the callback's
 * runs into a vector.
 */
#include "components/skin_runs.h"

#include <algorithm>
#include <cstring>

namespace corvane {
namespace {

int ClampChannel(int64_t value) { return static_cast<int>(std::clamp<int64_t>(value, 0, 255)); }

ChannelRange RangeAround(int channel, int32_t tolerance) {
  // Channel 200 with tolerance 100 gives {100, 255}, and tolerance -5 gives {205, 195}, an empty
  // range. Widening to int64_t keeps a tolerance near INT32_MAX from overflowing int.
  return {ClampChannel(int64_t{channel} - tolerance), ClampChannel(int64_t{channel} + tolerance)};
}

// One channel's test without branches: value - low, wrapped to unsigned, is at
// most high - low exactly when low <= value <= high.
struct ChannelTest {
  uint32_t low;
  uint32_t span;
  explicit ChannelTest(const ChannelRange& range)
      : low(static_cast<uint32_t>(range.low)),
        span(static_cast<uint32_t>(range.high - range.low)) {}
  // With low 10 and span 20, value 5 becomes 5 - 10, which wraps to 4294967291 and is above 20, so
  // it is outside; value 30 gives 20 and is inside.
  bool Holds(uint32_t value) const { return value - low <= span; }
};

bool IsEmpty(const ChannelRange& range) { return range.low > range.high; }

uint32_t PixelAt(const uint8_t* row, int x) {
  uint32_t pixel;
  // memcpy reads the four bytes without requiring row + 4 * x to be aligned for uint32_t.
  std::memcpy(&pixel, row + static_cast<size_t>(x) * 4, sizeof pixel);
  return pixel;
}

}  // namespace

bool KeyRange::IsTransparent(uint32_t pixel) const {
  const int r = static_cast<int>((pixel >> 16) & 0xFF);
  const int g = static_cast<int>((pixel >> 8) & 0xFF);
  const int b = static_cast<int>(pixel & 0xFF);
  return red.low <= r && r <= red.high && green.low <= g && g <= green.high && blue.low <= b &&
         b <= blue.high;
}

KeyRange MakeKeyRange(TColor color, int32_t tolerance) {
  return {RangeAround(RedOf(color), tolerance), RangeAround(GreenOf(color), tolerance),
          RangeAround(BlueOf(color), tolerance)};
}

void ForEachOpaqueRun(const uint8_t* bits, int width, int height, int stride, const KeyRange& key,
                      const RunCallback& onRun) {
  // stride / 4 < width rejects rows too short to hold width pixels.
  if (!bits || width <= 0 || height <= 0 || stride / 4 < width) return;
  // With an empty channel range no pixel is transparent: every row is one run.
  const bool keysNothing = IsEmpty(key.red) || IsEmpty(key.green) || IsEmpty(key.blue);
  // For an empty range, high - low is negative and wraps to a huge span that would accept every
  // value. keysNothing short-circuits these tests in that case.
  const ChannelTest red(key.red);
  const ChannelTest green(key.green);
  const ChannelTest blue(key.blue);
  auto opaque = [&](uint32_t pixel) {
    return keysNothing || !(red.Holds((pixel >> 16) & 0xFF) && green.Holds((pixel >> 8) & 0xFF) &&
                            blue.Holds(pixel & 0xFF));
  };
  for (int y = 0; y < height; ++y) {
    // y counts from the top, but the array stores the top row last, so y = 0 reads stored row
    // height - 1.
    const uint8_t* row = bits + static_cast<size_t>(height - 1 - y) * static_cast<size_t>(stride);
    int x = 0;
    while (x < width) {
      const int start = x;
      while (x < width && opaque(PixelAt(row, x))) ++x;
      if (x > start) onRun(RunRect{start, y, x, y + 1});
      ++x;  // past the transparent pixel that ended the run
    }
  }
}

std::vector<RunRect> OpaqueRuns(const uint8_t* bits, int width, int height, int stride,
                                TColor color, int32_t tolerance) {
  std::vector<RunRect> runs;
  ForEachOpaqueRun(bits, width, height, stride, MakeKeyRange(color, tolerance),
                   [&runs](const RunRect& run) { runs.push_back(run); });
  return runs;
}

}  // namespace corvane
