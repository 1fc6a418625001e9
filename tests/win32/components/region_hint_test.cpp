// The shaped hint window on a real screen: its window and region, where it
// goes at the screen's edges, the pixels it paints over a known backdrop, its
// justified text and the handles of each activation.
#include <windows.h>

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "components/balloon_fill.h"
#include "tests/win32/components/balloon_fixture.h"

namespace corvane {
namespace {

constexpr int kPaperWidth = 16;
constexpr int kPaperHeight = 8;

uint8_t PaperLevel(int x, int y) {
  return static_cast<uint8_t>((x % kPaperWidth) * 13 + (y % kPaperHeight) * 29);
}

// A small 8-bit wallpaper on the grey ramp, so that tiles repeat within a hint.
TBitmap& Paper() {
  static TBitmap paper;
  if (paper.Empty()) {
    paper.SetPixelFormat(TPixelFormat::pf8bit);
    paper.SetSize(kPaperWidth, kPaperHeight);
    for (int y = 0; y < kPaperHeight; ++y) {
      uint8_t* row = paper.ScanLine(y);
      for (int x = 0; x < kPaperWidth; ++x) row[x] = PaperLevel(x, y);
    }
  }
  return paper;
}

// The main window's balloon: rounded, Arial, 90 per cent wallpaper.
void UseMainWindowSettings(THintManager& manager) {
  manager.SetHintStyle(THintStyle::hsRoundRect);
  manager.SetHintColor(11075583);
  TFont font;
  font.SetName("Arial");
  font.SetHeight(-11);
  font.SetColor(clBlack);
  manager.SetHintFont(font);
  manager.SetAlignText(TAlignTXT::atLeft);
  manager.SetTransparency(10);
  manager.SetEndTransparency(10);
  manager.SetWallPaper(Paper());
  manager.SetUseWallPaper(true);
  manager.SetActive(true);
}

// The round rectangle of the main window's settings over a band, plus the arrow.
TOwnedRegion RoundedBalloon(RECT band, POINT tip, POINT base1, POINT base2) {
  TOwnedRegion shape(CreateRoundRectRgn(band.left, band.top, band.right, band.bottom, 30, 30));
  const POINT triangle[] = {tip, base1, base2};
  const TOwnedRegion arrow(CreatePolygonRgn(triangle, 3, WINDING));
  CombineRgn(shape.Get(), shape.Get(), arrow.Get(), RGN_OR);
  return shape;
}

// Same pixels, whatever bands either region is stored in.
bool HasRegion(HWND window, HRGN expected) {
  const TOwnedRegion actual(CreateRectRgn(0, 0, 0, 0));
  if (GetWindowRgn(window, actual.Get()) == ERROR) return false;
  const TOwnedRegion difference(CreateRectRgn(0, 0, 0, 0));
  return CombineRgn(difference.Get(), actual.Get(), expected, RGN_XOR) == NULLREGION;
}

COLORREF PixelOf(TWinControl* control, int x, int y) {
  const TWindowDC dc(control->Handle());
  return GetPixel(dc.Get(), x, y);
}

using RegionHintTest = BalloonTest;

TEST_F(RegionHintTest, AMainWindowHintIsATopmostRoundedBalloonWhoseArrowTipIsTheHotSpot) {
  UseMainWindowSettings(*manager);
  HWND active = GetActiveWindow();
  const POINT cursor = {500, 400};
  TRegionHint* hint = ShowAt(cursor, "start examining your system");
  ASSERT_NE(nullptr, hint);
  HWND window = hint->Handle();
  EXPECT_TRUE(IsWindowVisible(window));
  const RECT rect = WindowRect(hint);
  EXPECT_EQ(cursor.x, rect.left);
  EXPECT_EQ(cursor.y, rect.top);
  const LONG style = GetWindowLongA(window, GWL_STYLE);
  EXPECT_TRUE(style & WS_POPUP);
  EXPECT_EQ(0, style & (WS_BORDER | WS_DLGFRAME | WS_THICKFRAME | WS_CHILD));
  const LONG exStyle = GetWindowLongA(window, GWL_EXSTYLE);
  EXPECT_TRUE(exStyle & WS_EX_TOOLWINDOW);
  EXPECT_TRUE(exStyle & WS_EX_TOPMOST);
  EXPECT_TRUE(GetClassLongA(window, GCL_STYLE) & CS_SAVEBITS);
  EXPECT_EQ(active, GetActiveWindow()) << "shown without activation";

  const int w = hint->Width(), h = hint->Height();
  const int yD = h - (h - 21) / 2;
  const TOwnedRegion expected = RoundedBalloon({0, 21, w, h}, {0, 0}, {20, yD}, {60, yD});
  EXPECT_TRUE(HasRegion(window, expected.Get()));
  const RECT text = hint->TextRect();
  EXPECT_EQ(11, text.left) << "border 1 and the corner's 10";
  EXPECT_EQ(yD - (text.bottom - text.top) / 2, text.top);
}

// The backdrop covers the screen, so every case is shown over it.
TEST_F(RegionHintTest, AtTheScreensEdgesTheBalloonShiftsOrFlipsAndItsArrowFollows) {
  UseMainWindowSettings(*manager);
  const int sw = GetSystemMetrics(SM_CXSCREEN), sh = GetSystemMetrics(SM_CYSCREEN);
  struct Case {
    const char* what;
    THintDirection direction;
    POINT cursor;
    THintDirection reads;
    bool below;
    // Expected window rectangle and region, from the window's size.
    std::function<RECT(int w, int h)> rect;
    std::function<TOwnedRegion(int w, int h)> region;
  };
  const Case kCases[] = {
      {"auto at the right edge: shifted left", THintDirection::hdAuto, {sw - 10, 300},
       THintDirection::hdAuto, true, [&](int w, int h) { return RECT{sw - w, 300, sw, 300 + h}; },
       [](int w, int h) {
         const int yD = h - (h - 21) / 2;
         return RoundedBalloon({0, 21, w, h}, {w - 10, 0}, {w - 20, yD}, {w - 60, yD});
       }},
      {"auto in the bottom-right corner: above, arrow at the bottom", THintDirection::hdAuto,
       {sw - 10, sh - 10}, THintDirection::hdAuto, false,
       [&](int w, int h) { return RECT{sw - w, sh - 10 - h, sw, sh - 10}; },
       [](int w, int h) {
         const int yU = (h - 21) / 2;
         return RoundedBalloon({0, 0, w, h - 21}, {w - 10, h}, {w - 20, yU}, {w - 60, yU});
       }},
      {"up right in the top-right corner ends down left", THintDirection::hdUpRight, {sw - 5, 5},
       THintDirection::hdDownLeft, true,
       [&](int w, int h) { return RECT{sw - 5 - w, 5, sw - 5, 5 + h}; },
       [](int w, int h) {
         const int yD = h - (h - 21) / 2;
         return RoundedBalloon({0, 21, w, h}, {w, 0}, {w - 20, yD}, {w - 60, yD});
       }},
  };
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.what);
    manager->SetHintDirection(c.direction);
    TRegionHint* hint = ShowAt(c.cursor, "near the edge");
    ASSERT_NE(nullptr, hint);
    const RECT expected = c.rect(hint->Width(), hint->Height());
    const RECT actual = WindowRect(hint);
    EXPECT_TRUE(EqualRect(&expected, &actual))
        << actual.left << " " << actual.top << " " << actual.right << " " << actual.bottom;
    EXPECT_EQ(c.reads, manager->HintDirection());
    EXPECT_EQ(c.below, manager->BelowCursor());
    EXPECT_TRUE(HasRegion(hint->Handle(), c.region(hint->Width(), hint->Height()).Get()));
    hint->ReleaseHandle();
  }
}

