// The skin's key range, its runs of opaque pixels and their batches, over
// small pixel arrays laid out as a bottom-up 32-bit DIB keeps them.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <ostream>
#include <string>
#include <vector>

#include "components/run_batches.h"
#include "components/skin_auto_render.h"
#include "components/skin_runs.h"

namespace corvane {

// These live in corvane, so gtest finds them by argument lookup and prints rectangles, ranges and
// points readably in failure messages.
void PrintTo(const RunRect& r, std::ostream* out) {
  *out << "(" << r.left << ", " << r.top << ", " << r.right << ", " << r.bottom << ")";
}

void PrintTo(const ChannelRange& r, std::ostream* out) { *out << r.low << ".." << r.high; }

void PrintTo(const PickPoint& p, std::ostream* out) { *out << "(" << p.x << ", " << p.y << ")"; }

namespace {

// The padding keeps the stride from equalling width × 4, so a reader that ignored the stride would
// read the wrong rows.
constexpr int kPadding = 8;  // bytes past each row, so that the stride matters

// A DIB pixel 0x00RRGGBB.
constexpr uint32_t Dib(int r, int g, int b) {
  // Red goes in bits 16 to 23 and blue in the low byte. For example, Dib(255, 255, 0) is
  // 0x00FFFF00.
  return static_cast<uint32_t>(r) << 16 | static_cast<uint32_t>(g) << 8 |
         static_cast<uint32_t>(b);
}

// The same key colour given twice, once as a DIB pixel and once through RGBColor; tests pass the
// second as the key and draw with the first.
constexpr uint32_t kKeyPixel = Dib(255, 255, 0);
constexpr TColor kKeyColor = RGBColor(255, 255, 0);
// Far from the key on every channel, so it never matches a small tolerance.
constexpr uint32_t kBody = Dib(10, 20, 30);

// Rows given top first, stored bottom-up with padding, as the region build reads them.
class Pixels {
 public:
  // Every byte starts as 0xEE, so the padding is never zero. Top row y goes to offset (height - 1
  // - y) × stride; with 3 rows, the top row sits at 2 × stride. Each row must hold at least width
  // pixels.
  Pixels(int width, const std::vector<std::vector<uint32_t>>& rows)
      : width_(width), height_(static_cast<int>(rows.size())), stride_(width * 4 + kPadding),
        bits_(static_cast<size_t>(stride_) * height_, 0xEE) {
    for (int y = 0; y < height_; ++y) {
      uint8_t* row = bits_.data() + static_cast<size_t>(height_ - 1 - y) * stride_;
      std::memcpy(row, rows[y].data(), static_cast<size_t>(width) * 4);
    }
  }
  // A picture drawn with '#' for the body colour and '.' for the key colour.
  static Pixels Drawn(const std::vector<std::string>& picture) {
    // The width comes from the first line, so every line should be that long. Any character other
    // than '#' becomes the key.
    std::vector<std::vector<uint32_t>> rows;
    for (const std::string& line : picture) {
      std::vector<uint32_t> row;
      for (char c : line) row.push_back(c == '#' ? kBody : kKeyPixel);
      rows.push_back(row);
    }
    return Pixels(static_cast<int>(picture.front().size()), rows);
  }

  // Runs over the buffer exactly as stored: bottom-up, with the padded stride.
  std::vector<RunRect> Runs(TColor key, int32_t tolerance) const {
    return OpaqueRuns(bits_.data(), width_, height_, stride_, key, tolerance);
  }
  const uint8_t* Bits() const { return bits_.data(); }
  int Width() const { return width_; }
  int Height() const { return height_; }
  int Stride() const { return stride_; }

