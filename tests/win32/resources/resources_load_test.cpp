/*
 * Checks the program's embedded pictures, cursors and icon. Each bitmap resource loaded by name
 * must have its listed size and depth. Loaded through LoadBitmapResource, each must also match,
 * pixel for pixel, a 24-bit picture read from the folder named by CORVANE_DRAWN_PICTURES. Both
 * sides of that comparison go through ReadPixels, which copies any bitmap into top-down 0x00RRGGBB
 * values, so palette and stored layout do not affect the result. Cursors are checked for their hot
 * spots, the skin for two exact colours, and the main icon for its two sizes.
 */
#include <gtest/gtest.h>
#include <windows.h>

#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "app/layout.h"
#include "framework/Bitmap.h"

namespace {

using corvane::CopyBitmapPixels32;
using corvane::TBitmap;
using corvane::TRowOrder;

// The module handle of the running program, where the resources are looked up by name.
HINSTANCE Module() { return GetModuleHandleA(nullptr); }

struct BitmapCase {
  const char* name;
  const char* fileName;  // of the picture as drawn
  LONG width, height;
  // Bits per pixel the resource is expected to have when loaded as a DIB section.
  WORD bitsPerPixel;
};

// All but the splash are stored with a palette of at most 256 colours.
constexpr BitmapCase kBitmaps[] = {
    {"SKIN", "skin.bmp", 554, 414, 8},
    {"SIDESTRIP", "sidestrip.bmp", 36, 275, 8},
    {"COMPUTER", "computer.bmp", 206, 182, 8},
    {"SPLASH", "splash.bmp", 309, 124, 24},
    {"LEDGLYPH", "ledglyph.bmp", 577, 16, 8},
    {"HINTWALLPAPER", "hintwallpaper.bmp", 1024, 124, 8},
};

// Every pixel as 0x00RRGGBB, top row first.
struct Pixels {
  LONG width = 0, height = 0;
  std::vector<uint32_t> values;
};

Pixels ReadPixels(HBITMAP bitmap) {
  Pixels pixels;
  BITMAP description = {};
  // A null handle or a failed GetObjectA gives empty pixels with width 0, which the callers' width
  // checks then catch.
  if (!bitmap || !GetObjectA(bitmap, sizeof description, &description)) return pixels;
  // One value per pixel: the 554 x 414 skin needs 229,356 values.
  std::vector<uint32_t> values(static_cast<size_t>(description.bmWidth) * description.bmHeight);
  if (!CopyBitmapPixels32(bitmap, description.bmWidth, description.bmHeight, TRowOrder::TopDown,
                          values.data())) {
    return pixels;
  }
  // Width and height are set only after a successful copy, so a failed copy also reads as width 0.
  pixels.width = description.bmWidth;
  pixels.height = description.bmHeight;
  pixels.values = std::move(values);
  return pixels;
}

// The pictures as the generator drew them: plain 24-bit files in this folder.
std::string DrawnPicturesFolder() {
  const char* folder = std::getenv("CORVANE_DRAWN_PICTURES");
  // An unset variable gives an empty folder, which stops the pixel test at once.
  return folder ? folder : "";
}

Pixels ReadDrawnPicture(const std::string& fileName) {
  const std::string path = DrawnPicturesFolder() + "/" + fileName;
  // LR_CREATEDIBSECTION keeps the file's pixels in a DIB section instead of converting them to the
  // screen's format.
  HBITMAP drawn = static_cast<HBITMAP>(LoadImageA(nullptr, path.c_str(), IMAGE_BITMAP, 0, 0,
                                                  LR_LOADFROMFILE | LR_CREATEDIBSECTION));
  Pixels pixels = ReadPixels(drawn);
  // The drawn picture is deleted once its pixels are copied; the returned Pixels holds its own
  // values.
  if (drawn) DeleteObject(drawn);
  return pixels;
}

// Loaded the way the windows load them, each picture has exactly the drawn pixels: the
// stored form (palette, run-length coding) loses nothing. The skin's top-left pixel
// keys the window's outline, so even a one-step difference there would change it.
TEST(Resources, BitmapsLoadPixelForPixelAsDrawn) {
  ASSERT_FALSE(DrawnPicturesFolder().empty()) << "CORVANE_DRAWN_PICTURES is not set";
  for (const BitmapCase& c : kBitmaps) {
    SCOPED_TRACE(c.name);
    const Pixels expected = ReadDrawnPicture(c.fileName);
    // Width 0 here means the drawn file could not be loaded or copied.
    ASSERT_EQ(c.width, expected.width) << "drawn picture " << c.fileName << " not readable";
    TBitmap loaded;
    corvane::LoadBitmapResource(loaded, c.name);
    const Pixels actual = ReadPixels(loaded.Handle());
    ASSERT_EQ(expected.width, actual.width);
    ASSERT_EQ(expected.height, actual.height);
    // Stops at the first differing pixel and names it: index i in a row of width w is column i % w
    // and row i / w, so i = 560 in the skin is (6, 1).
    for (size_t i = 0; i < expected.values.size(); ++i) {
      ASSERT_EQ(expected.values[i], actual.values[i])
          << "pixel (" << i % expected.width << ", " << i / expected.width << ")";
    }
  }
}

TEST(Resources, BitmapsLoadByNameWithTheirSizeAndDepth) {
  for (const BitmapCase& c : kBitmaps) {
    SCOPED_TRACE(c.name);
    HBITMAP bitmap =
        static_cast<HBITMAP>(LoadImageA(Module(), c.name, IMAGE_BITMAP, 0, 0, LR_CREATEDIBSECTION));
    ASSERT_NE(nullptr, bitmap);
    DIBSECTION dib = {};
    // GetObjectA fills the full DIBSECTION size only for a DIB section, which the load asks for.
    ASSERT_EQ(static_cast<int>(sizeof dib), GetObjectA(bitmap, sizeof dib, &dib));
    EXPECT_EQ(c.width, dib.dsBm.bmWidth);
    EXPECT_EQ(c.height, dib.dsBm.bmHeight);
    EXPECT_EQ(c.bitsPerPixel, dib.dsBm.bmBitsPixel);
    DeleteObject(bitmap);
  }
}

// The window takes its key colour from the skin's top-left pixel.
TEST(Resources, SkinCornerIsTheGreySurround) {
  // Unlike the DIB-section loads above, LoadBitmapA gives a device-compatible bitmap, and the
  // corner colour must still come out exact.
  HBITMAP skin = LoadBitmapA(Module(), "SKIN");
  ASSERT_NE(nullptr, skin);
  HDC dc = CreateCompatibleDC(nullptr);
  // The previous bitmap is put back before the DC is deleted, so the skin is no longer selected
  // when it is deleted.
  HGDIOBJ previous = SelectObject(dc, skin);
  EXPECT_EQ(RGB(192, 192, 192), GetPixel(dc, 0, 0));
  // A second point checks a colour inside the picture as well as the corner's.
  EXPECT_EQ(RGB(52, 105, 165), GetPixel(dc, 300, 200));
  SelectObject(dc, previous);
  DeleteDC(dc);
  DeleteObject(skin);
}

struct CursorCase {
  const char* name;
  DWORD hotX, hotY;
};

constexpr CursorCase kCursors[] = {
    {"HANDPOINT", 5, 0},     {"SMALLHANDPOINT", 3, 0}, {"GRABHAND", 10, 10},
    {"GRABHANDARROW", 0, 0}, {"DRAGHAND", 8, 6},
};

TEST(Resources, CursorsLoadByNameWithTheirHotSpots) {
  for (const CursorCase& c : kCursors) {
    SCOPED_TRACE(c.name);
    HCURSOR cursor = LoadCursorA(Module(), c.name);
    ASSERT_NE(nullptr, cursor);
    ICONINFO info = {};
    ASSERT_TRUE(GetIconInfo(cursor, &info));
    // fIcon false means the resource loaded as a cursor, whose hot spot comes from the resource.
    EXPECT_FALSE(info.fIcon);
    EXPECT_EQ(c.hotX, info.xHotspot);
    EXPECT_EQ(c.hotY, info.yHotspot);
    // GetIconInfo makes copies of the mask and colour bitmaps that the caller must delete; a
    // monochrome cursor may have no colour bitmap.
    if (info.hbmMask != nullptr) DeleteObject(info.hbmMask);
    if (info.hbmColor != nullptr) DeleteObject(info.hbmColor);
  }
}

TEST(Resources, IconLoadsInBothSizes) {
  for (int size : {32, 16}) {
    SCOPED_TRACE(size);
    // Naming the size picks the matching image from the icon resource instead of the system's
    // default size.
    HICON icon = static_cast<HICON>(LoadImageA(Module(), "MAINICON", IMAGE_ICON, size, size, 0));
    ASSERT_NE(nullptr, icon);
    ICONINFO info = {};
    ASSERT_TRUE(GetIconInfo(icon, &info));
    BITMAP mask = {};
    GetObjectA(info.hbmMask, sizeof mask, &mask);
    // The width of the mask bitmap shows which size was loaded.
    EXPECT_EQ(size, mask.bmWidth);
    if (info.hbmMask != nullptr) DeleteObject(info.hbmMask);
    if (info.hbmColor != nullptr) DeleteObject(info.hbmColor);
    DestroyIcon(icon);
  }
}

}  // namespace
