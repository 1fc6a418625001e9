#include "resources/bmp_file.h"

#include <stdexcept>

namespace corvane {
namespace {

constexpr int kPaletteEntries = 256;
constexpr uint32_t kPixelsPerMetre = 3780;  // 96 dots per inch

void WriteFileHeader(ByteWriter& out, uint32_t fileSize, uint32_t pixelOffset) {
  out.U8('B');
  out.U8('M');
  out.U32(fileSize);
  out.U32(0);
  out.U32(pixelOffset);
}

}  // namespace

uint32_t BitmapRowBytes(int width, int bitsPerPixel) {
  return (width * bitsPerPixel + 31) / 32 * 4;
}

void WriteColourEntry(ByteWriter& out, Rgb colour) {
  out.U8(colour.b);
  out.U8(colour.g);
  out.U8(colour.r);
  out.U8(0);
}

void WriteInfoHeader(ByteWriter& out, int width, int height, int bitsPerPixel, uint32_t imageSize,
                     uint32_t coloursUsed) {
  out.U32(kBitmapInfoHeaderSize);
  out.U32(width);
  out.U32(height);
  out.U16(1);  // planes
  out.U16(bitsPerPixel);
  out.U32(0);  // BI_RGB
  out.U32(imageSize);
  out.U32(kPixelsPerMetre);
  out.U32(kPixelsPerMetre);
  out.U32(coloursUsed);
  out.U32(0);  // all colours important
}

Bytes EncodeBmp(const Image& image) {
  const uint32_t imageSize = BitmapRowBytes(image.Width(), 24) * image.Height();
  const uint32_t offset = kBitmapFileHeaderSize + kBitmapInfoHeaderSize;
  ByteWriter out;
  WriteFileHeader(out, offset + imageSize, offset);
  WriteInfoHeader(out, image.Width(), image.Height(), 24, imageSize, 0);
  for (int y = image.Height() - 1; y >= 0; --y) {
    const size_t rowStart = out.Size();
    for (int x = 0; x < image.Width(); ++x) {
      const Rgb c = image.At(x, y);
      out.U8(c.b);
      out.U8(c.g);
      out.U8(c.r);
    }
    out.PadRow(rowStart);
  }
  return out.Take();
}

Bytes EncodeBmp(const IndexedImage& image) {
  if (image.palette.size() > kPaletteEntries ||
      image.indices.size() != static_cast<size_t>(image.width) * image.height)
    throw std::invalid_argument("indexed image does not fit 8 bits per pixel");
  const uint32_t imageSize = BitmapRowBytes(image.width, 8) * image.height;
  const uint32_t offset = kBitmapFileHeaderSize + kBitmapInfoHeaderSize + 4 * kPaletteEntries;
  ByteWriter out;
  WriteFileHeader(out, offset + imageSize, offset);
  WriteInfoHeader(out, image.width, image.height, 8, imageSize, kPaletteEntries);
  for (int i = 0; i < kPaletteEntries; ++i)
    WriteColourEntry(out, i < static_cast<int>(image.palette.size()) ? image.palette[i] : Rgb{});
  for (int y = image.height - 1; y >= 0; --y) {
    const size_t rowStart = out.Size();
    for (int x = 0; x < image.width; ++x)
      out.U8(image.indices[static_cast<size_t>(y) * image.width + x]);
    out.PadRow(rowStart);
  }
  return out.Take();
}

}  // namespace corvane
