/*
 * Tests how a gauge caption is built. The caption style picks which numbers are passed and in what
 * order. A printf-like pattern that allows only %d, %D and %% is then filled with them. When a
 * pattern does not fit its numbers, the formatter returns nullopt and the caption shows the
 * pattern unchanged.
 */
#include "components/led_gauge_caption.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace corvane {
namespace {

// With value 40 and percent 50, each style yields its numbers in the order its name gives.
TEST(CaptionArguments, FollowTheCaptionStyle) {
  EXPECT_EQ((std::vector<int32_t>{50}), CaptionArguments(gaCaptionStyle::gaPctBar, 40, 50));
  EXPECT_EQ((std::vector<int32_t>{40}), CaptionArguments(gaCaptionStyle::gaTotalBar, 40, 50));
  EXPECT_EQ((std::vector<int32_t>{40, 50}), CaptionArguments(gaCaptionStyle::gaTotPct, 40, 50));
  EXPECT_EQ((std::vector<int32_t>{50, 40}), CaptionArguments(gaCaptionStyle::gaPctTot, 40, 50));
}

struct FormatCase {
  const char* pattern;
  std::vector<int32_t> arguments;
  std::optional<std::string> text;
};

// Any other conversion, a width, a lone trailing % or too few numbers gives nullopt, while extra
// numbers are ignored.
const FormatCase kFormatCases[] = {
    {"%d of %d", {40, 50}, "40 of 50"},
    {"%d%%", {57}, "57%"},
    {"%D", {-7}, "-7"},
    {"%d", {-2147483647 - 1}, "-2147483648"},
    {"Memory", {1}, "Memory"},
    {"%%d", {}, "%d"},
    {"", {}, ""},
    {"%d used", {1, 2}, "1 used"},  // arguments left over are ignored
    // Patterns that do not fit their arguments.
    {"%d", {}, std::nullopt},
    {"%d of %d", {40}, std::nullopt},
    {"%s", {1}, std::nullopt},
    {"%5d", {1}, std::nullopt},
    {"%x", {1}, std::nullopt},
    {"100%", {1}, std::nullopt},
};

TEST(FormatIntegers, FillsIntegerPlaceholdersOrFails) {
  for (const FormatCase& c : kFormatCases) {
    SCOPED_TRACE(c.pattern);
    EXPECT_EQ(c.text, FormatIntegers(c.pattern, c.arguments));
  }
}

TEST(FormatGaugeCaption, FillsTheNumbersOfTheStyle) {
  // Value 40 in 0..80 is 50 %.
  EXPECT_EQ("40 of 50", FormatGaugeCaption("%d of %d", gaCaptionStyle::gaTotPct, 40, 50));
  EXPECT_EQ("50% of 40", FormatGaugeCaption("%d%% of %d", gaCaptionStyle::gaPctTot, 40, 50));
  EXPECT_EQ("50%", FormatGaugeCaption("%d%%", gaCaptionStyle::gaPctBar, 40, 50));
  EXPECT_EQ("40", FormatGaugeCaption("%d", gaCaptionStyle::gaTotalBar, 40, 50));
}

TEST(FormatGaugeCaption, ShowsAPatternThatDoesNotFitAsItIs) {
  // gaPctBar passes one number, so the second %d cannot be filled and the raw pattern is shown.
  EXPECT_EQ("%d of %d", FormatGaugeCaption("%d of %d", gaCaptionStyle::gaPctBar, 40, 50));
  EXPECT_EQ("%s free", FormatGaugeCaption("%s free", gaCaptionStyle::gaTotPct, 40, 50));
}

}  // namespace
}  // namespace corvane
