/*
 * Builds the program icon from two pixel-art pictures written with kIconLegend. ReadPixelArt turns
 * each character into its position in the legend, ToIconPicture shifts those positions down by one
 * so that '.' becomes kClearPixel and '0' to 'f' become palette indices 0 to 15, and EncodeIcon
 * writes both pictures with the VGA colours into .ico bytes.
 */
#include <vector>

#include "resources/icon_file.h"
#include "resources/icons.h"
#include "resources/pixel_art.h"

namespace corvane {
namespace {

// The 16 colours of the standard VGA palette.
constexpr Rgb kVgaPalette[] = {
    {0, 0, 0},     {128, 0, 0},     {0, 128, 0},     {128, 128, 0},   {0, 0, 128}, {128, 0, 128},
    {0, 128, 128}, {192, 192, 192}, {128, 128, 128}, {255, 0, 0},     {0, 255, 0}, {255, 255, 0},
    {0, 0, 255},   {255, 0, 255},   {0, 255, 255},   {255, 255, 255},
};

// '.' is clear; a hex digit is a VGA palette index.
constexpr char kIconLegend[] = ".0123456789abcdef";

// A monitor showing the program's own face: red title strip, black column, blue page.
constexpr const char* kLargeIcon[] = {
    "................................", ".000000000000000000000000000000.",
    ".0ffffffffffffffffffffffffffff0.", ".0f7777777777777777777777777780.",
    ".0f788888888888888888888888f780.", ".0f789999999999999999999999f780.",
    ".0f7899fffffff9999999999999f780.", ".0f781111111111111111111111f780.",
    ".0f780000044444444444444444f780.", ".0f780888044444444444444444f780.",
    ".0f780888044ffffffffffff444f780.", ".0f780000044444444444444444f780.",
    ".0f780888044eeeeeeeeeeeeee4f780.", ".0f780888044444444444444444f780.",
    ".0f780000044ffffffffff44444f780.", ".0f780000044444444444444444f780.",
    ".0f780000044eeeeeeeeeeeee44f780.", ".0f780000044444444444444444f780.",
    ".0f780000044444444444444444f780.", ".0f7ffffffffffffffffffffffff780.",
    ".0f7777777777777777777777777780.", ".0f77777777777777777778787a7780.",
    ".0f8888888888888888888888888880.", ".000000000000000000000000000000.",
    "...........0788888880...........", "...........0788888880...........",
    "...........0788888880...........", "......0ffffffffffffffffff0......",
    "......07777777777777777770......", "......07888888888888888880......",
    "......00000000000000000000......", "................................",
};

// Same legend as the large picture; every row must be as long as the first, 16 characters here, or
// ReadPixelArt throws.
constexpr const char* kSmallIcon[] = {
    "................", "0000000000000000", "0777777777777770", "0799999999999970",
    "0700444444444470", "07004fffffff4470", "0700444444444470", "07004eeeeeeee470",
    "0700444444444470", "0700444444444470", "0777777777777770", "0000000000000000",
    ".....088880.....", "...0777777770...", "...0777777770...", "...0000000000...",
};

// Legend position 0 is '.', so it becomes kClearPixel; any other position p is the hex digit p -
// 1, so 'a' at position 11 becomes palette index 10. The size comes from the width alone, so each
// art must have as many rows as columns.
IconPicture ToIconPicture(const PixelArt& art) {
  IconPicture picture{art.width, {}};
  for (int value : art.values) picture.pixels.push_back(value == 0 ? kClearPixel : value - 1);
  return picture;
}

}  // namespace

// The palette array is copied into a vector of exactly 16 colours, one for each value a 4-bit
// pixel can hold.
Bytes MakeMainIcon() {
  return EncodeIcon({ToIconPicture(ReadPixelArt(kLargeIcon, kIconLegend)),
                     ToIconPicture(ReadPixelArt(kSmallIcon, kIconLegend))},
                    std::vector<Rgb>(std::begin(kVgaPalette), std::end(kVgaPalette)));
}

}  // namespace corvane
