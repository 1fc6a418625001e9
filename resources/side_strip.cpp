#include <algorithm>

#include "resources/artwork.h"
#include "resources/coverage.h"
#include "resources/stroke_font.h"

namespace corvane {
namespace {

constexpr char kProductName[] = "Corvane";
constexpr Rgb kLetters{140, 196, 250};
constexpr double kPixelsPerUnit = 2.4;  // cap height 24 pixels
constexpr double kPenRadius = 0.85 * kPixelsPerUnit;
constexpr double kTracking = 0.5;
constexpr double kBaselineX = 30.5;  // the letters' feet face the right edge
constexpr double kTextStartY = 266;  // the first letter sits at the bottom

// A rule carries on from the name towards the top, fading out.
constexpr double kRuleX = kBaselineX - 3.5 * kPixelsPerUnit;  // half x-height
constexpr double kRuleGap = 9;
constexpr double kRuleTop = 10;
constexpr double kRulePen = 1.0;

}  // namespace

Image DrawSideStrip() {
  Image strip(kSideStripWidth, kSideStripHeight, Rgb{0, 0, 0});
  // Font x runs up the strip, font y (up) runs to the left.
  const Affine turn{0, -kPixelsPerUnit, -kPixelsPerUnit, 0, kBaselineX, kTextStartY};
  CoverageMask letters(kSideStripWidth, kSideStripHeight);
  letters.AddStroke(Transformed(LayOutText(SansFont(), kProductName, kTracking), turn),
                    Nib::Round(kPenRadius));
  Paint(strip, letters, kLetters);

  const double ruleBottom =
      kTextStartY - TextAdvance(SansFont(), kProductName, kTracking) * kPixelsPerUnit - kRuleGap;
  CoverageMask rule(kSideStripWidth, kSideStripHeight);
  rule.Add(PenSegment({kRuleX, ruleBottom}, {kRuleX, kRuleTop}, Nib::Round(kRulePen)));
  const int span = static_cast<int>(ruleBottom - kRuleTop);
  Paint(strip, rule, [span](int, int y) {
    return Mix(Rgb{0, 0, 0}, kLetters, std::clamp(y - static_cast<int>(kRuleTop), 0, span), span);
  });
  return strip;
}

}  // namespace corvane
