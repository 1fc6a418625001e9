#include <gtest/gtest.h>
#include <windows.h>

namespace {

HINSTANCE Module() { return GetModuleHandleA(nullptr); }

struct BitmapCase {
  const char* name;
  LONG width, height;
  WORD bitsPerPixel;
};

constexpr BitmapCase kBitmaps[] = {
    {"SKIN", 554, 414, 24},   {"SIDESTRIP", 36, 275, 24}, {"COMPUTER", 206, 182, 24},
    {"SPLASH", 309, 124, 24}, {"LEDGLYPH", 577, 16, 8},   {"HINTWALLPAPER", 1024, 124, 8},
};

TEST(Resources, BitmapsLoadByNameWithTheirSizeAndDepth) {
  for (const BitmapCase& c : kBitmaps) {
    SCOPED_TRACE(c.name);
    HBITMAP bitmap =
        static_cast<HBITMAP>(LoadImageA(Module(), c.name, IMAGE_BITMAP, 0, 0, LR_CREATEDIBSECTION));
    ASSERT_NE(nullptr, bitmap);
    DIBSECTION dib = {};
    ASSERT_EQ(static_cast<int>(sizeof dib), GetObjectA(bitmap, sizeof dib, &dib));
    EXPECT_EQ(c.width, dib.dsBm.bmWidth);
    EXPECT_EQ(c.height, dib.dsBm.bmHeight);
    EXPECT_EQ(c.bitsPerPixel, dib.dsBm.bmBitsPixel);
    DeleteObject(bitmap);
  }
}

// The window takes its key colour from the skin's top-left pixel.
TEST(Resources, SkinCornerIsTheGreySurround) {
  HBITMAP skin = LoadBitmapA(Module(), "SKIN");
  ASSERT_NE(nullptr, skin);
  HDC dc = CreateCompatibleDC(nullptr);
  HGDIOBJ previous = SelectObject(dc, skin);
  EXPECT_EQ(RGB(192, 192, 192), GetPixel(dc, 0, 0));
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
    EXPECT_FALSE(info.fIcon);
    EXPECT_EQ(c.hotX, info.xHotspot);
    EXPECT_EQ(c.hotY, info.yHotspot);
    if (info.hbmMask != nullptr) DeleteObject(info.hbmMask);
    if (info.hbmColor != nullptr) DeleteObject(info.hbmColor);
  }
}

TEST(Resources, IconLoadsInBothSizes) {
  for (int size : {32, 16}) {
    SCOPED_TRACE(size);
    HICON icon = static_cast<HICON>(LoadImageA(Module(), "MAINICON", IMAGE_ICON, size, size, 0));
    ASSERT_NE(nullptr, icon);
    ICONINFO info = {};
    ASSERT_TRUE(GetIconInfo(icon, &info));
    BITMAP mask = {};
    GetObjectA(info.hbmMask, sizeof mask, &mask);
    EXPECT_EQ(size, mask.bmWidth);
    if (info.hbmMask != nullptr) DeleteObject(info.hbmMask);
    if (info.hbmColor != nullptr) DeleteObject(info.hbmColor);
    DestroyIcon(icon);
  }
}

}  // namespace
