/*
 * Places a hover button's caption and glyph in one of three arrangements: the caption centred when
 * there is no glyph, the glyph left of centre with the caption right of it, or the glyph centred
 * alone. The offset shifts every coordinate alike.
 */
#include "components/hover_button_layout.h"

namespace corvane {
namespace {

int32_t Half(int32_t n) { return n / 2; }

}  // namespace

HoverLayout LayOutHoverButton(const HoverSizes& s, int32_t d) {
  HoverLayout layout;
  const bool hasGlyph = s.glyphWidth > 0 && s.glyphHeight > 0;
  const int32_t glyphTop = Half(s.height) - Half(s.glyphHeight) + d;
  if (!hasGlyph) {
    layout.drawsCaption = s.showCaption;
    layout.captionX = Half(s.width) - Half(s.textWidth) + d;
    layout.captionY = Half(s.height) - Half(s.textHeight) + d;
  } else if (s.showCaption) {
    // With width 100, glyph 16 and text 40 this is 28, so the glyph spans 21..38 and the caption
    // starts at -12 + 50 + 4 = 42.
    const int32_t pair = Half(s.glyphWidth + s.textWidth);
    layout.drawsGlyph = true;
    layout.glyph = {Half(s.width) - pair - 1 + d, glyphTop, s.glyphWidth + Half(s.width) - pair + d,
                    s.glyphHeight + glyphTop};
    layout.drawsCaption = true;
    layout.captionX = Half(s.glyphWidth - s.textWidth) + Half(s.width) + 4 + d;
    layout.captionY = Half(s.height) - Half(s.textHeight) + d;
  } else {
    const int32_t left = Half(s.width) - Half(s.glyphWidth) + d;
    layout.drawsGlyph = true;
    layout.glyph = {left, glyphTop, s.glyphWidth + left, s.glyphHeight + glyphTop};
  }
  return layout;
}

}  // namespace corvane
