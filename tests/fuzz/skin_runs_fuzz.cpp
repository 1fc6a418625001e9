// The skin's runs of opaque pixels, from any picture, key colour, tolerance and
// row stride: every run lies in the picture and holds only opaque pixels,
// every opaque pixel lies in exactly one run, and the batches a region is made
// of hold the same runs.
#include <fuzzer/FuzzedDataProvider.h>

#include <cstring>
#include <vector>

#include "components/run_batches.h"
#include "components/skin_runs.h"
#include "tests/fuzz/fuzz_check.h"

using namespace corvane;

namespace {

constexpr int kLargestSide = 96;

uint32_t PixelAt(const std::vector<uint8_t>& bits, int height, int stride, int x, int y) {
  uint32_t pixel;
  std::memcpy(&pixel, bits.data() + static_cast<size_t>(height - 1 - y) * stride + 4 * x, 4);
  return pixel;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  FuzzedDataProvider input(data, size);
  const int width = input.ConsumeIntegralInRange(1, kLargestSide);
  const int height = input.ConsumeIntegralInRange(1, kLargestSide);
  const int stride = 4 * width + 4 * input.ConsumeIntegralInRange(0, 3);
  const TColor key = input.ConsumeIntegral<uint32_t>() & 0x00FFFFFF;
  const int32_t tolerance = input.ConsumeBool() ? input.ConsumeIntegralInRange(-3, 12)
                                                : input.ConsumeIntegral<int32_t>();
  std::vector<uint8_t> bits(static_cast<size_t>(stride) * height);
  const std::vector<uint8_t> picture = input.ConsumeRemainingBytes<uint8_t>();
  // Few distinct colours, so that keyed pixels are common.
  for (size_t i = 0; i < bits.size() && !picture.empty(); ++i) bits[i] = picture[i % picture.size()];

  const KeyRange range = MakeKeyRange(key, tolerance);
  const std::vector<RunRect> runs = OpaqueRuns(bits.data(), width, height, stride, key, tolerance);
  std::vector<int> cover(static_cast<size_t>(width) * height, 0);
  for (const RunRect& run : runs) {
    FUZZ_CHECK(run.top >= 0 && run.top < height && run.bottom == run.top + 1);
    FUZZ_CHECK(run.left >= 0 && run.left < run.right && run.right <= width);
    for (int x = run.left; x < run.right; ++x) ++cover[static_cast<size_t>(run.top) * width + x];
  }
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      const bool opaque = !range.IsTransparent(PixelAt(bits, height, stride, x, y));
      FUZZ_CHECK(cover[static_cast<size_t>(y) * width + x] == (opaque ? 1 : 0));
    }
  }

  std::vector<RunRect> store;
  std::vector<RunRect> batched;
  RunBatcher batcher(
      [&store](int capacity) {
        store.resize(static_cast<size_t>(capacity));
        return store.data();
      },
      [&batched](const RunBatch& batch) {
        FUZZ_CHECK(batch.count >= 0 && batch.count <= kRunBatchSize);
        batched.insert(batched.end(), batch.rects, batch.rects + batch.count);
      });
  for (const RunRect& run : runs) batcher.Add(run);
  batcher.Finish();
  FUZZ_CHECK(batched == runs);
  return 0;
}
