/*
 * Checks the angle reduction and the shadow style settings of the effect label. A named style
 * writes its preset through the same setters a caller uses, and a value changed by hand turns the
 * style to ssCustom. An unchanged value neither notifies nor changes the style. The tests rely on
 * OnChange firing once per value that really changes, and on OnFontColor firing only for the two
 * presets that also recolour the font.
 */
#include "components/effect_label_style.h"

#include <gtest/gtest.h>

#include <climits>
#include <optional>
#include <vector>

namespace corvane {
namespace {

using D = TDirection;
using S = TShadowStyle;

// Results stay in 0..359 for negative input too: -721 is two turns and one degree back, so 359.
// INT_MAX leaves 127 after 5965232 full turns. INT_MIN has no positive counterpart in int32_t, so
// this row shows the reduction does not overflow; it leaves 232.
TEST(NormalizeAngle, ReducesIntoZeroTo359) {
  const struct {
    int32_t degrees;
    int32_t expected;
  } kCases[] = {
      {0, 0},       {359, 359}, {360, 0},         {725, 5},         {-1, 359},
      {-90, 270},   {-360, 0},  {-721, 359},      {INT_MAX, 127},     {INT_MIN, 232},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.degrees);
    EXPECT_EQ(c.expected, NormalizeAngle(c.degrees));
  }
}

// Settings that match no preset, so that applying a preset changes every one.
void Scramble(ShadowStyleSettings& style) {
  style.SetHighlightDirection(D::drLeft);
  style.SetHighlightDepth(7);
  style.SetHighlightColor(clRed);
  style.SetShadowDirection(D::drUpRight);
  style.SetShadowDepth(9);
  style.SetShadowSize(9);
  style.SetShadowColor(clYellow);
}

// Compares field by field so that a failure names the one setting that differs.
void ExpectSettings(const ShadowSettings& expected, const ShadowSettings& actual) {
  EXPECT_EQ(expected.highlightDirection, actual.highlightDirection);
  EXPECT_EQ(expected.highlightDepth, actual.highlightDepth);
  EXPECT_EQ(expected.highlightColor, actual.highlightColor);
  EXPECT_EQ(expected.shadowDirection, actual.shadowDirection);
  EXPECT_EQ(expected.shadowDepth, actual.shadowDepth);
  EXPECT_EQ(expected.shadowSize, actual.shadowSize);
  EXPECT_EQ(expected.shadowColor, actual.shadowColor);
}

TEST(ShadowStyleSettings, EachStyleWritesItsPresetAndStaysInForce) {
  const struct {
    TShadowStyle style;
    ShadowSettings preset;
    std::optional<TColor> fontColor;
  } kCases[] = {
      {S::ssNone, {D::drNone, 0, clBtnHighlight, D::drNone, 0, 0, clBtnShadow}, {}},
      {S::ssRaised, {D::drUpLeft, 1, clBtnHighlight, D::drNone, 0, 0, clBtnShadow}, {}},
      {S::ssRaisedColor, {D::drUpLeft, 1, clBtnHighlight, D::drDownRight, 1, 1, clBtnShadow},
       clBtnFace},
      {S::ssRaisedShadow, {D::drUpLeft, 1, clBtnHighlight, D::drDownRight, 1, 1, clBtnShadow}, {}},
      {S::ssRaisedThickShadow,
       {D::drUpLeft, 1, clBtnHighlight, D::drDownRight, 1, 4, clBtnShadow}, {}},
      {S::ssRecessed, {D::drDownRight, 1, clBtnHighlight, D::drNone, 0, 0, clBtnShadow}, {}},
      {S::ssRecessedColor, {D::drDownRight, 1, clBtnHighlight, D::drUpLeft, 1, 1, clBtnShadow},
       clBtnFace},
      {S::ssRecessedShadow,
       {D::drDownRight, 1, clBtnHighlight, D::drUpLeft, 1, 1, clBtnShadow}, {}},
      {S::ssShadow, {D::drNone, 0, clBtnHighlight, D::drDownRight, 2, 1, clBtnShadow}, {}},
      {S::ssThickShadow, {D::drNone, 0, clBtnHighlight, D::drDownRight, 1, 4, clBtnShadow}, {}},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(static_cast<int>(c.style));
    ShadowStyleSettings style;
    Scramble(style);
    // Scrambling by hand must already make the style custom; otherwise the later style check would
    // prove nothing, so the test stops here.
    ASSERT_EQ(S::ssCustom, style.Style());
    std::vector<TColor> fontColors;
    // Records every font colour the preset pushes. The ssRaisedColor and ssRecessedColor rows
    // expect exactly one call with clBtnFace, and every other row expects none.
    style.OnFontColor = [&](TColor color) { fontColors.push_back(color); };
    style.SetStyle(c.style);
    EXPECT_EQ(c.style, style.Style()) << "the preset's own writes keep the style";
    ExpectSettings(c.preset, style.Settings());
    // An absent fontColor means the callback must not fire at all.
    const std::vector<TColor> expectedFont =
        c.fontColor ? std::vector<TColor>{*c.fontColor} : std::vector<TColor>{};
    EXPECT_EQ(expectedFont, fontColors);
  }
}

// Choosing ssCustom only relabels: nothing is written, so the ssRaisedShadow values stay and
// OnChange stays silent.
TEST(ShadowStyleSettings, ACustomStyleAppliesNothing) {
  ShadowStyleSettings style;
  style.SetStyle(S::ssRaisedShadow);
  const ShadowSettings before = style.Settings();
  int changes = 0;
  style.OnChange = [&] { ++changes; };
  style.SetStyle(S::ssCustom);
  EXPECT_EQ(S::ssCustom, style.Style());
  ExpectSettings(before, style.Settings());
  EXPECT_EQ(0, changes);
}

// Only shadowDepth moves from 1 to 3; the thick size 4 and the other preset values are kept.
TEST(ShadowStyleSettings, ASettingChangedByHandMakesTheStyleCustomAndKeepsTheRest) {
  ShadowStyleSettings style;
  style.SetStyle(S::ssRaisedThickShadow);
  style.SetShadowDepth(3);
  EXPECT_EQ(S::ssCustom, style.Style());
  ExpectSettings({D::drUpLeft, 1, clBtnHighlight, D::drDownRight, 3, 4, clBtnShadow},
                 style.Settings());
}

TEST(ShadowStyleSettings, AnUnchangedValueNeitherRepaintsNorMakesTheStyleCustom) {
  ShadowStyleSettings style;
  style.SetStyle(S::ssShadow);
  int changes = 0;
  style.OnChange = [&] { ++changes; };
  style.SetShadowDepth(2);
  style.SetHighlightColor(clBtnHighlight);
  style.SetStyle(S::ssShadow);
  EXPECT_EQ(S::ssShadow, style.Style());
  EXPECT_EQ(0, changes);
  // From no shadow to ssShadow only the direction, depth and size change.
  ShadowStyleSettings plain;
  plain.OnChange = [&] { ++changes; };
  // Exactly three calls mean one notification per value that changed: the shadow direction, depth
  // 2 and size 1. The colours and the highlight already match the preset.
  plain.SetStyle(S::ssShadow);
  EXPECT_EQ(3, changes);
}

// A stored layout sets the highlight first, then the style, then the shadow.
TEST(ShadowStyleSettings, LoadingOrderKeepsAPresetWhoseStoredValuesMatchIt) {
  ShadowStyleSettings matching;
  matching.SetHighlightDirection(D::drUpLeft);
  matching.SetHighlightDepth(1);
  EXPECT_EQ(S::ssCustom, matching.Style());
  // SetStyle writes the whole preset. The shadow setters that follow write the same values, so
  // ssRaisedThickShadow stays in force.
  matching.SetStyle(S::ssRaisedThickShadow);
  matching.SetShadowDirection(D::drDownRight);
  matching.SetShadowDepth(1);
  matching.SetShadowSize(4);
  EXPECT_EQ(S::ssRaisedThickShadow, matching.Style());

  ShadowStyleSettings differing;
  differing.SetStyle(S::ssRaisedThickShadow);
  // 6 differs from the preset's size 4, so this one value is enough to fall back to ssCustom.
  differing.SetShadowSize(6);
  EXPECT_EQ(S::ssCustom, differing.Style());
}

TEST(ShadowStyleSettings, DepthAndSizeStayWithinTheirRange) {
  ShadowStyleSettings style;
  // Out-of-range values are clamped, not rejected: 5000 drops to kMaxShadowExtent and -3 rises to
  // 0.
  style.SetShadowDepth(5000);
  style.SetShadowSize(-3);
  EXPECT_EQ(kMaxShadowExtent, style.Settings().shadowDepth);
  EXPECT_EQ(0, style.Settings().shadowSize);
  style.SetShadowSize(70000);  // would wrap to a small number in 16 bits
  EXPECT_EQ(kMaxShadowExtent, style.Settings().shadowSize);
}

}  // namespace
}  // namespace corvane
