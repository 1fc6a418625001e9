/*
 * Checks the bytes of the rendered resource files. Bitmap headers must match the expected size and
 * depth, and the icon must hold two 16-colour pictures. Cursors must be 32 pixels square with an
 * inked hot spot, the script must name every file, and a second rendering must repeat the bytes
 * exactly. Rendering runs once per suite into a shared static vector, and File looks a resource up
 * by name for each test.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <string>

#include "resources/resource_files.h"

namespace corvane {
namespace {

uint32_t U16At(const Bytes& bytes, size_t at) { return bytes[at] | bytes[at + 1] << 8; }
uint32_t U32At(const Bytes& bytes, size_t at) {
  return U16At(bytes, at) | U16At(bytes, at + 2) << 16;
}

// Info-header fields are read at offsets from here: size at +0, width +4, height +8, bits +14,
// compression +16, image size +20.
constexpr size_t kInfoHeaderAt = 14;  // after the bitmap file header

class ResourceFilesTest : public testing::Test {
 protected:
  // Rendered once for the whole suite. The tests only read it, so they share it in any order.
  static void SetUpTestSuite() { files_ = new std::vector<ResourceFile>(RenderResourceFiles()); }
  static void TearDownTestSuite() {
    delete files_;
    files_ = nullptr;
  }

  // Linear search by resource name. A missing name records a nonfatal failure and returns an empty
  // file, so the caller's size assertion stops that case.
  static const ResourceFile& File(const char* name) {
    for (const ResourceFile& file : *files_) {
      if (std::strcmp(file.resourceName, name) == 0) return file;
    }
    ADD_FAILURE() << "no resource " << name;
    static const ResourceFile kNone{"", ResourceKind::kBitmap, "", {}, {}};
    return kNone;
  }
  static const std::vector<ResourceFile>& Files() { return *files_; }

 private:
  static std::vector<ResourceFile>* files_;
};

std::vector<ResourceFile>* ResourceFilesTest::files_ = nullptr;

struct BitmapCase {
  const char* name;
  int width, height, bitsPerPixel;
};

// Every picture but the splash fits a 256-colour palette, which keeps the program small.
constexpr BitmapCase kBitmaps[] = {
    {"SKIN", 554, 414, 8},   {"SIDESTRIP", 36, 275, 8}, {"COMPUTER", 206, 182, 8},
    {"SPLASH", 309, 124, 24}, {"LEDGLYPH", 577, 16, 8},  {"HINTWALLPAPER", 1024, 124, 8},
};

TEST_F(ResourceFilesTest, EveryBitmapHasItsSizeAndDepth) {
  for (const BitmapCase& c : kBitmaps) {
    SCOPED_TRACE(c.name);
    const Bytes& bmp = File(c.name).bytes;
    ASSERT_GT(bmp.size(), kInfoHeaderAt + 40);
    EXPECT_EQ('B', bmp[0]);
    EXPECT_EQ('M', bmp[1]);
    // The size field at offset 2 must equal the real length, and the data offset plus the image
    // size must end exactly at the last byte.
    EXPECT_EQ(bmp.size(), U32At(bmp, 2));
    EXPECT_EQ(40u, U32At(bmp, kInfoHeaderAt));
    EXPECT_EQ(static_cast<uint32_t>(c.width), U32At(bmp, kInfoHeaderAt + 4));
    EXPECT_EQ(static_cast<uint32_t>(c.height), U32At(bmp, kInfoHeaderAt + 8));  // bottom-up
    EXPECT_EQ(static_cast<uint32_t>(c.bitsPerPixel), U16At(bmp, kInfoHeaderAt + 14));
    const uint32_t imageSize = U32At(bmp, kInfoHeaderAt + 20);
    EXPECT_EQ(bmp.size(), U32At(bmp, 10) + imageSize);
    if (U32At(bmp, kInfoHeaderAt + 16) == 0) {  // uncompressed
      // Uncompressed rows round up to four bytes. For example, for SKIN, 554 × 8 = 4432 bits gives
      // (4432 + 31) / 32 × 4 = 556 bytes per row.
      EXPECT_EQ((c.width * c.bitsPerPixel + 31) / 32 * 4 * c.height, imageSize);
    }
  }
}

// The icon directory holds a type at 2 and a count at 4, then one 16-byte entry per picture from
// offset 6: width, height, colour count, then size at +8 and offset at +12.
TEST_F(ResourceFilesTest, IconHoldsLargeAndSmall16ColourPictures) {
  const Bytes& ico = File("MAINICON").bytes;
  ASSERT_GE(ico.size(), 6u + 2 * 16);
  EXPECT_EQ(1u, U16At(ico, 2));  // icon
  ASSERT_EQ(2u, U16At(ico, 4));
  const int sizes[] = {32, 16};
  for (int i = 0; i < 2; ++i) {
    SCOPED_TRACE(sizes[i]);
    const size_t entry = 6 + 16 * i;
    EXPECT_EQ(sizes[i], ico[entry]);
    EXPECT_EQ(sizes[i], ico[entry + 1]);
    EXPECT_EQ(16, ico[entry + 2]);
    const uint32_t image = U32At(ico, entry + 12);
    // The entry's offset and size must fit in the file before the picture header is read.
    ASSERT_LE(image + U32At(ico, entry + 8), ico.size());
    // The picture's height field counts the colour rows and the mask rows together, hence twice
    // the size.
    EXPECT_EQ(static_cast<uint32_t>(2 * sizes[i]), U32At(ico, image + 8));  // colour and mask
    EXPECT_EQ(4u, U16At(ico, image + 14));
  }
}

struct CursorCase {
  const char* name;
  int hotX, hotY;
};

constexpr CursorCase kCursors[] = {
    {"HANDPOINT", 5, 0},     {"SMALLHANDPOINT", 3, 0}, {"GRABHAND", 10, 10},
    {"GRABHANDARROW", 0, 0}, {"DRAGHAND", 8, 6},
};

// Whether the cursor draws at (x, y): its transparency mask bit is clear there.
bool CursorInks(const Bytes& cur, int x, int y) {
  // The mask follows the 40-byte header, two 4-byte colours and 32 rows of 1-bit colour data at 4
  // bytes a row.
  const size_t image = U32At(cur, 6 + 12);
  const size_t maskAt = image + 40 + 2 * 4 + 32 * 4;  // header, two colours, colour bits
  // Rows are stored bottom-up, so y counts from row 31 down.
  const size_t row = maskAt + (31 - y) * 4;
  // The leftmost pixel is the highest bit. For example, x = 10 reads byte 1, bit shift 5.
  return ((cur[row + x / 8] >> (7 - x % 8)) & 1) == 0;
}

TEST_F(ResourceFilesTest, CursorsAre32PixelsWithTheHotSpotOnTheHand) {
  for (const CursorCase& c : kCursors) {
    SCOPED_TRACE(c.name);
    const Bytes& cur = File(c.name).bytes;
    // Headers plus a colour plane and a mask plane of 32 rows × 4 bytes each.
    ASSERT_EQ(6u + 16 + 40 + 8 + 2 * 128, cur.size());
    EXPECT_EQ(2u, U16At(cur, 2));  // cursor
    EXPECT_EQ(1u, U16At(cur, 4));
    EXPECT_EQ(32, cur[6]);
    EXPECT_EQ(32, cur[7]);
    // In a cursor directory entry, the two fields after the colour count hold the hot spot's x and
    // y.
    EXPECT_EQ(static_cast<uint32_t>(c.hotX), U16At(cur, 6 + 4));
    EXPECT_EQ(static_cast<uint32_t>(c.hotY), U16At(cur, 6 + 6));
    EXPECT_TRUE(CursorInks(cur, c.hotX, c.hotY));
  }
}

TEST_F(ResourceFilesTest, ScriptNamesEveryResourceWithTheIconFirst) {
  ASSERT_FALSE(Files().empty());
  EXPECT_EQ(ResourceKind::kIcon, Files().front().kind);
  const std::string script = ResourceScript(Files());
  for (const char* line :
       {"MAINICON ICON \"mainicon.ico\"\n", "SKIN BITMAP \"skin.bmp\"\n",
        "SIDESTRIP BITMAP \"sidestrip.bmp\"\n", "COMPUTER BITMAP \"computer.bmp\"\n",
        "SPLASH BITMAP \"splash.bmp\"\n", "LEDGLYPH BITMAP \"ledglyph.bmp\"\n",
        "HINTWALLPAPER BITMAP \"hintwallpaper.bmp\"\n", "HANDPOINT CURSOR \"handpoint.cur\"\n",
        "SMALLHANDPOINT CURSOR \"smallhandpoint.cur\"\n", "GRABHAND CURSOR \"grabhand.cur\"\n",
        "GRABHANDARROW CURSOR \"grabhandarrow.cur\"\n", "DRAGHAND CURSOR \"draghand.cur\"\n"}) {
    EXPECT_NE(std::string::npos, script.find(line)) << line;
  }
  // One newline per file plus one more line in the script.
  EXPECT_EQ(Files().size() + 1,
            static_cast<size_t>(std::count(script.begin(), script.end(), '\n')));
}

// Names and bytes must match entry by entry, in the same order.
TEST_F(ResourceFilesTest, SecondRenderingGivesTheSameBytes) {
  const std::vector<ResourceFile> again = RenderResourceFiles();
  ASSERT_EQ(Files().size(), again.size());
  for (size_t i = 0; i < again.size(); ++i) {
    SCOPED_TRACE(again[i].resourceName);
    EXPECT_STREQ(Files()[i].fileName, again[i].fileName);
    EXPECT_TRUE(Files()[i].bytes == again[i].bytes);
  }
}

}  // namespace
}  // namespace corvane
