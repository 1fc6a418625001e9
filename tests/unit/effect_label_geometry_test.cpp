/*
 * Checks the geometry for a label that draws its caption rotated and with shadow effects.
 * PlaceRotatedCaption turns an angle, its cosine and sine, the text size and the label size into a
 * box for the turned text. PlaceUnrotatedCaption places level text vertically. PlanCaptionPasses
 * lists each drawing pass's offset and colour: shadow copies first, then the highlight, then the
 * face.
 */
#include "components/effect_label_geometry.h"

#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <ostream>
#include <vector>

namespace corvane {

// These sit in the types' namespace so that gtest finds them by argument-dependent lookup and
// prints failing boxes and passes readably.
void PrintTo(const TextBox& b, std::ostream* out) {
  *out << "(" << b.left << ", " << b.top << ", " << b.right << ", " << b.bottom << ")";
}

void PrintTo(const CaptionPass& p, std::ostream* out) {
  *out << "(" << p.dx << ", " << p.dy << ", 0x" << std::hex << p.color << std::dec << ")";
}

namespace {

using P = TextPlacement;

// Each case's angle is converted to radians here, because PlaceRotatedCaption takes the angle and
// its cosine and sine separately.
constexpr double kPi = 3.14159265358979323846;

// A caption 40 wide and 10 high, turned in a label 100 x 100 unless noted.
TEST(PlaceRotatedCaption, BoxAndStartByQuadrant) {
  const struct {
    const char* what;
    int32_t angle;
    TextExtent client;
    P horizontal, vertical;
    TextBox expected;
  } kCases[] = {
      // Up from the bottom-left of a box as wide as the text is high.
      {"90: upward", 90, {100, 100}, P::Start, P::Start, {0, 40, 10, 80}},
      {"20: box 40 x 22, start 13 down", 20, {100, 100}, P::Start, P::Start, {0, 13, 40, 35}},
      {"135: start at the box's right, bottom", 135, {100, 100}, P::Start, P::Start,
       {28, 35, 63, 70}},
      {"180: upside down from the top-right", 180, {100, 100}, P::Start, P::Start,
       {40, 10, 80, 20}},
      {"225", 225, {100, 100}, P::Start, P::Start, {35, 7, 70, 42}},
      {"270: downward from the top, the cell to the left", 270, {100, 100}, P::Start, P::Start,
       {10, 0, 20, 40}},
      {"315", 315, {100, 100}, P::Start, P::Start, {7, 0, 42, 35}},
      // The box is clamped to the label; the start uses the clamped size.
      {"90 in a label too small", 90, {8, 30}, P::Start, P::Start, {0, 30, 8, 60}},
      {"180 in a label too small", 180, {30, 8}, P::Start, P::Start, {30, 10, 60, 18}},
      {"centred both ways", 90, {100, 100}, P::Center, P::Center, {45, 70, 55, 110}},
      {"centred, odd spare halved down", 90, {101, 101}, P::Center, P::Center, {45, 70, 55, 110}},
      {"right and bottom", 90, {100, 100}, P::End, P::End, {90, 100, 100, 140}},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.what);
    // Each expected box is the start point followed by that point plus the clamped box size. At 90
    // degrees the caption needs a 10 x 40 box and starts at its bottom-left, giving {0, 40, 10,
    // 80}. When centred in 100 x 100, the spares 90 and 60 halve to 45 and 30, so the start is
    // (45, 70).
    const double radians = c.angle * kPi / 180;
    EXPECT_EQ(c.expected, PlaceRotatedCaption(c.angle, std::cos(radians), std::sin(radians),
                                              {40, 10}, c.client, c.horizontal, c.vertical));
  }
}

// With no rotation the box always spans the label's width. Start keeps the whole height, while
// Center and End cut the box to the text height. Centred, the spare 30 - 13 = 17 halves down to 8,
// giving rows 8 to 21; a negative spare (10 - 25) halves toward zero, to -7.
TEST(PlaceUnrotatedCaption, CutsToTheTextAndMovesItDown) {
  const struct {
    const char* what;
    TextExtent client;
    int32_t textHeight;
    P vertical;
    TextBox expected;
  } kCases[] = {
      {"top: the whole label", {100, 30}, 13, P::Start, {0, 0, 100, 30}},
      {"centred", {100, 30}, 13, P::Center, {0, 8, 100, 21}},
      {"bottom", {100, 30}, 13, P::End, {0, 17, 100, 30}},
      // Taller than the label: the overflow is split, the half truncated toward zero.
      {"centred, taller than the label", {100, 10}, 25, P::Center, {0, -7, 100, 18}},
      {"bottom, taller than the label", {100, 10}, 25, P::End, {0, -15, 100, 10}},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(c.expected, PlaceUnrotatedCaption(c.client, c.textHeight, c.vertical));
  }
}

// Distinct colours, so the colour of each expected pass shows which role drew it.
constexpr TColor kFace = 0x102030;
constexpr TColor kShade = 0x405060;
constexpr TColor kLight = 0x708090;

// The arguments follow ShadowSettings' field order, with the highlight colour and shadow colour
// filled in from the constants.
ShadowSettings Settings(TDirection highlight, int32_t highlightDepth, TDirection shadow,
                        TShadowDepth depth, TShadowSize size) {
  return {highlight, highlightDepth, kLight, shadow, depth, size, kShade};
}

// Copy i of size is drawn at i times the shadow depth in the shadow direction, so depth 1, size 4
// gives 1 to 4. The highlight is drawn at its depth in its direction, even at drNone or when there
// are no copies. ssNone keeps only the face.
TEST(PlanCaptionPasses, ShadowCopiesThenHighlightThenFace) {
  using D = TDirection;
  using S = TShadowStyle;
  const struct {
    const char* what;
    bool enabled;
    TShadowStyle style;
    ShadowSettings settings;
    std::vector<CaptionPass> expected;
  } kCases[] = {
      {"no style: the face alone", true, S::ssNone, Settings(D::drUp, 2, D::drDown, 1, 3),
       {{0, 0, kFace}}},
      {"shadow: one copy 2 right and 2 down, the highlight in place", true, S::ssShadow,
       Settings(D::drNone, 0, D::drDownRight, 2, 1),
       {{2, 2, kShade}, {0, 0, kLight}, {0, 0, kFace}}},
      {"thick shadow: copies at 1 to 4", true, S::ssThickShadow,
       Settings(D::drNone, 0, D::drDownRight, 1, 4),
       {{1, 1, kShade}, {2, 2, kShade}, {3, 3, kShade}, {4, 4, kShade}, {0, 0, kLight},
        {0, 0, kFace}}},
      {"raised: highlight up-left, shadow down-right", true, S::ssRaisedShadow,
       Settings(D::drUpLeft, 1, D::drDownRight, 1, 1),
       {{1, 1, kShade}, {-1, -1, kLight}, {0, 0, kFace}}},
      {"no copies: the highlight still drawn", true, S::ssCustom,
       Settings(D::drUp, 3, D::drLeft, 5, 0), {{0, -3, kLight}, {0, 0, kFace}}},
      {"the largest highlight depth, without overflow", true, S::ssCustom,
       Settings(D::drLeft, INT_MAX, D::drNone, 0, 0), {{-INT64_C(2147483647), 0, kLight},
                                                        {0, 0, kFace}}},
      {"disabled: embossed, whatever the style", false, S::ssThickShadow,
       Settings(D::drNone, 0, D::drDownRight, 1, 4),
       {{1, 1, clBtnHighlight}, {0, 0, clBtnShadow}}},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.what);
    // When disabled, the style and settings are ignored, and two passes in the button colours give
    // an embossed look.
    EXPECT_EQ(c.expected, PlanCaptionPasses(c.enabled, c.style, c.settings, kFace));
  }
}

}  // namespace
}  // namespace corvane