// A 32 x 32 monochrome cursor, opaque in its first column down to row 20, hot spot y 3.
class TallCursor {
 public:
  TallCursor() {
    std::vector<BYTE> andPlane(128, 0xFF), xorPlane(128, 0x00);
    for (int row = 0; row <= 20; ++row) andPlane[row * 4] = 0x7F;
    cursor_ = CreateCursor(GetModuleHandleA(nullptr), 0, 3, 32, 32, andPlane.data(),
                           xorPlane.data());
  }
  ~TallCursor() {
    SetCursor(LoadCursor(nullptr, IDC_ARROW));
    DestroyCursor(cursor_);
  }
  HCURSOR Get() const { return cursor_; }

 private:
  HCURSOR cursor_;
};

TEST_F(RegionHintTest, OnlyAHintUnderTheCursorImageStartsBelowIt) {
  TallCursor tall;
  ASSERT_NE(nullptr, tall.Get());
  struct Case {
    const char* what;
    TArrowStyle arrow;
    TDisplayedHint mode;
    int below;  // pixels between the hot spot and the hint's top
  };
  const Case kCases[] = {
      {"auto without arrow: under the image", TArrowStyle::asNone, TDisplayedHint::dhAuto, 17},
      {"auto with arrow: at the hot spot", TArrowStyle::asArrow, TDisplayedHint::dhAuto, 0},
      {"at the hot spot without arrow", TArrowStyle::asNone, TDisplayedHint::dhCursorPoint, 0},
      {"under the image with arrow", TArrowStyle::asArrow, TDisplayedHint::dhOutCursorPoint, 17},
  };
  manager->SetActive(true);
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.what);
    manager->SetArrowStyle(c.arrow);
    manager->SetDisplayedHint(c.mode);
    SetCursor(tall.Get());
    TRegionHint* hint = ShowAt({400, 300}, "below");
    ASSERT_NE(nullptr, hint);
    EXPECT_EQ(300 + c.below, WindowRect(hint).top);
    EXPECT_EQ(400, WindowRect(hint).left);
    hint->ReleaseHandle();
  }
}

