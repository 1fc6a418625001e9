// The effect label's settings, and its painting done for real into 24-bit
// bitmaps: each paint test compares the pixels with the label's plain face
// (the caption alone, no effects) moved and coloured the way the effect
// should draw it.
#include <gtest/gtest.h>
#include <windows.h>

#include <algorithm>
#include <string>
#include <vector>

#include "components/EffectLabel.h"
#include "framework/Bitmap.h"
#include "framework/Label.h"

namespace corvane {
namespace {

constexpr TColor kBackground = RGBColor(255, 255, 0);
constexpr TColor kFace = RGBColor(200, 0, 0);

struct Box {
  int left, top, right, bottom;  // right and bottom exclusive
};

// The control painted into a fresh bitmap of its size.
class Painting {
 public:
  explicit Painting(TGraphicControl& control) {
    bitmap_.SetSize(control.Width(), control.Height());
    bitmap_.Canvas().Brush().SetColor(RGBColor(1, 2, 3));
    bitmap_.Canvas().FillRect({0, 0, control.Width(), control.Height()});
    control.PaintTo(bitmap_.Canvas().Handle());
    GdiFlush();
  }

  int Width() const { return bitmap_.Width(); }
  int Height() const { return bitmap_.Height(); }
  TColor At(int x, int y) {
    if (x < 0 || y < 0 || x >= Width() || y >= Height()) return kBackground;
    const uint8_t* pixel = bitmap_.ScanLine(y) + 3 * x;
    return RGBColor(pixel[2], pixel[1], pixel[0]);
  }
  // The smallest box around every pixel that is not the background.
  Box Ink() {
    Box box = {Width(), Height(), 0, 0};
    for (int y = 0; y < Height(); ++y) {
      for (int x = 0; x < Width(); ++x) {
        if (At(x, y) == kBackground) continue;
        box = {std::min(box.left, x), std::min(box.top, y), std::max(box.right, x + 1),
               std::max(box.bottom, y + 1)};
      }
    }
    return box;
  }

