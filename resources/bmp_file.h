#pragma once
// Windows bitmap files (BITMAPFILEHEADER + BITMAPINFOHEADER, rows bottom-up).

#include "resources/byte_writer.h"
#include "resources/raster.h"

namespace corvane {

inline constexpr int kBitmapFileHeaderSize = 14;
inline constexpr int kBitmapInfoHeaderSize = 40;

// The compression field of the info header.
inline constexpr uint32_t kBiRgb = 0;
inline constexpr uint32_t kBiRle8 = 1;
inline constexpr uint32_t kBiRle4 = 2;

// How the pixels of a palette picture are stored.
enum class PaletteStorage { k8Bit, k4Bit, kRle8, kRle4 };

// 24 bits per pixel.
Bytes EncodeBmp(const Image& image);

// The colour table holds exactly the palette's colours. Throws std::invalid_argument
// when the palette has more colours than the storage's depth can index.
Bytes EncodeBmp(const IndexedImage& image, PaletteStorage storage);

// The smallest of the encodings above that keeps every pixel's colour.
Bytes EncodeSmallestBmp(const Image& image);

// The info header alone (no file header), as icons and cursors carry it; `height` is
// what the header says, `imageSize` the size of the pixel data that follows.
void WriteInfoHeader(ByteWriter& out, int width, int height, int bitsPerPixel, uint32_t imageSize,
                     uint32_t coloursUsed, uint32_t compression = kBiRgb);

// Bytes in one stored row: rows are padded to a multiple of four bytes.
uint32_t BitmapRowBytes(int width, int bitsPerPixel);

// One colour-table entry (blue, green, red, zero).
void WriteColourEntry(ByteWriter& out, Rgb colour);

}  // namespace corvane
