#pragma once
// True-colour and palette images the artwork is drawn into, top row first.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>

namespace corvane {

struct Rgb {
  uint8_t r = 0, g = 0, b = 0;
};

inline bool operator==(Rgb a, Rgb b) { return a.r == b.r && a.g == b.g && a.b == b.b; }
inline bool operator!=(Rgb a, Rgb b) { return !(a == b); }

// a where weight is 0, b where weight is total; rounded to nearest, integers only so
// that every machine gets the same bytes.
Rgb Mix(Rgb a, Rgb b, int weight, int total);

// The largest difference over the three channels.
int ChannelDistance(Rgb a, Rgb b);

class Image {
 public:
  Image(int width, int height, Rgb fill);

  int Width() const { return width_; }
  int Height() const { return height_; }
  Rgb At(int x, int y) const { return pixels_[Index(x, y)]; }
  void Set(int x, int y, Rgb colour) { pixels_[Index(x, y)] = colour; }
  bool Contains(int x, int y) const { return x >= 0 && y >= 0 && x < width_ && y < height_; }

 private:
  size_t Index(int x, int y) const { return static_cast<size_t>(y) * width_ + x; }

  int width_;
  int height_;
  std::vector<Rgb> pixels_;
};

// An image of at most 256 colours: one palette index per pixel.
struct IndexedImage {
  int width = 0;
  int height = 0;
  std::vector<Rgb> palette;
  std::vector<uint8_t> indices;  // width * height, top row first

  Rgb At(int x, int y) const { return palette[indices[static_cast<size_t>(y) * width + x]]; }
};

inline constexpr size_t kMaxPaletteColours = 256;

// The palette lists each colour once, in the order the colours first occur, top row
// first. Throws std::invalid_argument when the image has more than kMaxPaletteColours
// colours.
IndexedImage ToIndexed(const Image& image);

// As ToIndexed, but empty when the colours do not fit one palette.
std::optional<IndexedImage> ToIndexedIfFits(const Image& image);

// Every pixel in its palette colour.
Image ToImage(const IndexedImage& image);

}  // namespace corvane