TColor Blend(TColor fill, TColor screen, int t) {
  return RGBColor(BlendByte(RedOf(fill), RedOf(screen), t),
                  BlendByte(GreenOf(fill), GreenOf(screen), t),
                  BlendByte(BlueOf(fill), BlueOf(screen), t));
}

TColor PaperColor(int x, int y) {
  const uint8_t level = PaperLevel(x, y);
  return RGBColor(level, level, level);
}

// A text of spaces leaves the body without ink; the arrow sits at the top.
TEST_F(RegionHintTest, PaintsTheFillBlendedWithTheScreenBehindInsideItsFrame) {
  UseMainWindowSettings(*manager);
  struct Case {
    const char* what;
    TTransparencyStyle style;
    bool wallPaper;
    TColor hintColor;
    std::function<TColor(int x, int y, int w)> expected;
  };
  const Case kCases[] = {
      {"the main window's: 90 % wallpaper, 10 % screen", TTransparencyStyle::tsConstant, true, 0,
       [](int x, int y, int) { return Blend(PaperColor(x, y), kBackdrop, 10); }},
      {"a colour's red stays red", TTransparencyStyle::tsConstant, false, RGBColor(255, 0, 0),
       [](int, int, int) { return RGBColor(233, 8, 12); }},
      {"opaque colour", TTransparencyStyle::tsNone, false, RGBColor(10, 200, 30),
       [](int, int, int) { return RGBColor(10, 200, 30); }},
      {"opaque wallpaper", TTransparencyStyle::tsNone, true, 0,
       [](int x, int y, int) { return PaperColor(x, y); }},
      {"horizontal gradient", TTransparencyStyle::tsHGradient, false, clWhite,
       [](int x, int, int w) { return Blend(clWhite, kBackdrop, GradientWeight(0, 100, w, x)); }},
  };
  manager->SetEndTransparency(100);
  int left = 150;
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.what);
    left += 120;  // each over the backdrop alone, not over the one before
    manager->SetTransparencyStyle(c.style);
    manager->SetTransparency(c.style == TTransparencyStyle::tsHGradient ? 0 : 10);
    manager->SetUseWallPaper(c.wallPaper);
    manager->SetHintColor(c.hintColor);
    TRegionHint* hint = ShowAt({left, 350}, "      ");
    ASSERT_NE(nullptr, hint);
    const int w = hint->Width(), h = hint->Height();
    const POINT kInside[] = {{20, 24}, {w - 20, h - 4}, {w / 2, (21 + h) / 2}, {w - 3, 40}};
    for (const POINT& p : kInside) {
      SCOPED_TRACE(testing::Message() << "at " << p.x << ", " << p.y);
      EXPECT_EQ(c.expected(p.x, p.y, w), PixelOf(hint, p.x, p.y));
    }
    EXPECT_EQ(RGB(0, 0, 0), PixelOf(hint, w - 20, 21)) << "the frame along the body's top";
    hint->ReleaseHandle();
    Pump(50);
  }
}

// The rightmost dark pixel of the rows top to bottom inside the window's
// region, or -1 without any.
int RightmostInk(TWinControl* hint, int top, int bottom) {
  const TOwnedRegion shape(CreateRectRgn(0, 0, 0, 0));
  GetWindowRgn(hint->Handle(), shape.Get());
  const TWindowDC dc(hint->Handle());
  int rightmost = -1;
  for (int y = top; y < bottom; ++y) {
    for (int x = rightmost + 1; x < hint->Width(); ++x) {
      if (!PtInRegion(shape.Get(), x, y)) continue;
      if (GetRValue(GetPixel(dc.Get(), x, y)) < 128) rightmost = x;
    }
  }
  return rightmost;
}

