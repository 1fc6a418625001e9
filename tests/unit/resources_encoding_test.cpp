#include <gtest/gtest.h>

#include <stdexcept>

#include "resources/bmp_file.h"
#include "resources/path.h"
#include "resources/raster.h"

namespace corvane {
namespace {

// Rows are stored bottom-up as blue, green, red, padded to four bytes.
TEST(EncodeBmp, StoresRowsBottomUpAndPadded) {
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

TEST(EncodeBmp, WritesAFullColourTableForPaletteImages) {
  const IndexedImage image{5, 1, {Rgb{10, 20, 30}, Rgb{40, 50, 60}}, {0, 1, 1, 0, 1}};
  const Bytes bmp = EncodeBmp(image);
  ASSERT_EQ(54u + 1024 + 8, bmp.size());
  EXPECT_EQ((Bytes{30, 20, 10, 0, 60, 50, 40, 0}), Bytes(bmp.begin() + 54, bmp.begin() + 62));
  EXPECT_EQ((Bytes{0, 1, 1, 0, 1, 0, 0, 0}), Bytes(bmp.begin() + 54 + 1024, bmp.end()));
}

TEST(ToIndexed, RefusesMoreColoursThanAPaletteHolds) {
  Image fits(256, 1, Rgb{});
  for (int x = 0; x < 256; ++x) fits.Set(x, 0, Rgb{static_cast<uint8_t>(x), 0, 0});
  EXPECT_EQ(256u, ToIndexed(fits).palette.size());
  Image tooMany(257, 1, Rgb{});
  for (int x = 0; x < 257; ++x)
    tooMany.Set(x, 0, Rgb{static_cast<uint8_t>(x), static_cast<uint8_t>(x / 256), 0});
  EXPECT_THROW(ToIndexed(tooMany), std::invalid_argument);
}

TEST(ParsePath, ReadsLinesAndClosesOutlines) {
  const auto lines = ParsePath("M 0 0 L 4 0 L 4 3 Z M 9 9");
  ASSERT_EQ(2u, lines.size());
  ASSERT_EQ(4u, lines[0].size());
  EXPECT_EQ(4, lines[0][2].x);
  EXPECT_EQ(3, lines[0][2].y);
  EXPECT_EQ(0, lines[0][3].x);  // closed back to the start
  EXPECT_EQ(1u, lines[1].size());
}

TEST(ParsePath, RejectsMalformedText) {
  for (const char* bad : {"L 1 1", "M 1", "M 1 1 X 2 2", "M a b"}) {
    SCOPED_TRACE(bad);
    EXPECT_THROW(ParsePath(bad), std::invalid_argument);
  }
}

}  // namespace
}  // namespace corvane
