#pragma once
// The program's pictures, each drawn from nothing but code, the same bytes every run.

#include "resources/byte_writer.h"
#include "resources/raster.h"

namespace corvane {

inline constexpr int kSideStripWidth = 36;
inline constexpr int kSideStripHeight = 275;
inline constexpr int kComputerWidth = 206;
inline constexpr int kComputerHeight = 182;
inline constexpr int kSplashWidth = 309;
inline constexpr int kSplashHeight = 124;
inline constexpr int kLedGlyphWidth = 577;
inline constexpr int kLedGlyphHeight = 16;
inline constexpr int kHintWallpaperWidth = 1024;
inline constexpr int kHintWallpaperHeight = 124;

// The product name written bottom to top in light blue on black.
Image DrawSideStrip();

// A desktop computer in white lines on black; the window draws it with black as the
// transparent colour, so its edges are smoothed towards the page blue it lands on.
Image DrawComputer();

// White card: ivy along the left edge, an information bubble, a red name bar and the
// words "Examining your system".
Image DrawSplash();

// The lit LED bar of the memory gauge (its top-left 273 x 13 pixels show).
IndexedImage DrawLedGlyph();

// The pale paper tiled behind hint texts.
IndexedImage DrawHintWallpaper();

}  // namespace corvane
