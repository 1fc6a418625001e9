#include "components/BitmapRegion.h"

#include "components/assertion_failure.h"
#include "components/run_batches.h"
#include "components/skin_runs.h"
#include "framework/GlobalBlock.h"

namespace corvane {
namespace {

constexpr char kSource[] = "SkinImage";

TRegionFromRects g_regionFromRects = ExtCreateRegion;

static_assert(sizeof(RGNDATAHEADER) == 32, "a region's header is 32 bytes");
static_assert(sizeof(RunRect) == sizeof(RECT), "runs are stored as the region's rectangles");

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
    TOwnedRegion made(g_regionFromRects(nullptr, StoreBytes(batch.capacity), data_));
    if (!made) throw EAssertionFailed(kSource, "no region from the rectangles");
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

// The DIB's row stride in bytes, rounded up to whole 32-bit words.
int DibStride(HBITMAP dib) {
  BITMAP description = {};
  if (GetObjectA(dib, sizeof description, &description) != sizeof description) return 0;
  return (description.bmWidthBytes + 3) / 4 * 4;
}

}  // namespace

TRegionFromRects SetRegionFromRects(TRegionFromRects call) {
  const TRegionFromRects previous = g_regionFromRects;
  g_regionFromRects = call;
  return previous;
}

TOwnedRegion BuildBitmapRegion(TBitmap* bitmap, TColor color, int32_t tolerance) {
  if (!bitmap) return {};
  const TMemoryDC memory(nullptr);
  if (!memory) return {};
  const int width = bitmap->Width();
  const int height = bitmap->Height();
  void* bits = nullptr;
  const TOwnedBitmap dib = CreateDibSection(width, height, TPixelFormat::pf32bit, {}, &bits);
  if (!dib) return {};
  const TSelectedObject selection(memory.Get(), dib.Get());
  const int stride = DibStride(dib.Get());
  // The bitmap's own context holds it; a bitmap can be selected into one context only.
  BitBlt(memory.Get(), 0, 0, width, height, bitmap->Canvas().Handle(), 0, 0, SRCCOPY);
  GdiFlush();

  RegionFromBatches region;
  RunBatcher batcher([&region](int capacity) { return region.Grow(capacity); },
                     [&region](const RunBatch& batch) { region.Take(batch); });
  ForEachOpaqueRun(static_cast<const uint8_t*>(bits), width, height, stride,
                   MakeKeyRange(ColorToRGB(color), tolerance),
                   [&batcher](const RunRect& run) { batcher.Add(run); });
  batcher.Finish();
  return region.Result();
}

}  // namespace corvane
