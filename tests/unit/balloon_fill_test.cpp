#include "components/balloon_fill.h"

#include <gtest/gtest.h>

#include <vector>

#include "tests/unit/balloon_printers.h"

namespace corvane {
namespace {

TEST(BlendByte, ScreenShareOfTTheFillTheRest) {
  struct Case {
    uint8_t fill, screen;
    TTransparency t;
    uint8_t expected;
  };
  const Case kCases[] = {
      {255, 0, 10, 229},    // (255 * 90 + 0 * 10) div 100
      {200, 40, 0, 200},    // opaque: the fill alone
      {200, 40, 100, 40},   // invisible fill: the screen alone
      {255, 255, 37, 255},  // never past 255
      {1, 0, 50, 0},        // truncates
      {200, 40, 250, 40},   // above 100 counts as 100
  };
  for (const Case& c : kCases) {
    SCOPED_TRACE(testing::Message() << int{c.fill} << " over " << int{c.screen} << " at "
                                    << int{c.t});
    EXPECT_EQ(c.expected, BlendByte(c.fill, c.screen, c.t));
  }
}

TEST(BlendRow, BlendsEachChannelWithItsPixelsWeightAndNothingBeyond) {
  constexpr uint8_t kCanary = 0xA5;
  std::vector<uint8_t> screen = {0, 100, 200, 10, 20, 30, 255, 255, 255, kCanary, kCanary, kCanary};
  const std::vector<uint8_t> fill = {255, 0, 100, 110, 120, 130, 0, 0, 0, 1, 2, 3};
  const TTransparency weights[] = {10, 100, 50, 0};
  BlendRow(screen.data(), fill.data(), weights, 3);
  const std::vector<uint8_t> expected = {229, 10, 110, 10, 20, 30, 127, 127, 127,
                                         kCanary, kCanary, kCanary};
  EXPECT_EQ(expected, screen);
}

TEST(ColorRow, BlueGreenRedFromTheColoursLowBytesAsTheyStand) {
  EXPECT_EQ((std::vector<uint8_t>{168, 255, 255, 168, 255, 255}), ColorRow(11075583, 2));
  // A system colour is not resolved: its index is the red byte.
  EXPECT_EQ((std::vector<uint8_t>{0, 0, 15}), ColorRow(0x8000000F, 1));
}

TEST(GradientWeight, RoundsTheFractionHalvesToEven) {
  struct Case {
    TTransparency start, end;
    int32_t extent, position;
    TTransparency expected;
  };
  const Case kCases[] = {
      {50, 100, 100, 0, 50},   {50, 100, 100, 1, 50},   // 0.5 rounds to 0
      {50, 100, 100, 3, 52},                            // 1.5 rounds to 2
      {50, 100, 100, 5, 52},                            // 2.5 rounds to 2
      {50, 100, 100, 50, 75},  {50, 100, 100, 100, 100},
      {100, 0, 3, 1, 67},      {100, 0, 3, 2, 33},      {100, 0, 3, 3, 0},
      {10, 10, 116, 58, 10},   {30, 90, 0, 0, 30},      // no extent: the start
  };
  for (const Case& c : kCases) {
    SCOPED_TRACE(testing::Message() << int{c.start} << ".." << int{c.end} << " over " << c.extent
                                    << " at " << c.position);
    EXPECT_EQ(c.expected, GradientWeight(c.start, c.end, c.extent, c.position));
  }
}

TEST(RowWeights, ConstantAndGradientsAcrossAndDown) {
  std::vector<TTransparency> weights;
  RowWeights(TTransparencyStyle::tsConstant, 10, 90, 4, 8, 3, weights);
  EXPECT_EQ((std::vector<TTransparency>{10, 10, 10, 10, 10}), weights);
  RowWeights(TTransparencyStyle::tsHGradient, 0, 100, 4, 8, 3, weights);
  EXPECT_EQ((std::vector<TTransparency>{0, 25, 50, 75, 100}), weights);
  RowWeights(TTransparencyStyle::tsVGradient, 0, 100, 4, 8, 6, weights);
  EXPECT_EQ((std::vector<TTransparency>{75, 75, 75, 75, 75}), weights);
}

TEST(WallpaperTiles, CoverTheWindowAndOnePixelMore) {
  struct Case {
    const char* what;
    int32_t width, height, wallWidth, wallHeight;
    std::vector<BalloonPoint> expected;
  };
  const Case kCases[] = {
      {"main window's hint", 116, 73, 1024, 124, {{0, 0}}},
      {"tall hint", 116, 300, 1024, 124, {{0, 0}, {0, 124}, {0, 248}}},
      {"exactly one wallpaper wide: the extra column", 1024, 100, 1024, 124,
       {{0, 0}, {1024, 0}}},
      {"column by column", 20, 15, 10, 10,
       {{0, 0}, {0, 10}, {10, 0}, {10, 10}, {20, 0}, {20, 10}}},
      {"empty wallpaper", 116, 73, 0, 0, {}},
  };
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(c.expected, WallpaperTiles(c.width, c.height, c.wallWidth, c.wallHeight));
  }
}

}  // namespace
}  // namespace corvane
