/*
 * Builds a window region from a bitmap's opaque pixels. BuildBitmapRegion copies the bitmap into a
 * packed 32-bit buffer, ForEachOpaqueRun reports each run outside the key range, and a RunBatcher
 * hands batches of runs to RegionFromBatches. Grow sizes a global block for a header plus a
 * batch's rectangles, and Take fills that header, makes a region through g_regionFromRects and ORs
 * it into the result.
 */
#include "components/BitmapRegion.h"

#include <memory>
#include <new>

#include "components/assertion_failure.h"
#include "components/run_batches.h"
#include "components/skin_runs.h"
#include "framework/GlobalBlock.h"

namespace corvane {
namespace {

constexpr char kSource[] = "SkinImage";

// SetRegionFromRects swaps this call and returns the old one, so a test can restore it.
TRegionFromRects g_regionFromRects = ExtCreateRegion;

static_assert(sizeof(RGNDATAHEADER) == 32, "a region's header is 32 bytes");
// Lets the runs the batcher writes through Grow's RunRect pointer be read as the RGNDATA rectangle
// buffer.
static_assert(sizeof(RunRect) == sizeof(RECT), "runs are stored as the region's rectangles");

// The header plus capacity rectangles; a capacity of 100 gives 32 + 16 * 100 = 1632 bytes.
DWORD StoreBytes(int capacity) {
  return static_cast<DWORD>(sizeof(RGNDATAHEADER) + sizeof(RECT) * static_cast<size_t>(capacity));
}

// Turns batches of runs, kept in a movable global block, into one region.
class RegionFromBatches {
 public:
  RunRect* Grow(int capacity) {
    data_ = static_cast<RGNDATA*>(store_.Resize(StoreBytes(capacity)));
    if (!data_) throw EAssertionFailed(kSource, "the rectangle buffer cannot be locked");
    return reinterpret_cast<RunRect*>(data_->Buffer);
  }

  void Take(const RunBatch& batch) {
    RGNDATAHEADER& header = data_->rdh;
    header.dwSize = sizeof(RGNDATAHEADER);
    header.iType = RDH_RECTANGLES;
    header.nCount = static_cast<DWORD>(batch.count);
    header.nRgnSize = 0;
    header.rcBound = {batch.bounds.left, batch.bounds.top, batch.bounds.right, batch.bounds.bottom};
    // The byte count covers the batch's capacity, not only its count; made holds the new handle,
    // which is released once it has been ORed in.
    TOwnedRegion made(g_regionFromRects(nullptr, StoreBytes(batch.capacity), data_));
    if (!made) throw EAssertionFailed(kSource, "no region from the rectangles");
    // The first batch's region becomes the result itself, so there is nothing to combine.
    if (!region_) {
      region_ = std::move(made);
    } else {
      CombineRgn(region_.Get(), region_.Get(), made.Get(), RGN_OR);
    }
  }

  TOwnedRegion Result() { return std::move(region_); }

 private:
  TGlobalBlock store_;
  RGNDATA* data_ = nullptr;  // the locked store
  TOwnedRegion region_;
};

}  // namespace

TRegionFromRects SetRegionFromRects(TRegionFromRects call) {
  const TRegionFromRects previous = g_regionFromRects;
  g_regionFromRects = call;
  return previous;
}

TOwnedRegion BuildBitmapRegion(TBitmap* bitmap, TColor color, int32_t tolerance) {
  if (!bitmap || bitmap->Width() <= 0 || bitmap->Height() <= 0) return {};
  const int width = bitmap->Width();
  const int height = bitmap->Height();
  // Left as it comes: every pixel is written by the copy, so nothing is touched twice.
  const std::unique_ptr<uint32_t[]> pixels(new (std::nothrow)
                                                uint32_t[static_cast<size_t>(width) * height]);
  if (!pixels || !bitmap->CopyPixels32(pixels.get())) return {};

  RegionFromBatches region;
  RunBatcher batcher([&region](int capacity) { return region.Grow(capacity); },
                     [&region](const RunBatch& batch) { region.Take(batch); });
  // The copy is packed, so each row is width * 4 bytes.
  ForEachOpaqueRun(reinterpret_cast<const uint8_t*>(pixels.get()), width, height,
                   width * static_cast<int>(sizeof(uint32_t)),
                   MakeKeyRange(ColorToRGB(color), tolerance),
                   [&batcher](const RunRect& run) { batcher.Add(run); });
  batcher.Finish();
  return region.Result();
}

}  // namespace corvane
