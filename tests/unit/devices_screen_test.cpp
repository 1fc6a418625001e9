/*
 * Checks ResolutionText, which writes width by height and ignores the colour depth. Also checks
 * ColorDepthText, which names the depths 1, 2, 4, 8, 15, 16, 24 and 32 and gives "Unknown?!" for
 * any other value, 0 and negatives included.
 */
#include <gtest/gtest.h>

#include "probes/devices/screen_mode.h"

namespace corvane {
namespace {

TEST(ResolutionText, GivesWidthByHeightInPixels) {
  EXPECT_EQ("800 x 600 pixels", ResolutionText({800, 600, 16}));
  EXPECT_EQ("1024 x 768 pixels", ResolutionText({1024, 768, 32}));
  EXPECT_EQ("0 x 0 pixels", ResolutionText({}));
}

TEST(ColorDepthText, NamesTheKnownDepths) {
  const std::pair<int, const char*> depths[] = {
      {1, "2 Colors"},
      {2, "4 Colors"},
      {4, "16 Colors"},
      {8, "256 Colors"},
      {15, "High Color (15 bit)"},
      {16, "High Color (16 bit)"},
      {24, "True Color (24 bit)"},
      {32, "True Color (32 bit)"},
      {0, "Unknown?!"},
      {3, "Unknown?!"},
      {48, "Unknown?!"},
      {-1, "Unknown?!"},
  };
  for (const auto& [bitsPerPixel, text] : depths) {
    SCOPED_TRACE(bitsPerPixel);
    EXPECT_EQ(text, ColorDepthText(bitsPerPixel));
  }
}

}  // namespace
}  // namespace corvane
