#pragma once
// Windows bitmap files (BITMAPFILEHEADER + BITMAPINFOHEADER, rows bottom-up).

#include "resources/byte_writer.h"
#include "resources/raster.h"

namespace corvane {

inline constexpr int kBitmapFileHeaderSize = 14;
inline constexpr int kBitmapInfoHeaderSize = 40;

// 24 bits per pixel.
Bytes EncodeBmp(const Image& image);

// 8 bits per pixel with a 256-entry colour table (unused entries black).
Bytes EncodeBmp(const IndexedImage& image);

// The info header alone (no file header), as icons and cursors carry it; `height` is
// what the header says, `imageSize` the size of the pixel data that follows.
void WriteInfoHeader(ByteWriter& out, int width, int height, int bitsPerPixel, uint32_t imageSize,
                     uint32_t coloursUsed);

// Bytes in one stored row: rows are padded to a multiple of four bytes.
uint32_t BitmapRowBytes(int width, int bitsPerPixel);

// One colour-table entry (blue, green, red, zero).
void WriteColourEntry(ByteWriter& out, Rgb colour);

}  // namespace corvane