// Wine reports the break character 33 for the Liberation fonts that stand in
// for Arial, so spaces widen only in a font whose break character is the space.
constexpr char kJustifyingFace[] = "DejaVu Sans";

TEST_F(RegionHintTest, JustifiedLinesFillTheTextWidthExceptTheLast) {
  manager->SetActive(true);
  manager->SetHintStyle(THintStyle::hsRoundRect);
  manager->SetArrowStyle(TArrowStyle::asNone);
  manager->SetTransparencyStyle(TTransparencyStyle::tsNone);
  manager->SetHintColor(clWhite);
  manager->SetBorderColor(clWhite);
  manager->SetAlignText(TAlignTXT::atJustified);
  TFont font;
  font.SetName(kJustifyingFace);
  font.SetHeight(-11);
  font.SetColor(clBlack);
  manager->SetHintFont(font);
  {
    const TWindowDC screen(nullptr);
    const TSelectedObject selected(screen.Get(), font.Handle());
    TEXTMETRICA metrics = {};
    GetTextMetricsA(screen.Get(), &metrics);
    ASSERT_EQ(' ', metrics.tmBreakChar) << kJustifyingFace << " is missing";
  }

  TRegionHint* hint = ShowAt({300, 300}, "a b\r\nlonger line here\r\nc d");
  ASSERT_NE(nullptr, hint);
  RECT text = hint->TextRect();
  int line = (text.bottom - text.top) / 3;
  EXPECT_GE(RightmostInk(hint, text.top, text.top + line), text.right - 3)
      << "the first line's space is widened to reach the right";
  EXPECT_LT(RightmostInk(hint, text.top + 2 * line, text.bottom), (text.left + text.right) / 2)
      << "the last line is drawn plain";
  hint->ReleaseHandle();

  // Measured wrapped at 40 pixels ("aaaa", "bbbb", "cc"), drawn unwrapped: the
  // first line on the first row with a negative extra, "cc" on the second.
  // (Wine widens by the extra's size whatever its sign; Windows narrows.)
  hint = ShowAt({300, 300}, "aaaa bbbb\r\ncc", 40);
  ASSERT_NE(nullptr, hint);
  text = hint->TextRect();
  line = (text.bottom - text.top) / 3;
  ASSERT_GT(line, 0);
  EXPECT_GT(RightmostInk(hint, text.top, text.top + line), (text.left + text.right) / 2);
  EXPECT_LT(RightmostInk(hint, text.top + line, text.top + 2 * line), (text.left + text.right) / 2)
      << "the second row holds the short second line";
  EXPECT_EQ(-1, RightmostInk(hint, text.top + 2 * line, text.bottom))
      << "the third row stays empty";
}

// An activation leaves its two regions and its background to the paint that
// follows; the paint releases them, a second activation replaces them.
TEST_F(RegionHintTest, EachActivationsHandlesGoWithItsPaintOrTheNextActivation) {
  UseMainWindowSettings(*manager);
  TRegionHint* hint = ShowAt({500, 400}, "warm-up");
  ASSERT_NE(nullptr, hint);
  hint->ReleaseHandle();
  Pump(50);
  const TLiveHandles before = LiveHandles();

  SetCursorPos(520, 380);
  const RECT rect = hint->CalcHintRect(300, "painted once");
  hint->ActivateHint(rect, "never painted");
  hint->ActivateHint(rect, "painted once");
  application.DoIdle();
  const int activated = LiveHandles().gdiObjects;
  EXPECT_EQ(before.gdiObjects + 3, activated) << "arrow, shape and background";
  Pump(100);
  EXPECT_EQ(before.gdiObjects, LiveHandles().gdiObjects) << "released by the paint";

  // A repaint finds the background gone and fills with the hint colour.
  InvalidateRect(hint->Handle(), nullptr, FALSE);
  UpdateWindow(hint->Handle());
  EXPECT_EQ(ColorToRGB(11075583), PixelOf(hint, hint->Width() / 2, 30));
  hint->ReleaseHandle();
  Pump(50);

  const TLiveHandles after = LiveHandles();
  EXPECT_EQ(before.gdiObjects, after.gdiObjects);
  EXPECT_EQ(before.deviceContexts, after.deviceContexts);
  EXPECT_EQ(before.windows, after.windows);
}

}  // namespace
}  // namespace corvane
