/*
 * Mixes colours in integers and converts between true-colour and palette images. ToIndexedIfFits
 * scans pixels top row first, left to right, giving each new colour the next palette slot through
 * a map keyed by its three channels. ToIndexed throws where that gives nothing, and ToImage
 * expands back by looking up each index.
 */
#include "resources/raster.h"

#include <algorithm>
#include <cstdlib>
#include <map>
#include <stdexcept>
#include <tuple>

namespace corvane {
namespace {

uint8_t MixChannel(int a, int b, int weight, int total) {
  // Adding total / 2 before dividing rounds to nearest: mixing 0 and 255 at weight 1 of 2 gives (0
  // + 255 + 1) / 2 = 128.
  return static_cast<uint8_t>((a * (total - weight) + b * weight + total / 2) / total);
}

}  // namespace

Rgb Mix(Rgb a, Rgb b, int weight, int total) {
  return {MixChannel(a.r, b.r, weight, total), MixChannel(a.g, b.g, weight, total),
          MixChannel(a.b, b.b, weight, total)};
}

int ChannelDistance(Rgb a, Rgb b) {
  return std::max({std::abs(a.r - b.r), std::abs(a.g - b.g), std::abs(a.b - b.b)});
}

Image::Image(int width, int height, Rgb fill)
    : width_(width), height_(height), pixels_(static_cast<size_t>(width) * height, fill) {}

IndexedImage ToIndexed(const Image& image) {
  std::optional<IndexedImage> indexed = ToIndexedIfFits(image);
  if (!indexed) throw std::invalid_argument("more colours than a palette holds");
  return std::move(*indexed);
}

std::optional<IndexedImage> ToIndexedIfFits(const Image& image) {
  IndexedImage indexed;
  indexed.width = image.Width();
  indexed.height = image.Height();
  std::map<std::tuple<uint8_t, uint8_t, uint8_t>, uint8_t> known;
  for (int y = 0; y < image.Height(); ++y) {
    for (int x = 0; x < image.Width(); ++x) {
      const Rgb c = image.At(x, y);
      const auto key = std::make_tuple(c.r, c.g, c.b);
      auto found = known.find(key);
      if (found == known.end()) {
        // A new colour when 256 are already listed fails the whole conversion; further pixels of
        // known colours would still fit.
        if (indexed.palette.size() == kMaxPaletteColours) return std::nullopt;
        // The index is the palette size before push_back, at most 255 here, so it fits uint8_t.
        found = known.emplace(key, static_cast<uint8_t>(indexed.palette.size())).first;
        indexed.palette.push_back(c);
      }
      indexed.indices.push_back(found->second);
    }
  }
  return indexed;
}

Image ToImage(const IndexedImage& image) {
  Image expanded(image.width, image.height, Rgb{});
  for (int y = 0; y < image.height; ++y) {
    for (int x = 0; x < image.width; ++x) expanded.Set(x, y, image.At(x, y));
  }
  return expanded;
}

}  // namespace corvane
