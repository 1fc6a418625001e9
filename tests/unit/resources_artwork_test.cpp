/*
 * Checks the drawn artwork by sampling pixels. Sizes must match the declared constants, and the
 * corners the window treats as transparent must be pure black. Counts of pixels by colour show
 * that lines, letters and coloured areas are present. Images come from the Draw functions and are
 * read through At(x, y). The wallpaper is checked through its palette and its wrap-around edges.
 */
#include <gtest/gtest.h>

#include <cstdlib>

#include "resources/artwork.h"
#include "resources/skin.h"

namespace corvane {
namespace {

constexpr Rgb kBlack{0, 0, 0};

// Visits every pixel row by row and counts those the predicate accepts; an empty image gives 0.
int CountPixels(const Image& image, bool (*matches)(Rgb)) {
  int count = 0;
  for (int y = 0; y < image.Height(); ++y) {
    for (int x = 0; x < image.Width(); ++x) count += matches(image.At(x, y)) ? 1 : 0;
  }
  return count;
}

// The window draws the picture with its corner colour as the transparent one.
TEST(ComputerDrawing, IsWhiteLinesOnPureBlack) {
  const Image computer = DrawComputer();
  ASSERT_EQ(kComputerWidth, computer.Width());
  ASSERT_EQ(kComputerHeight, computer.Height());
  EXPECT_EQ(kBlack, computer.At(0, 0));
  EXPECT_EQ(kBlack, computer.At(0, kComputerHeight - 1));
  EXPECT_EQ(kBlack, computer.At(kComputerWidth - 1, kComputerHeight - 1));
  // More than 1000 pure white pixels shows the line drawing is there, not just the background.
  EXPECT_GT(CountPixels(computer, [](Rgb c) { return c == Rgb{255, 255, 255}; }), 1000);
}

TEST(SideStrip, IsLightBlueLettersOnBlack) {
  const Image strip = DrawSideStrip();
  EXPECT_EQ(kBlack, strip.At(0, 0));
  EXPECT_EQ(kBlack, strip.At(kSideStripWidth - 1, kSideStripHeight - 1));
  // Counts pixels whose blue exceeds 200 and is above both red and green.
  EXPECT_GT(CountPixels(strip, [](Rgb c) { return c.b > 200 && c.r < c.b && c.g < c.b; }), 500);
}

TEST(Splash, HasItsPartsInPlace) {
  const Image card = DrawSplash();
  // Fixed sample points: (150, 50) must be white paper and (300, 12) a strong red with little
  // green or blue.
  const Rgb paper = card.At(150, 50);
  EXPECT_EQ((Rgb{255, 255, 255}), paper);
  const Rgb bar = card.At(300, 12);
  EXPECT_TRUE(bar.r > 150 && bar.g < 60 && bar.b < 60);
  // Blue is counted only in rows 51 to 99 and green only in columns 0 to 31. Each needs a clear
  // margin over the other channels.
  int blueInTheMiddle = 0, greenOnTheLeft = 0;
  for (int y = 0; y < kSplashHeight; ++y) {
    for (int x = 0; x < kSplashWidth; ++x) {
      const Rgb c = card.At(x, y);
      if (y > 50 && y < 100 && c.b > 120 && c.r < 80) ++blueInTheMiddle;
      if (x < 32 && c.g > c.r + 30 && c.g > c.b + 30) ++greenOnTheLeft;
    }
  }
  EXPECT_GT(blueInTheMiddle, 800);
  EXPECT_GT(greenOnTheLeft, 400);
}

// The gauge shows columns 0-268 of rows 0-8 as the lit bar.
TEST(LedGlyph, RampsFromGreenToRedAcrossTheShownPart) {
  const IndexedImage glyph = DrawLedGlyph();
  ASSERT_EQ(kLedGlyphWidth, glyph.width);
  ASSERT_EQ(kLedGlyphHeight, glyph.height);
  // Both samples are on the middle row 4: column 0 must lean green and column 267, still inside
  // the shown part, must lean red.
  const Rgb left = glyph.At(0, 4);
  const Rgb right = glyph.At(267, 4);
  EXPECT_TRUE(left.g > left.r && left.g > left.b);
  EXPECT_TRUE(right.r > right.g && right.r > right.b);
  for (int y = 0; y < 9; ++y) {
    SCOPED_TRACE(y);
    // Each shown row of column 0 needs a channel sum above 60.
    const Rgb c = glyph.At(0, y);
    EXPECT_GT(c.r + c.g + c.b, 60);  // lit, not the gauge's black
  }
}

// Black hint text must stay readable on it, and tiles must meet without a seam.
TEST(HintWallpaper, IsPaleYellowAndTilesSeamlessly) {
  const IndexedImage paper = DrawHintWallpaper();
  ASSERT_EQ(kHintWallpaperWidth, paper.width);
  ASSERT_EQ(kHintWallpaperHeight, paper.height);
  // Every palette entry must be pale yellow: high red and green, with blue below green.
  for (const Rgb& c : paper.palette) {
    EXPECT_GE(c.r, 240);
    EXPECT_GE(c.g, 230);
    EXPECT_LT(c.b, c.g);
  }
  // The last column must be within 3 of the first by ChannelDistance, and below, the last row
  // within 3 of the first, so tiles meet without a visible edge.
  for (int y = 0; y < paper.height; ++y) {
    const Rgb last = paper.At(paper.width - 1, y), first = paper.At(0, y);
    EXPECT_LE(ChannelDistance(last, first), 3) << "row " << y;
  }
  for (int x = 0; x < paper.width; ++x) {
    const Rgb last = paper.At(x, paper.height - 1), first = paper.At(x, 0);
    EXPECT_LE(ChannelDistance(last, first), 3) << "column " << x;
  }
}

}  // namespace
}  // namespace corvane
