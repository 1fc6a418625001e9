// The LED gauge painted for real: into 24-bit bitmaps whose pixels are read
// back, and on a shown form where its repaints are counted.
#include <gtest/gtest.h>
#include <windows.h>

#include <cstdint>
#include <memory>
#include <string>

#include "components/LedGauge.h"
#include "framework/Bitmap.h"
#include "framework/Form.h"

namespace corvane {
namespace {

// The bitmap is filled with this colour before the gauge paints. Any pixel still holding it was
// never touched by the gauge.
constexpr TColor kUnpainted = RGBColor(1, 2, 3);  // no gauge colour: shows a pixel left alone
constexpr TColor kPageBlue = 10840372;
constexpr TColor kYellow = RGBColor(255, 255, 0);
constexpr TColor kDarkBlue = RGBColor(0, 0, 160);
constexpr TColor kRed = RGBColor(200, 0, 0);

// Grey levels 1..250, never black: a glyph pixel is never mistaken for a black bar.
uint8_t GlyphLevel(int x, int y) { return static_cast<uint8_t>(1 + (x * 3 + y * 50) % 250); }

// An 8-bit glyph on the default grey ramp, as large as the memory gauge's.
std::unique_ptr<TBitmap> MakeGlyph(int width, int height) {
  auto glyph = std::make_unique<TBitmap>();
  glyph->SetPixelFormat(TPixelFormat::pf8bit);
  glyph->SetSize(width, height);
  for (int y = 0; y < height; ++y) {
    uint8_t* row = glyph->ScanLine(y);
    for (int x = 0; x < width; ++x) row[x] = GlyphLevel(x, y);
  }
  return glyph;
}

// The 24-bit colour that the glyph's 8-bit index turns into on the grey ramp. Expectations compare
// against this rather than against the index.
TColor GlyphColor(int x, int y) {
  const uint8_t level = GlyphLevel(x, y);
  return RGBColor(level, level, level);
}

// Paints the gauge into a fresh 24-bit bitmap of its size.
class PaintedGauge {
 public:
  // The bitmap is sized to the gauge and filled with kUnpainted, and only then does the gauge
  // paint into its canvas handle.
  explicit PaintedGauge(TLedGauge& gauge) {
    bitmap_.SetSize(gauge.Width(), gauge.Height());
    bitmap_.Canvas().Brush().SetColor(kUnpainted);
    const RECT whole = {0, 0, gauge.Width(), gauge.Height()};
    bitmap_.Canvas().FillRect(whole);
    gauge.PaintTo(bitmap_.Canvas().Handle());
    // Flushes batched GDI calls so that ScanLine reads the finished pixels.
    GdiFlush();
  }

  // A 24-bit row holds blue, green, red in that order, three bytes per pixel. For example, x = 10
  // reads bytes 30 to 32, with red in byte 32.
  TColor At(int x, int y) {
    const uint8_t* pixel = bitmap_.ScanLine(y) + 3 * x;
    return RGBColor(pixel[2], pixel[1], pixel[0]);
  }

  int Width() const { return bitmap_.Width(); }
  int Height() const { return bitmap_.Height(); }

