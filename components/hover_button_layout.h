#pragma once
// Where the hover button puts its caption and its glyph in one look. Every
// halving truncates toward zero and applies to its own term; rectangles
// include left/top and exclude right/bottom.

#include <cstdint>

namespace corvane {

struct HoverRect {
  int32_t left;
  int32_t top;
  int32_t right;
  int32_t bottom;
  bool operator==(const HoverRect& other) const {
    return left == other.left && top == other.top && right == other.right &&
           bottom == other.bottom;
  }
};

struct HoverSizes {
  int32_t width, height;        // the button
  int32_t textWidth, textHeight;  // the caption in the button's font
  int32_t glyphWidth, glyphHeight;  // 0 x 0 without a glyph
  bool showCaption;
};

struct HoverLayout {
  bool drawsCaption = false;
  int32_t captionX = 0;
  int32_t captionY = 0;
  bool drawsGlyph = false;
  HoverRect glyph = {0, 0, 0, 0};  // beside a caption one pixel wider than the glyph
};

// offset: 0, or 1 for the pressed look (everything one pixel right and down).
HoverLayout LayOutHoverButton(const HoverSizes& sizes, int32_t offset);

}  // namespace corvane