 private:
  int width_;
  int height_;
  int stride_;
  // Owns the pixel bytes; Bits hands out a pointer into them.
  std::vector<uint8_t> bits_;
};

struct KeyCase {
  const char* what;
  TColor key;
  int32_t tolerance;
  ChannelRange red, green, blue;
};

TEST(KeyRange, SpansTheToleranceAroundEachChannelWithinTheChannelsEnds) {
  // The expected ranges follow low = max(0, c - tolerance) and high = min(255, c + tolerance). For
  // example, 250 ± 10 gives 240..255 and 3 ± 10 gives 0..13. A negative tolerance leaves low above
  // high, and the extreme tolerances must still clamp without overflowing.
  const KeyCase kCases[] = {
      {"exact colour only", RGBColor(255, 255, 0), 0, {255, 255}, {255, 255}, {0, 0}},
      {"upper end clamps", RGBColor(250, 128, 7), 10, {240, 255}, {118, 138}, {0, 17}},
      {"lower end clamps", RGBColor(3, 200, 255), 10, {0, 13}, {190, 210}, {245, 255}},
      {"grey, tolerance 1", RGBColor(192, 192, 192), 1, {191, 193}, {191, 193}, {191, 193}},
      {"negative: low above high", RGBColor(100, 0, 255), -1, {101, 99}, {1, 0}, {255, 254}},
      {"tolerance beyond any channel", RGBColor(1, 2, 3), 2147483647, {0, 255}, {0, 255}, {0, 255}},
      {"most negative tolerance", RGBColor(1, 2, 3), -2147483647 - 1, {255, 0}, {255, 0}, {255, 0}},
  };
  for (const KeyCase& c : kCases) {
    SCOPED_TRACE(c.what);
    const KeyRange range = MakeKeyRange(c.key, c.tolerance);
    EXPECT_EQ(c.red, range.red);
    EXPECT_EQ(c.green, range.green);
    EXPECT_EQ(c.blue, range.blue);
  }
}

// Channels are compared red with red: a DIB pixel is the reverse of a colour value.
TEST(KeyRange, ReadsADibPixelsChannelsInTheirOwnPlaces) {
  // Red spans 240..255, green 0..10 and blue 0..13. A pixel passes only if all three channels fall
  // in range.
  const KeyRange range = MakeKeyRange(RGBColor(250, 0, 3), 10);
  EXPECT_TRUE(range.IsTransparent(Dib(240, 10, 0)));
  EXPECT_TRUE(range.IsTransparent(Dib(255, 0, 13)));
  EXPECT_FALSE(range.IsTransparent(Dib(239, 0, 3)));
  EXPECT_FALSE(range.IsTransparent(Dib(250, 11, 3)));
  EXPECT_FALSE(range.IsTransparent(Dib(250, 0, 14)));
  EXPECT_FALSE(range.IsTransparent(Dib(3, 0, 250))) << "red and blue swapped";
  EXPECT_TRUE(range.IsTransparent(0xFF000000u | Dib(250, 0, 3))) << "the top byte is not a channel";
}

struct RunCase {
  const char* what;
  std::vector<std::string> picture;
  std::vector<RunRect> runs;
};

TEST(OpaqueRuns, MakeOneRectanglePerMaximalRunOfEachRow) {
  // Rectangles are half-open {left, top, right, bottom}. For example, {4, 0, 5, 1} is the single
  // pixel at x = 4 in the top row.
  const RunCase kCases[] = {
      {"no transparent pixel: one full-width run per row", {"####", "####"},
       {{0, 0, 4, 1}, {0, 1, 4, 2}}},
      {"all transparent: nothing", {"....", "...."}, {}},
      {"runs reaching both edges", {"##..#", ".###."},
       {{0, 0, 2, 1}, {4, 0, 5, 1}, {1, 1, 4, 2}}},
      {"single pixels between transparent ones", {".#.#.", "....."}, {{1, 0, 2, 1}, {3, 0, 4, 1}}},
      {"a 1 x 1 picture", {"#"}, {{0, 0, 1, 1}}},
      {"the top row comes first though stored last", {"#..", "..#", ".#."},
       {{0, 0, 1, 1}, {2, 1, 3, 2}, {1, 2, 2, 3}}},
  };
  for (const RunCase& c : kCases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(c.runs, Pixels::Drawn(c.picture).Runs(kKeyColor, 0));
  }
}

struct ToleranceCase {
  const char* what;
  uint32_t pixel;
  TColor key;
  int32_t tolerance;
  bool transparent;
};

TEST(OpaqueRuns, KeyOutEveryPixelWithinTheTolerance) {
  const ToleranceCase kCases[] = {
      {"tolerance 0: the exact colour", Dib(250, 3, 128), RGBColor(250, 3, 128), 0, true},
      {"tolerance 0: one step off", Dib(249, 3, 128), RGBColor(250, 3, 128), 0, false},
      {"red 250 +- 10 reaches 255", Dib(255, 3, 128), RGBColor(250, 3, 128), 10, true},
      {"red 250 +- 10 starts at 240", Dib(240, 3, 128), RGBColor(250, 3, 128), 10, true},
      {"below 240", Dib(239, 3, 128), RGBColor(250, 3, 128), 10, false},
      {"green 3 +- 10 reaches 0", Dib(250, 0, 128), RGBColor(250, 3, 128), 10, true},
      {"green 3 +- 10 ends at 13", Dib(250, 13, 128), RGBColor(250, 3, 128), 10, true},
      {"above 13", Dib(250, 14, 128), RGBColor(250, 3, 128), 10, false},
      {"negative tolerance: not even the key", Dib(250, 3, 128), RGBColor(250, 3, 128), -1, false},
  };
  for (const ToleranceCase& c : kCases) {
    SCOPED_TRACE(c.what);
    // The tested pixel sits between two body pixels. A keyed pixel splits the row into two runs;
    // otherwise one run covers all three.
    const Pixels pixels(3, {{kBody, c.pixel, kBody}});
    const std::vector<RunRect> runs = pixels.Runs(c.key, c.tolerance);
    if (c.transparent) {
      EXPECT_EQ((std::vector<RunRect>{{0, 0, 1, 1}, {2, 0, 3, 1}}), runs);
    } else {
      EXPECT_EQ((std::vector<RunRect>{{0, 0, 3, 1}}), runs);
    }
  }
}

// A width of 2 needs 8 bytes a row, so a stride of 7 cannot walk it. Each bad shape, and a null
// array, must give no runs at all.
TEST(OpaqueRuns, ReadNothingOfAnArrayTheyCannotWalk) {
  const Pixels pixels = Pixels::Drawn({"##", "##"});
  const struct {
    const char* what;
    int width, height, stride;
  } kCases[] = {
      {"no width", 0, 2, pixels.Stride()},
      {"negative height", 2, -1, pixels.Stride()},
      {"stride shorter than a row", 2, 2, 7},
      {"negative stride", 2, 2, -pixels.Stride()},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.what);
    EXPECT_TRUE(OpaqueRuns(pixels.Bits(), c.width, c.height, c.stride, kKeyColor, 0).empty());
  }
  EXPECT_TRUE(OpaqueRuns(nullptr, 2, 2, 8, kKeyColor, 0).empty());
}

// Records what a batcher asks for and hands on; the store is a plain array.
class BatchRecorder {
 public:
  // The first callback is given a capacity and must return storage for that many rectangles; the
  // second receives each batch.
  RunBatcher MakeBatcher() {
    return RunBatcher(
        [this](int capacity) {
          grows.push_back(capacity);
          store.resize(static_cast<size_t>(capacity));
          return store.data();
        },
        [this](const RunBatch& batch) {
          // The rectangles are copied out because the same store is reused after every flush.
          batches.push_back({std::vector<RunRect>(batch.rects, batch.rects + batch.count),
                             batch.capacity, batch.bounds});
        });
  }