 private:
  TBitmap bitmap_;
};

struct PixelCase {
  const char* what;
  int x, y;
  TColor color;
};

void ExpectPixels(PaintedGauge& painted, std::initializer_list<PixelCase> cases) {
  for (const PixelCase& c : cases) {
    SCOPED_TRACE(testing::Message() << c.what << " at " << c.x << ", " << c.y);
    // ColorToRGB turns system colours such as clBtnHighlight into the RGB value a pixel actually
    // holds before comparing.
    EXPECT_EQ(ColorToRGB(c.color), painted.At(c.x, c.y));
  }
}

// Zero pixels left at kUnpainted means the gauge covered its whole bounds.
void ExpectEveryPixelPainted(PaintedGauge& painted) {
  int unpainted = 0;
  for (int y = 0; y < painted.Height(); ++y) {
    for (int x = 0; x < painted.Width(); ++x) unpainted += painted.At(x, y) == kUnpainted;
  }
  EXPECT_EQ(0, unpainted);
}

// Counts the content pixels that differ from what `expected` says.
template <class Expected>
int WrongPixels(PaintedGauge& painted, const GaugeRect& content, Expected expected) {
  // The content rectangle is half-open, with right and bottom excluded. A single count keeps a
  // failure to one message instead of one per pixel.
  int wrong = 0;
  for (int y = content.top; y < content.bottom; ++y) {
    for (int x = content.left; x < content.right; ++x) wrong += painted.At(x, y) != expected(x, y);
  }
  return wrong;
}

class LedGaugePaint : public testing::Test {
 protected:
  void SetUp() override {
    // If the two colours matched, no bevel check below could tell a raised edge from a lowered
    // one.
    ASSERT_NE(ColorToRGB(clBtnHighlight), ColorToRGB(clBtnShadow)) << "bevels need two colours";
  }
  // Has no owner and no parent, so it is painted only through PaintTo.
  TLedGauge gauge_{nullptr};
};

// The main window's memory gauge: 255 LEDs without spacing over a tiled glyph.
TEST_F(LedGaugePaint, MemoryGaugeShowsGlyphPixelsUpToThePercentage) {
  gauge_.SetBounds(0, 0, 273, 13);
  gauge_.SetNumberOfLed(255);
  gauge_.SetSpaceBetweenLed(0);
  gauge_.SetBarColor(clBlack);
  gauge_.SetColor(kPageBlue);
  gauge_.SetDrawOnlyWhenPCTChange(true);
  // The glyph is 577 x 16 and so larger than the gauge. The background built from it is still
  // expected at the gauge's 273 x 13.
  gauge_.SetGlyph(*MakeGlyph(577, 16));
  gauge_.SetPercent(50);
  ASSERT_EQ(273, gauge_.Background().Width());
  ASSERT_EQ(13, gauge_.Background().Height());

  PaintedGauge painted(gauge_);
  ExpectEveryPixelPainted(painted);
  ExpectPixels(painted, {
      {"raised bevel, top-left", 0, 0, clBtnHighlight},
      {"raised bevel, top row", 100, 0, clBtnHighlight},
      {"raised bevel, left column", 0, 6, clBtnHighlight},
      {"raised bevel, top-right", 272, 0, clBtnShadow},
      {"raised bevel, bottom-left", 0, 12, clBtnShadow},
      {"raised bevel, bottom-right", 272, 12, clBtnShadow},
      {"margin, top-left", 1, 1, kPageBlue},
      {"margin, bottom-right", 271, 11, kPageBlue},
  });
  // 50 % of 269 pixels is 134: the LEDs from x = 2 up to 136 show the glyph.
  const GaugeRect content = {2, 2, 271, 11};
  EXPECT_EQ(0, WrongPixels(painted, content, [](int x, int y) {
              // The glyph starts at the content's corner, so screen pixel (2, 2) shows glyph pixel
              // (0, 0).
              return x < 136 ? GlyphColor(x - 2, y - 2) : kPageBlue;
            }));
}

TEST_F(LedGaugePaint, SpacedLedsWithoutGlyphTakeTheBarColour) {
  gauge_.SetBounds(0, 0, 104, 14);  // 100 pixels inside the bevel and margin
  gauge_.SetNumberOfLed(10);
  gauge_.SetColor(kYellow);
  gauge_.SetBarColor(kDarkBlue);
  gauge_.SetPercent(50);

  PaintedGauge painted(gauge_);
  ExpectEveryPixelPainted(painted);
  // LEDs 9 wide at a pitch of 10: five lit from x = 2, then the unlit rest.
  std::string row;
  // Building a character row makes a failure print the LED pattern itself.
  for (int x = 2; x < 102; ++x) row += painted.At(x, 7) == kDarkBlue ? '#' : '.';
  EXPECT_EQ("#########.#########.#########.#########.#########." + std::string(50, '.'), row);
  // x = 60 lies in the sixth LED (x 52 to 60), which is unlit, so it shows the gauge colour.
  EXPECT_EQ(kYellow, painted.At(60, 7));
}

TEST_F(LedGaugePaint, BevelsFrameAndMarginNestFromTheOutside) {
  // From the outside in: outer bevel at ring 0, a 2-pixel frame at rings 1 and 2, inner bevel at
  // ring 3, margin at ring 4. On a 40 x 20 gauge this leaves the bar x 5 to 34 and y 5 to 14.
  gauge_.SetBounds(0, 0, 40, 20);
  gauge_.SetBevelOuter(TPanelBevel::bvLowered);
  gauge_.SetFrameWidth(2);
  gauge_.SetBevelInner(TPanelBevel::bvRaised);
  gauge_.SetColor(kYellow);
  gauge_.SetBarColor(kDarkBlue);
  gauge_.SetPercent(100);

  PaintedGauge painted(gauge_);
  ExpectEveryPixelPainted(painted);
  ExpectPixels(painted, {
      {"lowered outer bevel, top-left", 0, 0, clBtnShadow},
      {"lowered outer bevel, top-right", 39, 0, clBtnHighlight},
      {"lowered outer bevel, bottom-left", 0, 19, clBtnHighlight},
      {"lowered outer bevel, bottom-right", 39, 19, clBtnHighlight},
      {"frame, first ring", 1, 1, kYellow},
      {"frame, second ring", 2, 10, kYellow},
      {"raised inner bevel, top-left", 3, 3, clBtnHighlight},
      {"raised inner bevel, right column", 36, 8, clBtnShadow},
      {"raised inner bevel, bottom row", 20, 16, clBtnShadow},
      {"margin", 4, 4, kYellow},
      {"bar, first pixel", 5, 5, kDarkBlue},
      {"bar, last pixel", 34, 14, kDarkBlue},
      {"margin, bottom-right", 35, 15, kYellow},
  });
}

// Where a caption's letters lie: the text drawn on its own, white on black,
// in the gauge's font at the place the gauge centres it in its content.
class TextMask {
 public:
  TextMask(TLedGauge& gauge, const std::string& text, const GaugeRect& content)
      : content_(content) {
    bitmap_.SetSize(gauge.Width(), gauge.Height());
    TCanvas& canvas = bitmap_.Canvas();
    canvas.Brush().SetColor(clBlack);
    const RECT whole = {0, 0, gauge.Width(), gauge.Height()};
    canvas.FillRect(whole);
    canvas.Font().Assign(gauge.Font());
    canvas.Font().SetColor(clWhite);
    // A clear brush keeps TextOut from filling a box behind the letters, so only the strokes turn
    // white.
    canvas.Brush().SetStyle(TBrushStyle::bsClear);
    const SIZE size = canvas.TextExtent(text);
    const GaugePoint at = CaptionOrigin(content, size.cx, size.cy);
    canvas.TextOut(at.x, at.y, text);
    GdiFlush();
  }

