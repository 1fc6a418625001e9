#pragma once
// Small pictures written as rows of characters, one character per pixel.

#include <cstddef>
#include <vector>

namespace corvane {

struct PixelArt {
  int width = 0;
  int height = 0;
  std::vector<int> values;  // position of each pixel's character in the legend, top row first
};

// Throws std::invalid_argument on rows of unequal length or a character missing from `legend`.
PixelArt ReadPixelArt(const char* const* rows, size_t count, const char* legend);

template <size_t N>
PixelArt ReadPixelArt(const char* const (&rows)[N], const char* legend) {
  return ReadPixelArt(rows, N, legend);
}

}  // namespace corvane