  struct Batch {
    std::vector<RunRect> rects;
    int capacity;
    RunRect bounds;
  };
  std::vector<int> grows;
  std::vector<RunRect> store;
  std::vector<Batch> batches;
};

// A picture with `runs` single-pixel runs, 50 to a row: ".#.#.#...".
Pixels PictureWithRuns(int runs) {
  // Rows are 100 wide with '#' at odd columns, giving 50 runs a row, and the last row holds what
  // is left. 2000 runs make 40 full rows, so the bounds are {1, 0, 100, 40}.
  std::vector<std::string> picture;
  for (int left = runs; left > 0; left -= 50) {
    std::string row(100, '.');
    for (int i = 0; i < 50 && i < left; ++i) row[2 * i + 1] = '#';
    picture.push_back(row);
  }
  return Pixels::Drawn(picture);
}

TEST(RunBatches, ExactlyTwoThousandRunsFlushOnceDuringTheScanAndOnceEmptyAtTheEnd) {
  const Pixels pixels = PictureWithRuns(2000);
  BatchRecorder recorder;
  RunBatcher batcher = recorder.MakeBatcher();
  // Runs arrive one by one in the same order OpaqueRuns returns them, as the comparison below
  // checks.
  ForEachOpaqueRun(pixels.Bits(), pixels.Width(), pixels.Height(), pixels.Stride(),
                   MakeKeyRange(kKeyColor, 0), [&](const RunRect& run) { batcher.Add(run); });
  ASSERT_EQ(1u, recorder.batches.size()) << "the full batch goes during the scan";
  batcher.Finish();
  ASSERT_EQ(2u, recorder.batches.size());

  const auto& full = recorder.batches[0];
  EXPECT_EQ(pixels.Runs(kKeyColor, 0), full.rects) << "the same as one batch of every run";
  EXPECT_EQ(2000, full.capacity);
  EXPECT_EQ((RunRect{1, 0, 100, 40}), full.bounds);
  const auto& last = recorder.batches[1];
  EXPECT_TRUE(last.rects.empty());
  EXPECT_EQ(kEmptyBounds, last.bounds);
  EXPECT_EQ(2000, last.capacity) << "the store keeps its size";

  std::vector<int> steps;
  for (int capacity = 100; capacity <= 2000; capacity += 100) steps.push_back(capacity);
  // The store grows in steps of 100: 100, 200 and so on to 2000, twenty requests in all.
  EXPECT_EQ(steps, recorder.grows);
}

TEST(RunBatches, StartANewBatchAfterAFlushWithoutGrowingFurther) {
  BatchRecorder recorder;
  RunBatcher batcher = recorder.MakeBatcher();
  // Runs {i, 7, i + 1, 8} sit side by side on one row. The first 2000 fill a batch, and the last
  // three start a new one with bounds of their own.
  for (int i = 0; i < 2003; ++i) batcher.Add({i, 7, i + 1, 8});
  batcher.Finish();
  ASSERT_EQ(2u, recorder.batches.size());
  EXPECT_EQ(2000u, recorder.batches[0].rects.size());
  EXPECT_EQ((std::vector<RunRect>{{2000, 7, 2001, 8}, {2001, 7, 2002, 8}, {2002, 7, 2003, 8}}),
            recorder.batches[1].rects);
  EXPECT_EQ((RunRect{2000, 7, 2003, 8}), recorder.batches[1].bounds) << "bounds start afresh";
  EXPECT_EQ(2000, recorder.grows.back());
}

TEST(RunBatches, AskForTheFirstHundredBeforeAnyRunAndFlushAnEmptyBatchAtTheEnd) {
  BatchRecorder recorder;
  RunBatcher batcher = recorder.MakeBatcher();
  // Construction alone asks for the first 100 places.
  EXPECT_EQ(std::vector<int>{100}, recorder.grows);
  batcher.Finish();
  ASSERT_EQ(1u, recorder.batches.size());
  EXPECT_EQ(0u, recorder.batches[0].rects.size());
  EXPECT_EQ(100, recorder.batches[0].capacity);
}

// Corners use width - 1 and height - 1, and the centre uses width / 2 and height / 2. For example,
// 5 × 3 gives (2, 1) and 554 × 414 gives (277, 207).
TEST(PickedPixel, ComesFromTheControlsSize) {
  const struct {
    TAutoRender mode;
    int width, height;
    PickPoint point;
  } kCases[] = {
      {TAutoRender::arTopLeft, 5, 3, {0, 0}},
      {TAutoRender::arTopRight, 5, 3, {4, 0}},
      {TAutoRender::arBottomLeft, 5, 3, {0, 2}},
      {TAutoRender::arBottomRight, 5, 3, {4, 2}},
      {TAutoRender::arCenter, 5, 3, {2, 1}},
      {TAutoRender::arCenter, 554, 414, {277, 207}},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(static_cast<int>(c.mode));
    EXPECT_TRUE(PicksPixel(c.mode));
    EXPECT_EQ(c.point, PickedPixel(c.mode, c.width, c.height));
  }
  // These two modes pick no pixel at all.
  EXPECT_FALSE(PicksPixel(TAutoRender::arNone));
  EXPECT_FALSE(PicksPixel(TAutoRender::arColor));
}

}  // namespace
}  // namespace corvane