  // Reads only the blue byte. Black is zero, and any white or antialiased grey stroke pixel is
  // non-zero.
  bool At(int x, int y) { return bitmap_.ScanLine(y)[3 * x] != 0; }

  // Counts text pixels in content columns left up to splitX minus 1. CountFrom counts from splitX
  // up to right minus 1.
  int CountLeftOf(int splitX) { return Count(content_.left, splitX); }
  int CountFrom(int splitX) { return Count(splitX, content_.right); }

 private:
  int Count(int fromX, int toX) {
    int count = 0;
    for (int y = content_.top; y < content_.bottom; ++y) {
      for (int x = fromX; x < toX; ++x) count += At(x, y);
    }
    return count;
  }

  GaugeRect content_;
  TBitmap bitmap_;
};

// A bevel of 1 and a margin of 1 on each side leave 96 pixels across.
constexpr GaugeRect kCaptionedContent = {2, 2, 98, 18};  // of a 100 x 20 gauge
// 50 % of the 96 content pixels is 48, so the bar ends at x = 2 + 48 = 50.
constexpr int kHalfway = 50;

TEST_F(LedGaugePaint, CaptionShowsInvertedWhereTheBarLies) {
  gauge_.SetBounds(0, 0, 100, 20);
  gauge_.SetColor(kYellow);
  gauge_.SetBarColor(kDarkBlue);
  gauge_.SetPercent(50);
  gauge_.SetCaption("%d%%");

  PaintedGauge painted(gauge_);
  EXPECT_EQ("50%", gauge_.CaptionText());
  TextMask text(gauge_, "50%", kCaptionedContent);
  // Letters must lie on both sides of the bar's end, or the check below would test only one kind
  // of inversion.
  ASSERT_GT(text.CountLeftOf(kHalfway), 0) << "the text starts over the bar";
  ASSERT_GT(text.CountFrom(kHalfway), 0) << "and ends beside it";
  EXPECT_EQ(0, WrongPixels(painted, kCaptionedContent, [&](int x, int y) {
              // Letter pixels take the gauge colour over the bar and the bar colour beside it. All
              // other pixels show the bar over the bar and the gauge colour elsewhere.
              const bool overBar = x < kHalfway;
              return text.At(x, y) == overBar ? kYellow : kDarkBlue;
            }));
}

TEST_F(LedGaugePaint, CaptionOverAGlyphIsDrawnOnceInTheBarColour) {
  gauge_.SetBounds(0, 0, 100, 20);
  gauge_.SetColor(kYellow);
  gauge_.SetBarColor(kRed);
  gauge_.SetGlyph(*MakeGlyph(30, 7));
  gauge_.SetCaptionStyle(gaCaptionStyle::gaTotPct);
  // 40 of 80 is 50 %, so the bar ends at x = 50 and x = 60 lies in the rest. The caption reads "40
  // of 50": the value, then the percentage.
  gauge_.SetMax(80);
  gauge_.SetValue(40);

  PaintedGauge plain(gauge_);
  // The bar shows the glyph tiled from the gauge's corner, the rest the gauge's colour.
  ExpectPixels(plain, {
      {"bar", 2, 2, GlyphColor(0, 0)},
      {"bar, second tile", 35, 9, GlyphColor(3, 0)},
      {"rest", 60, 9, kYellow},
  });

  gauge_.SetCaption("%d of %d");
  PaintedGauge captioned(gauge_);
  EXPECT_EQ("40 of 50", gauge_.CaptionText());
  TextMask text(gauge_, "40 of 50", kCaptionedContent);
  ASSERT_GT(text.CountLeftOf(kHalfway), 0);
  ASSERT_GT(text.CountFrom(kHalfway), 0);
  EXPECT_EQ(0, WrongPixels(captioned, kCaptionedContent, [&](int x, int y) {
              // Letters are red both over the glyph and beside the bar, with no inversion. Every
              // other pixel matches the paint without a caption.
              return text.At(x, y) ? kRed : plain.At(x, y);
            }));
}

TEST(LedGauge, StartsWithItsDefaults) {
  TLedGauge gauge(nullptr);
  EXPECT_FALSE(gauge.DrawOnlyWhenPCTChange());
  EXPECT_TRUE(gauge.ParentFont());
  EXPECT_EQ(clBtnFace, gauge.Color());
  EXPECT_TRUE(gauge.ParentColor());
  EXPECT_FALSE(gauge.ShowHint());
  EXPECT_EQ(30, gauge.Height());
  EXPECT_EQ(75, gauge.Width());
  EXPECT_EQ(gaCaptionStyle::gaPctBar, gauge.CaptionStyle());
  EXPECT_EQ(0x00FF00FFu, gauge.BarColor());
  EXPECT_EQ("", gauge.Caption());
  EXPECT_EQ(TPanelBevel::bvNone, gauge.BevelInner());
  EXPECT_EQ(TPanelBevel::bvRaised, gauge.BevelOuter());
  EXPECT_EQ(1, gauge.BevelWidth());
  EXPECT_EQ(0, gauge.Min());
  EXPECT_EQ(100, gauge.Max());
  EXPECT_EQ(0, gauge.Value());
  EXPECT_EQ(1, gauge.Margin());
  EXPECT_EQ(1, gauge.SpaceBetweenLed());
  EXPECT_EQ(0, gauge.NumberOfLed());
  EXPECT_EQ(0, gauge.FrameWidth());
  EXPECT_TRUE(gauge.Glyph().Empty());
  EXPECT_TRUE(gauge.Background().Empty());
  // An opaque control style fits the check above that the gauge paints every pixel of its bounds.
  EXPECT_NE(0u, gauge.ControlStyle() & csOpaque);
}

TEST(LedGauge, SettersHoldTheRangeAndRaiseTheEndEvents) {
  TLedGauge gauge(nullptr);
  int minimum = 0;
  int maximum = 0;
  // Counts only raises whose sender is the gauge itself.
  gauge.OnMinimum = [&](TObject* sender) { minimum += sender == &gauge; };
  gauge.OnMaximum = [&](TObject* sender) { maximum += sender == &gauge; };

  gauge.SetPercent(57);
  EXPECT_EQ(57, gauge.Value());
  // 150 is clamped to Max 100, which raises OnMaximum. StepBy(-500) below is clamped to Min 0 and
  // raises OnMinimum.
  gauge.SetPercent(150);
  EXPECT_EQ(100, gauge.Value());
  EXPECT_EQ(1, maximum);
  gauge.SetValue(150);  // already at Max: raised again
  EXPECT_EQ(2, maximum);
  gauge.SetValue(100);  // the current value: nothing
  EXPECT_EQ(2, maximum);
  gauge.StepBy(-500);
  EXPECT_EQ(0, gauge.Value());
  EXPECT_EQ(1, minimum);

  gauge.SetMin(10);
  // A Max at or below Min becomes Min + 1, so 5 turns into 11 and, after SetMin(200), Max is 201.
  gauge.SetMax(5);
  EXPECT_EQ(11, gauge.Max());
  EXPECT_EQ(0, gauge.Value()) << "a range change does not clamp the value";
  gauge.SetMin(200);
  EXPECT_EQ(201, gauge.Max());

  // A negative LED count reads back as 0, and a bevel width of 0 reads back as 1.
  gauge.SetNumberOfLed(-3);
  EXPECT_EQ(0, gauge.NumberOfLed());
  gauge.SetBevelWidth(0);
  EXPECT_EQ(1, gauge.BevelWidth());
}

TEST(LedGauge, MouseEnterAndLeaveRaiseTheirEvents) {
  TLedGauge gauge(nullptr);
  std::string seen;
  gauge.OnMouseEnter = [&](TObject*) { seen += "enter "; };
  gauge.OnMouseLeave = [&](TObject*) { seen += "leave"; };
  gauge.MouseEnter();
  gauge.MouseLeave();
  EXPECT_EQ("enter leave", seen);
}

TEST(LedGauge, LoadingEndsWithTheBackgroundAtTheGaugeSize) {
  TLedGauge gauge(nullptr);
  gauge.SetGlyph(*MakeGlyph(16, 4));
  // The background took the default width of 75 when the glyph was set. After the new bounds and
  // Loaded, it is expected at 120 x 9.
  EXPECT_EQ(75, gauge.Background().Width());
  gauge.SetBounds(0, 0, 120, 9);
  gauge.Loaded();
  EXPECT_EQ(120, gauge.Background().Width());
  EXPECT_EQ(9, gauge.Background().Height());
}

// A shown form holding a gauge; its repaints reach the screen at once. Showing
// a window takes Wine a while, so the tests share one.
class GaugeOnForm : public testing::Test {
 protected:
  static void SetUpTestSuite() {
    form_ = new TForm(nullptr);
    form_->SetName("LedGaugeTestForm");
    // With no border, the form's client area matches its window. BringToFront and Repaint put the
    // gauge's own pixels on screen for ScreenPixel to read.
    form_->SetBorderStyle(TFormBorderStyle::bsNone);
    form_->SetBounds(20, 20, 200, 40);
    gauge_ = new TLedGauge(form_);
    gauge_->SetParent(form_);
    gauge_->SetBounds(10, 10, 104, 14);
    gauge_->SetColor(kYellow);
    gauge_->SetBarColor(kDarkBlue);
    // Static, so a lambda with no captures can count paints across the whole suite.
    gauge_->OnPaint = [](TObject*) { ++paints_; };
    form_->Show();
    form_->BringToFront();
    form_->Repaint();
  }

