/*
 * Draws the tiling paper as a 1024 x 124 palette picture of 256 yellows. Each pixel sums four
 * weighted octaves of value noise. In each octave, hashed values at grid corners are blended with
 * a smooth curve. Corner indices wrap at the cell counts, so the right and bottom edges lead back
 * into the left and top.
 */
#include <cstdint>
#include <iterator>

#include "resources/artwork.h"

namespace corvane {
namespace {

// Pale paper: value noise that repeats exactly across the width and the height, so that
// tiles meet without a seam, shading between two close yellows.
constexpr Rgb kPaperLight{255, 255, 200};
// Palette index 0 is kPaperLight and index 255 is kPaperDark; the shades in between are spread
// evenly.
constexpr Rgb kPaperDark{250, 240, 146};
constexpr int kShades = 256;

struct Octave {
  int cellsAcross;
  int cellsDown;
  double weight;
};

// The weights add to 1, so the sum stays in [0, 1). Cells run from 64 x 62 pixels (1024/16, 124/2)
// down to 2 x 2 (1024/512, 124/62).
constexpr Octave kOctaves[] = {
    {16, 2, 0.40},
    {48, 6, 0.30},
    {128, 16, 0.20},
    {512, 62, 0.10},
};

constexpr uint32_t kSeed = 0x436f7276;

// A fixed pseudo-random value in [0, 1) for a lattice point.
double LatticeValue(int x, int y, int octave) {
  // The octave index is hashed in too, so each octave has its own lattice. The same inputs give
  // the same value every run.
  uint32_t h = kSeed ^ (static_cast<uint32_t>(x) * 0x9E3779B1u) ^
               (static_cast<uint32_t>(y) * 0x85EBCA77u) ^
               (static_cast<uint32_t>(octave) * 0xC2B2AE3Du);
  h ^= h >> 15;
  h *= 0x2C1B3C6Du;
  h ^= h >> 12;
  h *= 0x297A2D39u;
  h ^= h >> 15;
  // The top 24 bits divided by 2^24 give a value in [0, 1).
  return (h >> 8) / 16777216.0;
}

// The curve's slope is zero at 0 and 1, so neighbouring cells join without a crease.
double Smooth(double t) { return t * t * (3 - 2 * t); }

double OctaveValue(const Octave& octave, int index, int px, int py) {
  const double u = static_cast<double>(px) * octave.cellsAcross / kHintWallpaperWidth;
  const double v = static_cast<double>(py) * octave.cellsDown / kHintWallpaperHeight;
  const int x0 = static_cast<int>(u), y0 = static_cast<int>(v);
  // Wrapping makes the last cell blend towards lattice column 0. With 16 cells, pixel 1023 has u =
  // 15.98, x0 = 15 and x1 = 0, so it meets pixel 0 of the next tile.
  const int x1 = (x0 + 1) % octave.cellsAcross, y1 = (y0 + 1) % octave.cellsDown;
  const double fx = Smooth(u - x0), fy = Smooth(v - y0);
  const double top = LatticeValue(x0, y0, index) * (1 - fx) + LatticeValue(x1, y0, index) * fx;
  const double bottom = LatticeValue(x0, y1, index) * (1 - fx) + LatticeValue(x1, y1, index) * fx;
  return top * (1 - fy) + bottom * fy;
}

int ShadeAt(int x, int y) {
  double value = 0;
  for (size_t i = 0; i < std::size(kOctaves); ++i)
    value += kOctaves[i].weight * OctaveValue(kOctaves[i], static_cast<int>(i), x, y);
  // The clamp keeps the result a valid palette index from 0 to 255.
  const int shade = static_cast<int>(value * kShades);
  return shade < 0 ? 0 : shade >= kShades ? kShades - 1 : shade;
}

}  // namespace

IndexedImage DrawHintWallpaper() {
  IndexedImage paper;
  paper.width = kHintWallpaperWidth;
  paper.height = kHintWallpaperHeight;
  for (int i = 0; i < kShades; ++i)
    paper.palette.push_back(Mix(kPaperLight, kPaperDark, i, kShades - 1));
  paper.indices.reserve(static_cast<size_t>(paper.width) * paper.height);
  for (int y = 0; y < paper.height; ++y) {
    for (int x = 0; x < paper.width; ++x)
      paper.indices.push_back(static_cast<uint8_t>(ShadeAt(x, y)));
  }
  return paper;
}

}  // namespace corvane