 private:
  TBitmap bitmap_;
};

// Copies of the face, back to front: each at its offsets, in one colour.
struct Layer {
  std::vector<POINT> offsets;
  TColor color;
};

// Pixels that differ from the layers drawn over the background.
int WrongPixels(Painting& painted, Painting& face, const std::vector<Layer>& layers) {
  int wrong = 0;
  for (int y = 0; y < painted.Height(); ++y) {
    for (int x = 0; x < painted.Width(); ++x) {
      TColor expected = kBackground;
      for (const Layer& layer : layers) {
        for (const POINT& offset : layer.offsets) {
          if (face.At(x - offset.x, y - offset.y) == kFace) expected = ColorToRGB(layer.color);
        }
      }
      wrong += painted.At(x, y) != expected;
    }
  }
  return wrong;
}

template <class Label>
void SetUp(Label& label, const std::string& caption, int width, int height) {
  label.SetAutoSize(false);
  label.SetBounds(0, 0, width, height);
  label.SetColor(kBackground);
  // A bitmap face: drawn without smoothing, so every pixel is face or not.
  label.Font().SetName("MS Sans Serif");
  label.Font().SetHeight(-11);
  label.Font().SetColor(kFace);
  label.SetCaption(caption);
}

// Counts the repaints it asks for.
class CountingLabel : public TEffectLabel {
 public:
  using TEffectLabel::TEffectLabel;
  void Invalidate() override {
    ++repaints;
    TEffectLabel::Invalidate();
  }
  int repaints = 0;
};

TEST(EffectLabelSettings, AngleAndOffsetsRepaintOnChangeAndSwitchAutoSizeOff) {
  const struct {
    const char* what;
    void (*change)(TEffectLabel&);
    int32_t angle;
    bool autoSize;
    int repaints;
  } kCases[] = {
      {"360 is 0, no change", [](TEffectLabel& l) { l.SetAngle(360); }, 0, true, 0},
      {"-1 is 359", [](TEffectLabel& l) { l.SetAngle(-1); }, 359, false, 1},
      {"the same angle twice repaints once",
       [](TEffectLabel& l) { l.SetAngle(90); l.SetAngle(450); }, 90, false, 1},
      {"a negative offset keeps AutoSize", [](TEffectLabel& l) { l.SetOffsetX(-3); }, 0, true, 1},
      {"a positive one switches it off", [](TEffectLabel& l) { l.SetOffsetX(3); }, 0, false, 1},
      {"either way", [](TEffectLabel& l) { l.SetOffsetY(3); }, 0, false, 1},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.what);
    CountingLabel label(nullptr);
    label.SetCaption("label");
    label.repaints = 0;
    c.change(label);
    EXPECT_EQ(c.angle, label.Angle());
    EXPECT_EQ(c.autoSize, label.AutoSize());
    EXPECT_EQ(c.repaints, label.repaints);
  }
}

TEST(EffectLabelSettings, StylesReachTheFontAndLayoutIsTheVerticalAlignment) {
  TEffectLabel label(nullptr);
  label.Font().SetColor(kFace);
  label.SetShadowStyle(TShadowStyle::ssRecessedShadow);
  EXPECT_EQ(kFace, label.Font().Color());
  label.SetShadowStyle(TShadowStyle::ssRecessedColor);
  EXPECT_EQ(clBtnFace, label.Font().Color());
  label.SetLayout(TTextLayout::tlBottom);
  EXPECT_EQ(TVerticalAlignment::vaBottom, label.VerticalAlignment());
  label.SetVerticalAlignment(TVerticalAlignment::vaCenter);
  EXPECT_EQ(TTextLayout::tlCenter, label.Layout());
}

class EffectLabelPaint : public testing::Test {
 protected:
  void SetUp() override {
    for (TColor system : {clBtnShadow, clBtnHighlight}) {
      ASSERT_NE(ColorToRGB(system), kBackground);
      ASSERT_NE(ColorToRGB(system), kFace);
    }
    ASSERT_NE(ColorToRGB(clBtnShadow), ColorToRGB(clBtnHighlight));
    corvane::SetUp(label_, "Hi!", 80, 40);
  }
  TEffectLabel label_{nullptr};
};

TEST_F(EffectLabelPaint, ShadowStylesDrawTheirCopiesBehindTheFace) {
  Painting face(label_);
  ASSERT_GT(face.Ink().right, 0) << "the caption shows";
  const struct {
    TShadowStyle style;
    std::vector<POINT> shadowCopies;
  } kCases[] = {
      // The highlight lies in place, under the face: it never shows.
      {TShadowStyle::ssShadow, {{2, 2}}},
      {TShadowStyle::ssThickShadow, {{1, 1}, {2, 2}, {3, 3}, {4, 4}}},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(static_cast<int>(c.style));
    label_.SetShadowStyle(c.style);
    Painting painted(label_);
    EXPECT_EQ(0, WrongPixels(painted, face, {{c.shadowCopies, clBtnShadow}, {{{0, 0}}, kFace}}));
  }
}

TEST_F(EffectLabelPaint, ADisabledLabelIsEmbossedWhateverItsStyle) {
  Painting face(label_);
  label_.SetShadowStyle(TShadowStyle::ssThickShadow);
  label_.SetEnabled(false);
  Painting painted(label_);
  EXPECT_EQ(0, WrongPixels(painted, face, {{{{1, 1}}, clBtnHighlight}, {{{0, 0}}, clBtnShadow}}));
}

// "I" and spaces: the letter marks where the turned caption starts. Only
// TrueType faces turn, so the flat caption to compare with is TrueType too.
TEST_F(EffectLabelPaint, AtNinetyDegreesTheCaptionRunsUpFromTheBottomLeft) {
  const std::string caption = "I      ";
  label_.SetCaption(caption);
  label_.Font().SetName("Arial");
  label_.Font().SetHeight(-20);
  Painting flat(label_);
  const Box letter = flat.Ink();
  TBitmap measure;
  measure.SetSize(1, 1);
  measure.Canvas().Font().Assign(label_.Font());
  const SIZE text = measure.Canvas().TextExtent(caption);
  ASSERT_LT(text.cy, 60);
  ASSERT_LT(text.cx, 80);
  for (int height : {80, static_cast<int>(text.cx / 2)}) {
    SCOPED_TRACE(testing::Message() << "label height " << height);
    label_.SetBounds(0, 0, 60, height);
    label_.SetAngle(90);
    Painting turned(label_);
    // The box is as wide as the text is high, as high as it is long (at most
    // the label); the text starts at its bottom and runs upward.
    const int boxHeight = std::min<int>(text.cx, height);
    const Box ink = turned.Ink();
    EXPECT_NEAR(letter.top, ink.left, 1);
    EXPECT_NEAR(letter.bottom, ink.right, 1);
    EXPECT_LE(ink.right, text.cy);
    EXPECT_NEAR(boxHeight - letter.right, ink.top, 1);
    EXPECT_NEAR(boxHeight - letter.left, ink.bottom, 1);
    EXPECT_EQ(0, label_.Canvas().Font().Escapement()) << "the canvas font is left unturned";
    label_.SetAngle(0);
  }
}

TEST_F(EffectLabelPaint, AlignmentsAndOffsetsMoveTheCaption) {
  label_.SetBounds(0, 0, 120, 50);
  Painting topLeft(label_);
  const Box home = topLeft.Ink();
  TBitmap measure;
  measure.SetSize(1, 1);
  measure.Canvas().Font().Assign(label_.Font());
  const SIZE text = measure.Canvas().TextExtent(label_.Caption());
  const int spareX = 120 - text.cx;
  const int spareY = 50 - text.cy;
  using A = TAlignment;
  using V = TVerticalAlignment;
  const struct {
    const char* what;
    A alignment;
    V vertical;
    int offsetX, offsetY;
    int dx, dy;
  } kCases[] = {
      {"centred", A::taCenter, V::vaCenter, 0, 0, spareX / 2, spareY / 2},
      {"right, bottom", A::taRightJustify, V::vaBottom, 0, 0, spareX, spareY},
      {"offsets", A::taLeftJustify, V::vaTop, 5, 3, 5, 3},
      {"offsets after the alignment", A::taRightJustify, V::vaBottom, -4, -2, spareX - 4,
       spareY - 2},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.what);
    label_.SetAlignment(c.alignment);
    label_.SetVerticalAlignment(c.vertical);
    label_.SetOffsetX(c.offsetX);
    label_.SetOffsetY(c.offsetY);
    Painting painted(label_);
    const Box ink = painted.Ink();
    EXPECT_EQ(home.left + c.dx, ink.left);
    EXPECT_EQ(home.top + c.dy, ink.top);
  }
  // The plain label's layout places its text the same way.
  TLabel plain(nullptr);
  corvane::SetUp(plain, label_.Caption(), 120, 50);
  plain.SetAlignment(A::taRightJustify);
  plain.SetLayout(TTextLayout::tlBottom);
  Painting painted(plain);
  EXPECT_EQ(home.left + spareX, painted.Ink().left);
  EXPECT_EQ(home.top + spareY, painted.Ink().top);
}

}  // namespace
}  // namespace corvane
