/*
 * Colour values are 32-bit numbers that hold either a plain RGB colour or a flagged index of a
 * system colour. Plain colours are built with RGBColor and split with RedOf, GreenOf and BlueOf.
 * System colours are detected with IsSystemColor and resolved through ColorToRGB, which passes the
 * index from SystemColorIndex to the platform. clNone has the top bit clear, so it counts as a
 * plain colour and ColorToRGB returns it unchanged.
 */
#pragma once
// Colour values: 0x00BBGGRR for plain colours, or 0x80000000 plus a system-colour index.

#include <cstdint>

namespace corvane {

using TColor = uint32_t;

inline constexpr TColor kSystemColorFlag = 0x80000000u;

inline constexpr TColor clBlack = 0x000000;
inline constexpr TColor clMaroon = 0x000080;
inline constexpr TColor clGreen = 0x008000;
inline constexpr TColor clNavy = 0x800000;
inline constexpr TColor clGray = 0x808080;
inline constexpr TColor clSilver = 0xC0C0C0;
inline constexpr TColor clRed = 0x0000FF;
inline constexpr TColor clYellow = 0x00FFFF;
inline constexpr TColor clBlue = 0xFF0000;
inline constexpr TColor clWhite = 0xFFFFFF;
inline constexpr TColor clNone = 0x1FFFFFFF;

inline constexpr TColor clBtnFace = kSystemColorFlag | 15;
inline constexpr TColor clBtnShadow = kSystemColorFlag | 16;
inline constexpr TColor clBtnText = kSystemColorFlag | 18;
inline constexpr TColor clBtnHighlight = kSystemColorFlag | 20;
inline constexpr TColor clWindow = kSystemColorFlag | 5;
inline constexpr TColor clWindowText = kSystemColorFlag | 8;
inline constexpr TColor clInfoText = kSystemColorFlag | 23;
inline constexpr TColor clInfoBk = kSystemColorFlag | 24;

// Tests the top bit only, so clNone and every plain colour give false.
inline constexpr bool IsSystemColor(TColor color) { return (color & kSystemColorFlag) != 0; }
// Keeps the low byte; for example clBtnFace, 0x8000000F, gives 15.
inline constexpr int SystemColorIndex(TColor color) { return static_cast<int>(color & 0xFF); }

// Red goes in the low byte; for example RGBColor(255, 0, 0) is 0x0000FF, which equals clRed.
inline constexpr TColor RGBColor(uint8_t red, uint8_t green, uint8_t blue) {
  return static_cast<TColor>(red) | (static_cast<TColor>(green) << 8) |
         (static_cast<TColor>(blue) << 16);
}

// Meaningful for plain colours only: on a system colour RedOf returns the index byte.
inline constexpr uint8_t RedOf(TColor color) { return color & 0xFF; }
inline constexpr uint8_t GreenOf(TColor color) { return (color >> 8) & 0xFF; }
inline constexpr uint8_t BlueOf(TColor color) { return (color >> 16) & 0xFF; }

// System colours resolve to their current RGB value; plain colours stay as they are.
TColor ColorToRGB(TColor color);

}  // namespace corvane
