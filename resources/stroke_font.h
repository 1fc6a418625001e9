#pragma once
// Fonts whose letters are pen strokes: each glyph is a path (see path.h) in font
// units, baseline at y = 0, y pointing up, starting at x = 0. Joined scripts mark
// the glyphs that leave at x-height, and may give the next letter a variant that
// starts there.

#include <string>
#include <vector>

#include "resources/path.h"

namespace corvane {

struct Glyph {
  char character;
  bool afterHighExit;  // the variant that follows a glyph that exits high
  bool exitsHigh;
  double advance;
  const char* path;
};

struct StrokeFont {
  const Glyph* glyphs;
  size_t count;
};

const StrokeFont& SansFont();
const StrokeFont& ScriptFont();

// Throws std::invalid_argument for a character the font lacks.
const Glyph& FindGlyph(const StrokeFont& font, char character, bool afterHighExit);

// The strokes of `text`, glyph after glyph, `tracking` font units apart.
std::vector<Polyline> LayOutText(const StrokeFont& font, const std::string& text,
                                 double tracking = 0);

double TextAdvance(const StrokeFont& font, const std::string& text, double tracking = 0);

}  // namespace corvane
