#include "resources/skin.h"

#include <algorithm>
#include <cmath>

#include "resources/coverage.h"

namespace corvane {
namespace {

constexpr double kBodyRadius = 12;
constexpr double kTabRadius = 6;
constexpr double kTabFillet = 6;

// The frame, from the outline inwards: a dark rim, a lit bevel, a dark seam.
constexpr double kRimWidth = 1;
constexpr double kBevelWidth = 2.5;
constexpr double kSeamWidth = 1;

constexpr Rgb kRim{16, 20, 28};
constexpr Rgb kSeam{10, 12, 18};
constexpr Rgb kBevelShadow{30, 38, 54};
constexpr Rgb kBevelMiddle{84, 100, 128};
constexpr Rgb kBevelLight{164, 178, 206};

constexpr double kTitleShadeTop = 6;
constexpr Rgb kTitleTop{226, 44, 40};
constexpr Rgb kTitleBottom{168, 12, 18};
constexpr Rgb kTitleUnderline{60, 6, 10};
constexpr Rgb kBlueShade{34, 72, 120};
constexpr Rgb kBlueLight{92, 140, 196};
constexpr Rgb kGrooveDark{22, 28, 40};
constexpr Rgb kGrooveLight{78, 102, 140};

// Light falls from the top left (image y points down).
constexpr double kLightX = -0.6, kLightY = -0.8;
constexpr double kGradientStep = 0.5;
constexpr int kShadeSteps = 256;
// The bevel is lit at a few levels only, so that the whole skin, anti-aliased corners
// included, fits one 256-colour palette. The straight edges face the light at exactly
// -kLightY (top), -kLightX (left), kLightX (right) and kLightY (bottom), so those are
// levels and the edges keep their shade; the rounded corners step through the rest.
constexpr double kBevelLightLevels[] = {-1, kLightY, kLightX, -0.3, 0, 0.3, -kLightX, -kLightY, 1};

Rgb Blend(Rgb a, Rgb b, double t) {
  return Mix(a, b, static_cast<int>(std::lround(std::clamp(t, 0.0, 1.0) * kShadeSteps)),
             kShadeSteps);
}

// How much the outline faces the light: -1 away, 1 towards.
double Lighting(Point p) {
  const double gx =
      SkinBodyDistance({p.x + kGradientStep, p.y}) - SkinBodyDistance({p.x - kGradientStep, p.y});
  const double gy =
      SkinBodyDistance({p.x, p.y + kGradientStep}) - SkinBodyDistance({p.x, p.y - kGradientStep});
  const double length = std::sqrt(gx * gx + gy * gy);
  return length > 0 ? (gx * kLightX + gy * kLightY) / length : 0;
}

double NearestBevelLevel(double light) {
  double nearest = kBevelLightLevels[0];
  for (double level : kBevelLightLevels) {
    if (std::fabs(level - light) < std::fabs(nearest - light)) nearest = level;
  }
  return nearest;
}

Rgb Bevel(Point p) {
  const double light = NearestBevelLevel(Lighting(p));
  return light >= 0 ? Blend(kBevelMiddle, kBevelLight, light)
                    : Blend(kBevelMiddle, kBevelShadow, -light);
}

// The page sits in a shallow well: a one-pixel rim, shaded along the top and left, lit
// along the bottom and right. Its top row is the shadow under the title strip.
Rgb PageBlue(Point p) {
  const Box& well = kPageWell;
  if (p.y < well.top + 1) return kBlueShade;
  if (p.x < well.left || p.x >= well.right || p.y >= well.bottom) return kPageBlue;
  if (p.x >= well.right - 1 || p.y >= well.bottom - 1) return kBlueLight;
  if (p.x < well.left + 1) return kBlueShade;
  return kPageBlue;
}

Rgb Interior(Point p) {
  if (p.y < kTitleStripBottom)
    return Blend(kTitleTop, kTitleBottom,
                 (p.y - kTitleShadeTop) / (kTitleStripBottom - kTitleShadeTop));
  if (p.y < kTitleStripBottom + 1) return kTitleUnderline;
  if (p.x < kColumnRight) return kColumnBlack;
  if (p.x < kColumnRight + 1) return kGrooveDark;
  if (p.x < kColumnRight + 2) return kGrooveLight;
  if (p.x < kBlueLeft) return kGrooveDark;
  return PageBlue(p);
}

Rgb SkinShade(Point p) {
  const double depth = -SkinBodyDistance(p);
  if (depth < kRimWidth) return kRim;
  if (depth < kRimWidth + kBevelWidth) return Bevel(p);
  if (depth < kRimWidth + kBevelWidth + kSeamWidth) return kSeam;
  return Interior(p);
}

}  // namespace

double SkinBodyDistance(Point p) {
  const double body = RoundedBoxDistance(p, kSkinMainBody, kBodyRadius);
  const double left = RoundedBoxDistance(p, kSkinLeftTab, kTabRadius);
  const double right = RoundedBoxDistance(p, kSkinRightTab, kTabRadius);
  return SmoothUnion(SmoothUnion(body, left, kTabFillet), right, kTabFillet);
}

bool IsSkinBody(int x, int y) { return SkinBodyDistance({x + 0.5, y + 0.5}) <= 0; }

Image DrawSkin() {
  Image skin(kSkinWidth, kSkinHeight, kSkinSurround);
  Image body(kSkinWidth, kSkinHeight, kSkinSurround);
  ShadeSupersampled(body, {0, 0, kSkinWidth, kSkinHeight}, SkinShade);
  for (int y = 0; y < kSkinHeight; ++y) {
    for (int x = 0; x < kSkinWidth; ++x) {
      if (IsSkinBody(x, y)) skin.Set(x, y, body.At(x, y));
    }
  }
  return skin;
}

}  // namespace corvane
