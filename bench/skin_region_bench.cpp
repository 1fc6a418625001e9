// Times the window region of the real skin: the whole BuildBitmapRegion, and
// the run extraction alone over the skin's 32-bit pixels, each against one
// plain pass over the same pixels, interleaved in one run. A fourth figure,
// the skin's one 32-bit copy into fresh memory, shows what the build pays
// before it reads a pixel. Prints the medians.
//   corvane_skin_region_bench [REPETITIONS]
#include <windows.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <memory>
#include <vector>

#include "bench/bench_timing.h"
#include "components/BitmapRegion.h"
#include "components/skin_runs.h"
#include "framework/Bitmap.h"

namespace corvane {
namespace {

constexpr int32_t kTolerance = 1;  // the main window's setting

double Microseconds(const std::function<void()>& work) {
  const double start = Now();
  work();
  return (Now() - start) * 1e6;
}

// The baseline: every pixel read once and compared with the key.
volatile uint32_t g_sink = 0;
void PlainPass(const uint8_t* bits, int width, int height, int stride, uint32_t key) {
  uint32_t matches = 0;
  for (int y = 0; y < height; ++y) {
    const auto* row = reinterpret_cast<const uint32_t*>(bits + static_cast<size_t>(y) * stride);
    for (int x = 0; x < width; ++x) matches += row[x] == key;
  }
  g_sink = matches;
}

int Run(int repetitions) {
  TBitmap skin;
  if (!skin.LoadFromResourceName(GetModuleHandleA(nullptr), "SKIN")) {
    std::fprintf(stderr, "bench: no SKIN bitmap\n");
    return 1;
  }
  const TColor key = skin.Canvas().Pixel(0, 0);  // as arTopLeft picks it
  TBitmap pixels;  // the same 32-bit copy the region build reads
  pixels.SetPixelFormat(TPixelFormat::pf32bit);
  pixels.SetSize(skin.Width(), skin.Height());
  pixels.Canvas().Draw(0, 0, skin);
  GdiFlush();
  const uint8_t* bits = pixels.ScanLine(pixels.Height() - 1);  // bottom-up: the last row is first
  const int width = pixels.Width();
  const int height = pixels.Height();
  const int stride = pixels.Stride();
  const uint32_t keyPixel = static_cast<uint32_t>(RedOf(key)) << 16 |
                            static_cast<uint32_t>(GreenOf(key)) << 8 | BlueOf(key);
  const KeyRange range = MakeKeyRange(key, kTolerance);

  std::vector<double> plain;
  std::vector<double> extraction;
  std::vector<double> build;
  std::vector<double> freshCopy;
  int runs = 0;
  for (int i = 0; i < repetitions; ++i) {
    plain.push_back(Microseconds([&] { PlainPass(bits, width, height, stride, keyPixel); }));
    extraction.push_back(Microseconds([&] {
      runs = 0;
      ForEachOpaqueRun(bits, width, height, stride, range, [&runs](const RunRect&) { ++runs; });
    }));
    TOwnedRegion region;
    build.push_back(Microseconds([&] { region = BuildBitmapRegion(&skin, key, kTolerance); }));
    if (!region) {
      std::fprintf(stderr, "bench: no region\n");
      return 1;
    }
    freshCopy.push_back(Microseconds([&] {
      const std::unique_ptr<uint32_t[]> fresh(new uint32_t[static_cast<size_t>(width) * height]);
      skin.CopyPixels32(fresh.get());
    }));
  }
  const double plainMedian = Median(plain);
  const double extractionMedian = Median(extraction);
  const double buildMedian = Median(build);
  std::printf("skin %d x %d, %d runs, %d repetitions (medians)\n", width, height, runs,
              repetitions);
  std::printf("plain pass over the 32-bit pixels: %8.1f us\n", plainMedian);
  std::printf("run extraction alone:              %8.1f us  (%.2f x the plain pass; goal well under 1 ms)\n",
              extractionMedian, extractionMedian / plainMedian);
  std::printf("BuildBitmapRegion, whole:          %8.1f us  (%.2f x the plain pass; goal <= 3)\n",
              buildMedian, buildMedian / plainMedian);
  const double freshMedian = Median(freshCopy);
  std::printf("its 32-bit copy alone:              %8.1f us  (%.2f x the plain pass)\n", freshMedian,
              freshMedian / plainMedian);
  return 0;
}

}  // namespace
}  // namespace corvane

int main(int argc, char** argv) {
  const int repetitions = argc > 1 ? std::max(1, std::atoi(argv[1])) : 201;
  return corvane::Run(repetitions);
}
