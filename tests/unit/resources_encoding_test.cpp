/*
 * Checks the bitmap encoder by reading its output back with an independent reader and comparing
 * pixels, along with byte-level checks of row order, padding, colour tables and run splitting.
 * BmpReader takes width, height and depth from the header in its constructor. Read then picks
 * plain or run decoding from the compression field. Both paths write through Put, which flips
 * stored rows and counts every write, so a picture that runs outside its bounds or comes up short
 * fails. Pattern, Noise, EveryPixelItsOwnColour and Bands build images whose colour counts and
 * repetition steer the encoders, and ParsePath gets its own checks.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <vector>

#include "resources/bmp_file.h"
#include "resources/path.h"
#include "resources/raster.h"

namespace corvane {
namespace {

// Little-endian read of two bytes. For example, bytes {0x34, 0x12} give 0x1234. The caller keeps
// at + 1 inside the data.
uint32_t U16At(const Bytes& bytes, size_t at) { return bytes[at] | bytes[at + 1] << 8; }
// Joins two 16-bit halves, low half first, as the bitmap header stores its 32-bit fields.
uint32_t U32At(const Bytes& bytes, size_t at) {
  return U16At(bytes, at) | U16At(bytes, at + 2) << 16;
}

// Reads a bitmap file back, following the file format rather than the encoder: the
// colour table, then rows bottom-up, either stored plainly or as runs and literals.
// Throws when the data would draw outside the picture, skips pixels or runs short.
class BmpReader {
 public:
  // Header offsets follow the bitmap format: width at 18, height at 22 and bits per pixel at 28.
  // image_ is sized from width_ and height_, which works only because those members are declared
  // before it.
  explicit BmpReader(const Bytes& bmp)
      : bmp_(bmp),
        width_(static_cast<int>(U32At(bmp, 18))),
        height_(static_cast<int>(U32At(bmp, 22))),
        bits_(static_cast<int>(U16At(bmp, 28))),
        image_(width_, height_, Rgb{}) {
    // The colours-used field at 46 sets the table length. Entries start at 54 (14-byte file header
    // plus 40-byte info header), four bytes each, stored blue, green, red. A zero count leaves the
    // palette empty, so any indexed pixel then throws from palette_.at.
    const uint32_t colours = U32At(bmp, 46);
    for (uint32_t i = 0; i < colours; ++i) {
      const size_t at = 54 + 4 * i;
      palette_.push_back(Rgb{bmp.at(at + 2), bmp.at(at + 1), bmp.at(at)});
    }
  }

  Image Read() {
    // Any compression value other than kBiRgb is read as runs, with the depth choosing between
    // 8-bit and 4-bit handling.
    const uint32_t compression = U32At(bmp_, 30);
    if (compression == kBiRgb)
      ReadPlain();
    else
      ReadRuns();
    // Both paths only move forward through the picture, so the total reaches width times height
    // only if no pixel was skipped.
    if (written_ != static_cast<size_t>(width_) * height_)
      throw std::runtime_error("not every pixel written");
    return image_;
  }

 private:
  void ReadPlain() {
    // Rows sit BitmapRowBytes apart, so padding bytes are stepped over. For example, three 24-bit
    // pixels take 9 bytes, but the first test below expects rows of 12.
    const uint32_t rowBytes = BitmapRowBytes(width_, bits_);
    for (int row = 0; row < height_; ++row) {
      // The pixel data offset comes from the file header at 10.
      const size_t start = U32At(bmp_, 10) + row * rowBytes;
      for (int x = 0; x < width_; ++x) {
        if (bits_ == 24) {
          const size_t at = start + 3 * x;
          Put(x, row, Rgb{bmp_.at(at + 2), bmp_.at(at + 1), bmp_.at(at)});
        } else if (bits_ == 8) {
          Put(x, row, palette_.at(bmp_.at(start + x)));
        } else {
          const uint8_t pair = bmp_.at(start + x / 2);
          Put(x, row, palette_.at(x % 2 == 0 ? pair >> 4 : pair & 15));
        }
      }
    }
  }

  // Pairs are read from the data offset. A nonzero count is a run. A zero count is an escape: 0
  // ends the row, 1 ends the bitmap, 2 is a jump, and 3 or more starts a literal of that many
  // pixels.
  void ReadRuns() {
    size_t at = U32At(bmp_, 10);
    int x = 0, row = 0;
    for (;;) {
      const uint8_t count = bmp_.at(at++), value = bmp_.at(at++);
      if (count > 0) {
        for (int i = 0; i < count; ++i)
          Put(x++, row, palette_.at(bits_ == 8 ? value : i % 2 == 0 ? value >> 4 : value & 15));
      } else if (value == 0) {
        // A row ended early leaves pixels unwritten, which the total check in Read then catches.
        x = 0;
        ++row;
      } else if (value == 1) {
        break;
      } else if (value == 2) {
        // A jump would leave pixels unwritten, so it is refused outright.
        throw std::runtime_error("delta jump");
      } else {
        const size_t start = at;
        for (int i = 0; i < value; ++i) {
          const uint8_t byte = bmp_.at(bits_ == 8 ? at + i : at + i / 2);
          Put(x++, row, palette_.at(bits_ == 8 ? byte : i % 2 == 0 ? byte >> 4 : byte & 15));
        }
        // Literal bytes: one per pixel at 8 bits, half rounded up at 4 bits. The total is then
        // padded to an even count. For example, an 8-bit literal of 3 pixels takes 3 bytes plus 1
        // pad, and a 4-bit literal of 7 pixels takes 4 bytes with no pad.
        at += bits_ == 8 ? value : (value + 1) / 2;
        if ((at - start) % 2 != 0) ++at;
      }
    }
    // The end-of-bitmap mark must be the last thing in the file.
    if (at != bmp_.size()) throw std::runtime_error("bytes after the end-of-bitmap mark");
  }

  // Stored rows count from the bottom.
  void Put(int x, int storedRow, Rgb colour) {
    // Stored row 0 is the bottom of the picture. With height 2 it lands at y = 1.
    const int y = height_ - 1 - storedRow;
    if (!image_.Contains(x, y)) throw std::out_of_range("pixel outside the picture");
    image_.Set(x, y, colour);
    ++written_;
  }

  // A reference only, so the reader must not outlive the bytes it was given; DecodeBmp keeps both
  // within one expression.
  const Bytes& bmp_;
  int width_, height_, bits_;
  std::vector<Rgb> palette_;
  Image image_;
  size_t written_ = 0;
};

Image DecodeBmp(const Bytes& bmp) { return BmpReader(bmp).Read(); }

// A fatal assertion inside this helper returns only from the helper, so callers stop at the first
// differing pixel of one comparison, not of the whole test.
void ExpectSamePixels(const Image& expected, const Image& actual) {
  ASSERT_EQ(expected.Width(), actual.Width());
  ASSERT_EQ(expected.Height(), actual.Height());
  for (int y = 0; y < expected.Height(); ++y) {
    for (int x = 0; x < expected.Width(); ++x)
      ASSERT_EQ(expected.At(x, y), actual.At(x, y)) << "pixel (" << x << ", " << y << ")";
  }
}

// Rows are stored bottom-up as blue, green, red, padded to four bytes.
TEST(EncodeBmp, StoresRowsBottomUpAndPadded) {
  // With 3 pixels at 24 bits, each row is 9 bytes padded to 12, after the 54-byte headers. Pixel
  // (0, 0) is in the top row, which is stored last. Pixel (2, 1) is in the bottom row, which is
  // stored first, at bytes 6 to 8 as 9, 8, 7.
  Image image(3, 2, Rgb{0, 0, 0});
  image.Set(0, 0, Rgb{1, 2, 3});
  image.Set(2, 1, Rgb{7, 8, 9});
  const Bytes bmp = EncodeBmp(image);
  ASSERT_EQ(54u + 2 * 12, bmp.size());
  const Bytes bottomRow(bmp.begin() + 54, bmp.begin() + 66);
  const Bytes topRow(bmp.begin() + 66, bmp.end());
  EXPECT_EQ((Bytes{0, 0, 0, 0, 0, 0, 9, 8, 7, 0, 0, 0}), bottomRow);
  EXPECT_EQ((Bytes{3, 2, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0}), topRow);
}

TEST(EncodeBmp, ColourTableHoldsExactlyThePalette) {
  const IndexedImage image{5, 1, {Rgb{10, 20, 30}, Rgb{40, 50, 60}}, {0, 1, 1, 0, 1}};
  const Bytes bmp = EncodeBmp(image, PaletteStorage::k8Bit);
  // Two table entries of 4 bytes, plus one 5-pixel row padded to 8.
  ASSERT_EQ(54u + 2 * 4 + 8, bmp.size());
  EXPECT_EQ(2u, U32At(bmp, 46));  // colours used
  EXPECT_EQ((Bytes{30, 20, 10, 0, 60, 50, 40, 0}), Bytes(bmp.begin() + 54, bmp.begin() + 62));
  EXPECT_EQ((Bytes{0, 1, 1, 0, 1, 0, 0, 0}), Bytes(bmp.begin() + 62, bmp.end()));
}

// Runs stop at 255 pixels; the last row ends with the end-of-bitmap mark.
TEST(EncodeBmp, RunLength8SplitsLongRuns) {
  // 600 pixels split as 255 + 255 + 90. The data starts at 58, after one table entry, and ends
  // with the end-of-line pair 0, 0 and then the end-of-bitmap pair 0, 1.
  const IndexedImage image{600, 1, {Rgb{1, 2, 3}}, std::vector<uint8_t>(600, 0)};
  const Bytes bmp = EncodeBmp(image, PaletteStorage::kRle8);
  EXPECT_EQ(kBiRle8, U32At(bmp, 30));
  EXPECT_EQ((Bytes{255, 0, 255, 0, 90, 0, 0, 1}), Bytes(bmp.begin() + 58, bmp.end()));
  EXPECT_EQ(8u, U32At(bmp, 34));  // image size: the compressed bytes
}

struct PaletteCase {
  const char* name;
  IndexedImage image;
};

// Green of 255 - i keeps every entry distinct for up to 256 colours. Indices are laid out row by
// row from the top, calling index once per pixel.
IndexedImage Pattern(int width, int height, int colours, int (*index)(int x, int y)) {
  IndexedImage image{width, height, {}, {}};
  for (int i = 0; i < colours; ++i)
    image.palette.push_back(Rgb{static_cast<uint8_t>(i * 15), static_cast<uint8_t>(255 - i), 7});
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) image.indices.push_back(static_cast<uint8_t>(index(x, y)));
  }
  return image;
}

const PaletteCase kPaletteCases[] = {
    {"one pixel", Pattern(1, 1, 1, [](int, int) { return 0; })},
    {"no two neighbours alike, odd width", Pattern(7, 1, 7, [](int x, int) { return x; })},
    {"literal longer than 255", Pattern(300, 1, 3, [](int x, int) { return x % 3; })},
    {"two indices alternating", Pattern(9, 2, 2, [](int x, int y) { return (x + y) % 2; })},
    {"short stretches between runs",
     Pattern(23, 1, 4, [](int x, int) { return x < 5 ? 0 : x < 7 ? x - 4 : x < 20 ? 3 : x % 2; })},
    {"rows differ, bottom row first in the file",
     Pattern(5, 3, 3, [](int x, int y) { return y == 2 && x > 1 ? 2 : y; })},
};

// Each case is encoded in every storage, read back, and compared with the image expanded through
// its palette.
TEST(EncodeBmp, EveryPaletteStorageKeepsEveryPixel) {
  for (const PaletteCase& c : kPaletteCases) {
    for (PaletteStorage storage : {PaletteStorage::k8Bit, PaletteStorage::k4Bit,
                                   PaletteStorage::kRle8, PaletteStorage::kRle4}) {
      SCOPED_TRACE(testing::Message() << c.name << ", storage " << static_cast<int>(storage));
      ExpectSamePixels(ToImage(c.image), DecodeBmp(EncodeBmp(c.image, storage)));
    }
  }
}

// Seventeen indices fit a byte but not a nibble, which holds sixteen, so only the 4-bit storages
// refuse.
TEST(EncodeBmp, RefusesPalettesTheDepthCannotIndex) {
  const IndexedImage seventeen = Pattern(17, 1, 17, [](int x, int) { return x; });
  EXPECT_NO_THROW(EncodeBmp(seventeen, PaletteStorage::kRle8));
  for (PaletteStorage storage : {PaletteStorage::k4Bit, PaletteStorage::kRle4}) {
    SCOPED_TRACE(static_cast<int>(storage));
    EXPECT_THROW(EncodeBmp(seventeen, storage), std::invalid_argument);
  }
}

struct SmallestCase {
  const char* name;
  Image image;
  uint32_t bitsPerPixel;
  uint32_t compression;
};

// A fixed scramble, so that neighbours rarely repeat.
int Scrambled(int x, int y, int colours) { return (x * 7919 + y * 104729 + x * y * 31) % colours; }

// Index i is split across red (low byte) and green (i >> 8). With at most `colours` distinct
// values, the picture fits a palette of that size.
Image Noise(int colours) {
  Image image(64, 8, Rgb{});
  for (int y = 0; y < 8; ++y) {
    for (int x = 0; x < 64; ++x) {
      const int i = Scrambled(x, y, colours);
      image.Set(x, y, Rgb{static_cast<uint8_t>(i), static_cast<uint8_t>(i >> 8), 9});
    }
  }
  return image;
}

// 64 columns times 8 rows gives 512 distinct colours, too many for any palette, so only 24 bits
// can hold it.
Image EveryPixelItsOwnColour() {
  Image image(64, 8, Rgb{});
  for (int y = 0; y < 8; ++y) {
    for (int x = 0; x < 64; ++x)
      image.Set(x, y, Rgb{static_cast<uint8_t>(x), static_cast<uint8_t>(y), 9});
  }
  return image;
}

// Bands ten pixels wide; with `dithered`, every other pixel of a band is the next colour.
Image Bands(int colours, bool dithered) {
  Image image(200, 4, Rgb{});
  for (int y = 0; y < 4; ++y) {
    for (int x = 0; x < 200; ++x) {
      // With dithering, odd x moves to the next band. For example, x = 11 gives band 2 and x = 12
      // gives band 1. A 4-bit run stores exactly such an alternating pair.
      const int band = x / 10 + (dithered && x % 2 == 1 ? 1 : 0);
      image.Set(x, y, Rgb{static_cast<uint8_t>(band % colours), 1, 2});
    }
  }
  return image;
}

// Each expected depth and compression is read from the header, and the pixels must still come back
// unchanged.
TEST(EncodeSmallestBmp, PicksTheSmallestExactStorage) {
  const SmallestCase cases[] = {
      {"more colours than a palette holds", EveryPixelItsOwnColour(), 24, kBiRgb},
      {"noise of 200 colours", Noise(200), 8, kBiRgb},
      {"noise of 16 colours", Noise(16), 4, kBiRgb},
      {"bands of 20 colours", Bands(20, false), 8, kBiRle8},
      {"dithered bands of 16 colours", Bands(16, true), 4, kBiRle4},
  };
  for (const SmallestCase& c : cases) {
    SCOPED_TRACE(c.name);
    const Bytes bmp = EncodeSmallestBmp(c.image);
    EXPECT_EQ(c.bitsPerPixel, U16At(bmp, 28));
    EXPECT_EQ(c.compression, U32At(bmp, 30));
    ExpectSamePixels(c.image, DecodeBmp(bmp));
  }
}

TEST(ParsePath, ReadsLinesAndClosesOutlines) {
  // Z appends the outline's start point, so the first line has four points. A lone move makes a
  // line of one point.
  const auto lines = ParsePath("M 0 0 L 4 0 L 4 3 Z M 9 9");
  ASSERT_EQ(2u, lines.size());
  ASSERT_EQ(4u, lines[0].size());
  EXPECT_EQ(4, lines[0][2].x);
  EXPECT_EQ(3, lines[0][2].y);
  EXPECT_EQ(0, lines[0][3].x);  // closed back to the start
  EXPECT_EQ(1u, lines[1].size());
}

TEST(ParsePath, RejectsMalformedText) {
  // The bad inputs are, in order: a line before any move, a move missing a coordinate, an unknown
  // command, and non-numbers.
  for (const char* bad : {"L 1 1", "M 1", "M 1 1 X 2 2", "M a b"}) {
    SCOPED_TRACE(bad);
    EXPECT_THROW(ParsePath(bad), std::invalid_argument);
  }
}

}  // namespace
}  // namespace corvane
