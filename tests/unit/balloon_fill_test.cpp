#include "components/balloon_fill.h"

#include <gtest/gtest.h>

#include <algorithm>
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

TEST(DivideBy100, IsExactOverEveryBlendSum) {
  for (uint32_t x = 0; x <= 255 * 100; ++x) {
    ASSERT_EQ(x / 100, DivideBy100(x)) << "x = " << x;
  }
}

TEST(BlendTable, GivesThePlainFormulaForEveryByteAndWeight) {
  std::vector<uint8_t> fill(256 * 256), screen(256 * 256);
  for (size_t i = 0; i < fill.size(); ++i) {
    fill[i] = static_cast<uint8_t>(i >> 8);
    screen[i] = static_cast<uint8_t>(i);
  }
  for (int t = 0; t <= 101; ++t) {
    const int weight = std::min(t, 100);  // above 100 counts as 100
    std::vector<uint8_t> blended = screen;
    BlendTable(static_cast<TTransparency>(t)).Blend(blended.data(), fill.data(), blended.size());
    int wrong = 0;
    for (size_t i = 0; i < blended.size(); ++i) {
      wrong += blended[i] != (fill[i] * (100 - weight) + screen[i] * weight) / 100;
    }
    EXPECT_EQ(0, wrong) << "at t = " << t;
  }
}

// A 3 x 2 window: rows of 4 pixels and 3 rows, one spare pixel after each row.
class Background {
 public:
  explicit Background(uint8_t screen) : screen_(3, std::vector<uint8_t>(15, screen)) {
    for (auto& row : screen_) row[12] = row[13] = row[14] = kCanary;
  }
  std::vector<uint8_t*> Rows() {
    std::vector<uint8_t*> rows;
    for (auto& row : screen_) rows.push_back(row.data());
    return rows;
  }
  // The blue byte of each pixel, row by row, and the spare pixel's.
  std::vector<std::vector<int>> Blue() const {
    std::vector<std::vector<int>> blue;
    for (const auto& row : screen_) blue.push_back({row[0], row[3], row[6], row[9], row[12]});
    return blue;
  }
  static constexpr uint8_t kCanary = 0xA5;

 private:
  std::vector<std::vector<uint8_t>> screen_;
};

TEST(BlendBackground, ConstantAndGradientsAcrossAndDown) {
  const std::vector<uint8_t> white(12, 255);
  const std::vector<const uint8_t*> fill(3, white.data());
  const int c = Background::kCanary;
  struct Case {
    const char* what;
    BlendStyle style;
    std::vector<std::vector<int>> blue;  // 255 at t over 0
  };
  const Case kCases[] = {
      {"constant", {TTransparencyStyle::tsConstant, 10, 90},
       {{229, 229, 229, 229, c}, {229, 229, 229, 229, c}, {229, 229, 229, 229, c}}},
      {"across: t = 0, 33, 67, 100", {TTransparencyStyle::tsHGradient, 0, 100},
       {{255, 170, 84, 0, c}, {255, 170, 84, 0, c}, {255, 170, 84, 0, c}}},
      {"down: t = 0, 50, 100", {TTransparencyStyle::tsVGradient, 0, 100},
       {{255, 255, 255, 255, c}, {127, 127, 127, 127, c}, {0, 0, 0, 0, c}}},
  };
  for (const Case& test : kCases) {
    SCOPED_TRACE(test.what);
    Background background(0);
    BlendBackground(test.style, 3, 2, background.Rows(), fill);
    EXPECT_EQ(test.blue, background.Blue());
  }
}

TEST(BlendBackground, TooFewOrMissingRowsBlendNothing) {
  const std::vector<uint8_t> white(12, 255);
  const BlendStyle style = {TTransparencyStyle::tsConstant, 0, 0};
  Background background(0);
  const std::vector<std::vector<int>> untouched = background.Blue();
  BlendBackground(style, 3, 2, background.Rows(), {white.data(), white.data()});
  EXPECT_EQ(untouched, background.Blue());
  BlendBackground(style, 3, 2, background.Rows(), {white.data(), nullptr, white.data()});
  EXPECT_EQ(untouched, background.Blue());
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
