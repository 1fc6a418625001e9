/*
 * Checks the drawn skin image. Pixels outside the body must be exactly the surround colour, and
 * body pixels must stay at least kSurroundClearance away from it. Every area the window draws over
 * must lie inside the body, and sampled spots must have their colours. The skin is drawn once per
 * suite and shared read-only by every test.
 */
#include <gtest/gtest.h>

#include "resources/raster.h"
#include "resources/skin.h"

namespace corvane {
namespace {

// The check below requires kSurroundClearance to exceed this, so no body pixel can fall within 1
// of the surround.
constexpr int kKeyTolerance = 1;

class SkinTest : public testing::Test {
 protected:
  // Drawing happens once, before any test of the suite runs.
  static void SetUpTestSuite() { skin_ = new Image(DrawSkin()); }
  static void TearDownTestSuite() {
    delete skin_;
    skin_ = nullptr;
  }
  static const Image& Skin() { return *skin_; }

 private:
  static Image* skin_;
};

Image* SkinTest::skin_ = nullptr;

TEST_F(SkinTest, HasTheWindowSize) {
  EXPECT_EQ(kSkinWidth, Skin().Width());
  EXPECT_EQ(kSkinHeight, Skin().Height());
}

TEST_F(SkinTest, TopLeftPixelIsTheSurround) { EXPECT_EQ(kSkinSurround, Skin().At(0, 0)); }

// The window cuts away every pixel within the tolerance of the top-left colour, so the
// body must keep clear of it and everything else must be exactly that colour.
TEST_F(SkinTest, OnlyTheSurroundMatchesTheKeyColour) {
  int bodyPixels = 0;
  for (int y = 0; y < kSkinHeight; ++y) {
    for (int x = 0; x < kSkinWidth; ++x) {
      const Rgb pixel = Skin().At(x, y);
      if (!IsSkinBody(x, y)) {
        // Asserting stops at the first wrong pixel, so a bad skin gives one message rather than
        // thousands.
        ASSERT_EQ(kSkinSurround, pixel) << "surround pixel (" << x << ", " << y << ")";
        continue;
      }
      ++bodyPixels;
      ASSERT_GE(ChannelDistance(kSkinSurround, pixel), kSurroundClearance)
          << "body pixel (" << x << ", " << y << ") is " << int(pixel.r) << ", " << int(pixel.g)
          << ", " << int(pixel.b);
    }
  }
  EXPECT_GT(kSurroundClearance, kKeyTolerance);
  // The body must cover more than nine tenths of the image, in integer arithmetic.
  EXPECT_GT(bodyPixels, kSkinWidth * kSkinHeight * 9 / 10);
}

// Parts are half-open boxes: x runs from left up to left + width.
struct Part {
  const char* name;
  int left, top, width, height;
};

// What the window draws over the skin, in skin coordinates.
constexpr Part kParts[] = {
    {"title strip", 1, 10, 551, 18},
    {"Get Info", 24, 38, 86, 22},
    {"Quit", 24, 72, 86, 22},
    {"side strip", 78, 109, 36, 275},
    {"report page", 123, 32, 412, 345},
    {"welcome banner", 120, 280, 401, 97},
    {"computer", 216, 88, 206, 182},
    {"left footer", 154, 393, 165, 19},
    {"right footer", 359, 393, 121, 19},
};

TEST_F(SkinTest, BodyHoldsEveryPartTheWindowDrawsOnIt) {
  for (const Part& part : kParts) {
    SCOPED_TRACE(part.name);
    for (int y = part.top; y < part.top + part.height; ++y) {
      for (int x = part.left; x < part.left + part.width; ++x)
        ASSERT_TRUE(IsSkinBody(x, y)) << "(" << x << ", " << y << ") is cut away";
    }
  }
}

struct Sample {
  const char* where;
  int x, y;
  Rgb colour;
};

// The page corners match the report page part: 123 + 412 - 1 = 534 and 32 + 345 - 1 = 376.
constexpr Sample kSamples[] = {
    {"page, top left", 123, 32, kPageBlue},
    {"page, top right", 534, 32, kPageBlue},
    {"page, bottom left", 123, 376, kPageBlue},
    {"page, bottom right", 534, 376, kPageBlue},
    {"page, middle", 329, 204, kPageBlue},
    {"left tab, below the body", 236, 405, kPageBlue},
    {"right tab, below the body", 419, 405, kPageBlue},
    {"column under the buttons", 24, 38, kColumnBlack},
    {"column beside the side strip", 10, 300, kColumnBlack},
    {"column at the side strip's foot", 113, 383, kColumnBlack},
};

TEST_F(SkinTest, AreasHaveTheirColours) {
  for (const Sample& sample : kSamples) {
    SCOPED_TRACE(sample.where);
    const Rgb pixel = Skin().At(sample.x, sample.y);
    EXPECT_EQ(sample.colour, pixel) << int(pixel.r) << ", " << int(pixel.g) << ", " << int(pixel.b);
  }
}

TEST_F(SkinTest, TitleStripIsRed) {
  for (int x : {20, 100, 276, 540}) {
    // The drawn title strip covers rows 10 to 27. Rows 8 and 28 check the red just outside it.
    for (int y : {8, 19, 28}) {
      SCOPED_TRACE(testing::Message() << "(" << x << ", " << y << ")");
      const Rgb pixel = Skin().At(x, y);
      EXPECT_GE(pixel.r, 150);
      EXPECT_LE(pixel.g, 60);
      EXPECT_LE(pixel.b, 60);
    }
  }
}

TEST_F(SkinTest, TabsStickOutBelowTheBody) {
  // Four rows below the body's bottom, only the two tab columns, 236 and 419, remain in the body.
  const int belowBody = static_cast<int>(kSkinMainBody.bottom) + 4;
  EXPECT_TRUE(IsSkinBody(236, belowBody));
  EXPECT_TRUE(IsSkinBody(419, belowBody));
  EXPECT_FALSE(IsSkinBody(100, belowBody));  // left of the tabs
  EXPECT_FALSE(IsSkinBody(339, belowBody));  // between them
  EXPECT_FALSE(IsSkinBody(520, belowBody));  // right of them
}

}  // namespace
}  // namespace corvane
