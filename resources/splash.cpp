/*
 * Paints the splash card. DrawSplash fills a white image of kSplashWidth by kSplashHeight, then
 * lays down the border, name bar, script line, rule, ivy and information bubble in that order, so
 * each layer covers the earlier ones where they meet. Every layer except the border builds a
 * CoverageMask the size of the card from shapes or pen strokes. It then hands that mask to Paint
 * with a single colour or a per-pixel colour function. Shapes come from path strings passed
 * through ParsePath and placed with Affine maps, and the two text layers take their strokes from
 * the stroke fonts.
 */
#include <algorithm>
#include <cstdlib>

#include "resources/artwork.h"
#include "resources/coverage.h"
#include "resources/stroke_font.h"

namespace corvane {
namespace {

// The card's background, and also the colour the rule fades into at its ends.
constexpr Rgb kPaper{255, 255, 255};

// Ivy: a stem up the left edge with leaves on short stalks.
constexpr Rgb kStem{92, 74, 40};
constexpr Rgb kLeafDark{28, 98, 44};
constexpr Rgb kLeafLight{62, 140, 58};
constexpr Rgb kVein{150, 200, 120};

// One ivy leaf, tip up, its stalk joining at (0, 0); unit size, y down.
constexpr char kLeafOutline[] =
    "M 0 0 Q 0.3 0.15 0.55 0.02 Q 0.8 -0.15 0.75 -0.45 Q 0.55 -0.5 0.38 -0.58 Q 0.3 -0.9 0 -1.1 "
    "Q -0.3 -0.9 -0.38 -0.58 Q -0.55 -0.5 -0.75 -0.45 Q -0.8 -0.15 -0.55 0.02 Q -0.3 0.15 0 0 Z";
constexpr char kLeafVeins[] = "M 0 0 L 0 -0.9 M 0 -0.05 L 0.6 -0.4 M 0 -0.05 L -0.6 -0.4";

// Where a leaf grows: its stalk leaves the stem at `stem` and joins the leaf at `leaf`;
// (cosine, sine) turn the leaf clockwise from tip-up, taken from whole-number triangles
// so that no trigonometry is needed.
struct LeafPlace {
  Point stem;
  Point leaf;
  double size;
  double cosine, sine;
  bool light;
};

// Each (cosine, sine) pair has a square sum of exactly 1 (0.6² + 0.8², 0.96² + 0.28²), so LeafMap
// turns and scales a leaf without stretching it.
constexpr LeafPlace kLeaves[] = {
    {{9, 118}, {18, 112}, 15, 0.6, 0.8, false}, {{8, 104}, {3, 98}, 12, 0.8, -0.6, true},
    {{10, 90}, {19, 86}, 14, 0.96, 0.28, true}, {{12, 76}, {4, 70}, 15, 0.6, -0.8, false},
    {{12, 62}, {21, 58}, 12, 0.8, 0.6, false},  {{11, 49}, {3, 44}, 13, 0.96, -0.28, true},
    {{13, 34}, {22, 30}, 14, 0.6, 0.8, true},   {{14, 20}, {6, 15}, 12, 0.8, -0.6, false},
    {{16, 7}, {24, 3}, 10, 0.28, 0.96, false},
};

// The stem ends above y = 0, so it runs off the top edge of the card instead of stopping short of
// it.
constexpr char kStemPath[] = "M 7 126 C 13 110 6 96 11 82 C 15 68 8 56 12 42 C 15 30 13 16 17 -2";

// The information bubble.
constexpr Rgb kBubbleShadow{200, 206, 214};
constexpr Rgb kBubbleEdge{36, 60, 110};
constexpr Rgb kBubbleFill{240, 246, 255};
constexpr Rgb kInfoBlue{30, 90, 200};
constexpr Point kBubbleCentre{56, 24};
constexpr double kBubbleRadiusX = 19, kBubbleRadiusY = 15;
constexpr char kBubbleTail[] = "M 44 33 L 38 48 L 56 37 Z";
constexpr double kShadowOffset = 2;

// The name bar.
constexpr char kProductName[] = "Corvane";
constexpr Box kNameBar{94, 8, 340, 36};
constexpr Rgb kBarTop{228, 40, 36};
constexpr Rgb kBarBottom{164, 10, 16};
constexpr Rgb kNameColour{255, 255, 255};
constexpr double kNameScale = 1.75;  // pixels per font unit: cap height 17.5
constexpr double kNamePen = 1.1 * kNameScale;
constexpr double kNameBaseline = 30.5;
constexpr double kNameTracking = 0.6;

// The script line.
constexpr char kMessage[] = "Examining your system";
constexpr Rgb kScriptBlue{24, 64, 176};
constexpr double kScriptScale = 2.5;
constexpr double kScriptSlant = 0.3;
constexpr double kScriptTracking = 0.3;
constexpr Point kScriptOrigin{42, 84};

// A hairline under the words, fading out at both ends.
constexpr double kRuleY = 110.5;
constexpr double kRuleLeft = 44, kRuleRight = 302;
constexpr Rgb kRuleColour{110, 140, 200};

// A thin edge, so that the card stands out on a white desktop.
constexpr Rgb kCardEdge{96, 110, 140};
// A broad nib held at about 37 degrees (a 3-4-5 triangle).
constexpr Nib kScriptNib{0.5 * kScriptScale, 0.13 * kScriptScale, 0.8, 0.6};

// Scales the unit leaf by size, turns it by the (cosine, sine) pair and moves it so that the
// outline's (0, 0), where the stalk joins, lands on place.leaf.
Affine LeafMap(const LeafPlace& place) {
  return Affine{place.size * place.cosine,
                place.size * place.sine,
                -place.size * place.sine,
                place.size * place.cosine,
                place.leaf.x,
                place.leaf.y};
}

void DrawIvy(Image& card) {
  // The stem and all nine stalks share one mask, so where they cross the colour is laid once and
  // not darkened twice at the edges.
  CoverageMask stem(kSplashWidth, kSplashHeight);
  stem.AddStroke(ParsePath(kStemPath), Nib::Round(1.3));
  for (const LeafPlace& place : kLeaves)
    stem.AddStroke({{place.stem, place.leaf}}, Nib::Round(0.7));
  Paint(card, stem, kStem);
  // Each leaf gets fresh masks and is painted in table order, so a later leaf covers an earlier
  // one, and its veins go on after it so they show on top.
  for (const LeafPlace& place : kLeaves) {
    CoverageMask leaf(kSplashWidth, kSplashHeight);
    leaf.Add(PolygonShape(Transformed(ParsePath(kLeafOutline), LeafMap(place))));
    Paint(card, leaf, place.light ? kLeafLight : kLeafDark);
    CoverageMask veins(kSplashWidth, kSplashHeight);
    veins.AddStroke(Transformed(ParsePath(kLeafVeins), LeafMap(place)), Nib::Round(0.45));
    Paint(card, veins, kVein);
  }
}

CoverageMask BubbleMask(double offset) {
  CoverageMask bubble(kSplashWidth, kSplashHeight);
  // Both the ellipse and the tail move by the same offset; with kShadowOffset 2 the shadow is the
  // whole outline shifted 2 pixels right and down.
  bubble.Add(EllipseShape({kBubbleCentre.x + offset, kBubbleCentre.y + offset}, kBubbleRadiusX,
                          kBubbleRadiusY));
  bubble.Add(PolygonShape(Transformed(ParsePath(kBubbleTail), Affine::Translate(offset, offset))));
  return bubble;
}

void DrawInfoBubble(Image& card) {
  Paint(card, BubbleMask(kShadowOffset), kBubbleShadow);
  // The full outline in the edge colour; the fill painted next is inset by 1.5 on each radius and
  // uses a smaller tail, leaving a rim of kBubbleEdge around it.
  Paint(card, BubbleMask(0), kBubbleEdge);
  CoverageMask inside(kSplashWidth, kSplashHeight);
  inside.Add(EllipseShape(kBubbleCentre, kBubbleRadiusX - 1.5, kBubbleRadiusY - 1.5));
  inside.Add(PolygonShape(ParsePath("M 45.5 33 L 41 44 L 55 35.5 Z")));
  Paint(card, inside, kBubbleFill);
  CoverageMask letter(kSplashWidth, kSplashHeight);
  // The dot and the stroked stem with its base form the letter, painted last so it sits on the
  // fill.
  letter.Add(EllipseShape({56, 15}, 2.6, 2.6));
  letter.AddStroke(ParsePath("M 53 21 L 57 21 L 57 33 M 53 33 L 61 33"), Nib::Round(1.6));
  Paint(card, letter, kInfoBlue);
}

void DrawNameBar(Image& card) {
  CoverageMask bar(kSplashWidth, kSplashHeight);
  // A corner radius of half the height, (36 − 8) / 2 = 14, rounds the ends into full semicircles.
  bar.Add(RoundedBoxShape(kNameBar, (kNameBar.bottom - kNameBar.top) / 2));
  const int height = static_cast<int>(kNameBar.bottom - kNameBar.top);
  // Row 8 gets kBarTop and row 36 kBarBottom, blending in between; the clamp keeps partly covered
  // rows just outside the bar within 0 to 28.
  Paint(card, bar, [height](int, int y) {
    return Mix(kBarTop, kBarBottom, std::clamp(y - static_cast<int>(kNameBar.top), 0, height),
               height);
  });
  CoverageMask name(kSplashWidth, kSplashHeight);
  // Centred on the part of the bar that shows.
  const double width = TextAdvance(SansFont(), kProductName, kNameTracking) * kNameScale;
  // Centres the name between the bar's left end and the card's right edge; the width is the
  // advance in font units times the pixel scale.
  const double left = (kNameBar.left + kSplashWidth - width) / 2;
  const Affine place =
      Affine::Scale(kNameScale, -kNameScale).Then(Affine::Translate(left, kNameBaseline));
  name.AddStroke(Transformed(LayOutText(SansFont(), kProductName, kNameTracking), place),
                 Nib::Round(kNamePen));
  Paint(card, name, kNameColour);
}

void DrawMessage(Image& card) {
  CoverageMask words(kSplashWidth, kSplashHeight);
  // The slant is applied first, in font units, so the letters lean before they are scaled and
  // flipped into place.
  const Affine place = Affine::Slant(kScriptSlant)
                           .Then(Affine::Scale(kScriptScale, -kScriptScale))
                           .Then(Affine::Translate(kScriptOrigin.x, kScriptOrigin.y));
  words.AddStroke(Transformed(LayOutText(ScriptFont(), kMessage, kScriptTracking), place),
                  kScriptNib);
  Paint(card, words, kScriptBlue);
}

void DrawEdge(Image& card) {
  // Sets the outermost ring of pixels directly, with no mask, so the border is hard-edged.
  for (int x = 0; x < kSplashWidth; ++x) {
    card.Set(x, 0, kCardEdge);
    card.Set(x, kSplashHeight - 1, kCardEdge);
  }
  for (int y = 0; y < kSplashHeight; ++y) {
    card.Set(0, y, kCardEdge);
    card.Set(kSplashWidth - 1, y, kCardEdge);
  }
}

void DrawRule(Image& card) {
  CoverageMask rule(kSplashWidth, kSplashHeight);
  rule.Add(PenSegment({kRuleLeft, kRuleY}, {kRuleRight, kRuleY}, Nib::Round(0.6)));
  // half = (302 − 44) / 2 = 129 and middle = 173: at x 173 the weight is 129/129, full
  // kRuleColour; at x 44 or 302 it is 0, plain paper; at x 108 it is 64/129.
  const int half = static_cast<int>((kRuleRight - kRuleLeft) / 2);
  const int middle = static_cast<int>(kRuleLeft) + half;
  Paint(card, rule, [half, middle](int x, int) {
    return Mix(kPaper, kRuleColour, half - std::min(half, std::abs(x - middle)), half);
  });
}

}  // namespace

Image DrawSplash() {
  Image card(kSplashWidth, kSplashHeight, kPaper);
  DrawEdge(card);
  DrawNameBar(card);
  DrawMessage(card);
  DrawRule(card);
  DrawIvy(card);
  DrawInfoBubble(card);
  return card;
}

}  // namespace corvane
