/*
 * Lays out stroke-font text from left to right. Each character is looked up, taking the variant
 * that follows a high exit when the previous glyph exits high. Its path is shifted to the running
 * pen x, and the pen then moves on by the advance plus tracking. TextAdvance repeats the same walk
 * without building strokes, so the two always agree on width.
 */
#include "resources/stroke_font.h"

#include <stdexcept>

namespace corvane {

const Glyph& FindGlyph(const StrokeFont& font, char character, bool afterHighExit) {
  const Glyph* plain = nullptr;
  for (size_t i = 0; i < font.count; ++i) {
    const Glyph& glyph = font.glyphs[i];
    if (glyph.character != character) continue;
    // An exact variant wins; otherwise a plain glyph stands in, but a request that only a
    // high-exit variant could match throws.
    if (glyph.afterHighExit == afterHighExit) return glyph;
    if (!glyph.afterHighExit) plain = &glyph;
  }
  if (plain == nullptr) throw std::invalid_argument(std::string("no glyph for ") + character);
  return *plain;
}

std::vector<Polyline> LayOutText(const StrokeFont& font, const std::string& text, double tracking) {
  std::vector<Polyline> lines;
  double x = 0;
  bool highExit = false;
  for (char character : text) {
    const Glyph& glyph = FindGlyph(font, character, highExit);
    for (Polyline& line : Transformed(ParsePath(glyph.path), Affine::Translate(x, 0)))
      lines.push_back(std::move(line));
    x += glyph.advance + tracking;
    highExit = glyph.exitsHigh;
  }
  return lines;
}

double TextAdvance(const StrokeFont& font, const std::string& text, double tracking) {
  double x = 0;
  bool highExit = false;
  for (char character : text) {
    const Glyph& glyph = FindGlyph(font, character, highExit);
    x += glyph.advance + tracking;
    highExit = glyph.exitsHigh;
  }
  // The last glyph adds no tracking after itself: advances 5 and 6 with tracking 0.6 give 5.6 +
  // 6.6 − 0.6 = 11.6.
  return text.empty() ? 0 : x - tracking;
}

}  // namespace corvane
