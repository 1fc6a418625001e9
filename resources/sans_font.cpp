/*
 * Lists the glyphs of a small stroke font, each given as a character, two flags, a number and a
 * path text in the form ParsePath reads, whose lines are stroked rather than filled. SansFont
 * hands them out as one StrokeFont. Only the characters listed here are present.
 */
#include "resources/stroke_font.h"

namespace corvane {
namespace {

// Geometric, monoline: x-height 7, cap height 10; drawn with a round pen.
constexpr Glyph kSansGlyphs[] = {
    {'C', false, false, 9.4,
     "M 7.94 8.72 C 6.18 10.52 3.48 10.41 1.83 8.47 C 0.19 6.54 0.19 3.46 1.83 1.53 "
     "C 3.48 -0.41 6.18 -0.52 7.94 1.28"},
    {'o', false, false, 8.4,
     "M 7.2 3.5 C 7.2 5.43 5.72 7 3.9 7 C 2.08 7 0.6 5.43 0.6 3.5 C 0.6 1.57 2.08 0 3.9 0 "
     "C 5.72 0 7.2 1.57 7.2 3.5"},
    {'r', false, false, 6.2, "M 1 0 L 1 7 M 1 3.8 C 1 5.9 2.4 7 4.2 7 C 4.8 7 5.3 6.9 5.6 6.7"},
    {'v', false, false, 7.4, "M 0.3 7 L 3.4 0 L 6.5 7"},
    {'a', false, false, 8.2,
     "M 6.6 3.5 C 6.6 5.43 5.21 7 3.5 7 C 1.79 7 0.4 5.43 0.4 3.5 C 0.4 1.57 1.79 0 3.5 0 "
     "C 5.21 0 6.6 1.57 6.6 3.5 M 6.6 7 L 6.6 0"},
    {'n', false, false, 8.2,
     "M 1 0 L 1 7 M 1 4.2 C 1 6 2.3 7 3.9 7 C 5.5 7 6.6 6.1 6.6 4.2 L 6.6 0"},
    {'e', false, false, 8.2,
     "M 0.6 3.6 L 7.1 3.6 C 7.1 5.6 5.6 7 3.85 7 C 1.9 7 0.5 5.4 0.5 3.5 C 0.5 1.5 1.9 0 3.9 0 "
     "C 5.3 0 6.3 0.5 6.9 1.4"},
    {' ', false, false, 4.0, ""},
};

}  // namespace

// The function-local static is built once, on the first call, and every call returns the same
// object; the count is taken from the array's size, so adding a glyph needs no other change.
const StrokeFont& SansFont() {
  static const StrokeFont font{kSansGlyphs, sizeof kSansGlyphs / sizeof kSansGlyphs[0]};
  return font;
}

}  // namespace corvane