  static void TearDownTestSuite() {
    delete form_;
    form_ = nullptr;
    gauge_ = nullptr;
  }

  // The resets may queue paints. Draining them and zeroing the count afterwards leaves each test
  // counting only its own paints.
  void SetUp() override {
    gauge_->SetDrawOnlyWhenPCTChange(false);
    gauge_->SetMin(0);
    gauge_->SetMax(100);
    gauge_->SetValue(0);
    paints_ = 0;
    ProcessMessages();
    paints_ = 0;
  }

  static void ProcessMessages() {
    MSG message;
    while (PeekMessageA(&message, nullptr, 0, 0, PM_REMOVE)) {
      TranslateMessage(&message);
      DispatchMessageA(&message);
    }
  }

  static TColor ScreenPixel(int x, int y) {
    HDC dc = GetDC(form_->Handle());
    // The gauge's coordinates are offset by its position on the form. GetPixel returns a COLORREF,
    // which is compared with TColor values.
    const TColor color = GetPixel(dc, gauge_->Left() + x, gauge_->Top() + y);
    ReleaseDC(form_->Handle(), dc);
    return color;
  }

  static inline TForm* form_ = nullptr;        // owned
  static inline TLedGauge* gauge_ = nullptr;   // owned by the form
  static inline int paints_ = 0;
};

TEST_F(GaugeOnForm, PaintsWhenTheFormPaints) {
  // Invalidating the whole form with erase and draining the queue is expected to paint the gauge
  // exactly once.
  InvalidateRect(form_->Handle(), nullptr, TRUE);
  ProcessMessages();
  EXPECT_EQ(1, paints_);
}

TEST_F(GaugeOnForm, RepaintsAtMostOncePerWholePercent) {
  gauge_->SetMax(1000);
  gauge_->SetDrawOnlyWhenPCTChange(true);
  paints_ = 0;
  // Paints are counted without pumping messages, so each counted paint happens inside the setter.
  // With 1000 as Max, the percentage changes every 10 values, giving 100 paints.
  for (int value = 1; value <= 1000; ++value) gauge_->SetValue(value);
  EXPECT_EQ(100, paints_);

  gauge_->SetMax(100);
  gauge_->SetValue(0);
  paints_ = 0;
  for (int percent = 1; percent <= 100; ++percent) {
    gauge_->SetPercent(static_cast<uint8_t>(percent));
    // The repeated call finds the same percentage and must not paint.
    gauge_->SetPercent(static_cast<uint8_t>(percent));  // the next refresh finds the same share
  }
  EXPECT_EQ(100, paints_);
}

TEST_F(GaugeOnForm, RepaintsEveryValueChangeUnlessAskedNotTo) {
  gauge_->SetMax(1000);
  paints_ = 0;
  // Values 1 to 10 of 1000 move the percentage at most 1, yet without the flag each change paints.
  for (int value = 1; value <= 10; ++value) gauge_->SetValue(value);
  EXPECT_EQ(10, paints_);
}

TEST_F(GaugeOnForm, ShowsANewPercentageWithoutWaitingForThePaintCycle) {
  gauge_->SetPercent(100);
  // The pixel is read straight after the setter with no message pump. x = 50 lies inside the
  // content, 2 to 102.
  EXPECT_EQ(kDarkBlue, ScreenPixel(50, 7));
  gauge_->SetPercent(0);
  EXPECT_EQ(kYellow, ScreenPixel(50, 7));
}

}  // namespace
}  // namespace corvane
