/*
 * Encodes pictures as Windows bitmap files, building each file in one ByteWriter: file header,
 * info header, a colour table for palette pictures, then pixel rows from the bottom row up, each
 * padded to four bytes. Any Image can take the 24-bit path. A palette picture stores its indices
 * either packed or run-length encoded. EncodeSmallestBmp starts from the 24-bit file. When
 * ToIndexedIfFits gives a palette picture, it also tries every palette storage the palette size
 * allows and keeps the shortest file.
 */
#include "resources/bmp_file.h"

#include <stdexcept>

#include "resources/run_length.h"

namespace corvane {
namespace {

// 96 dots per inch divided by 0.0254 metres per inch is about 3779.5, which rounds to 3780.
constexpr uint32_t kPixelsPerMetre = 3780;  // 96 dots per inch

void WriteFileHeader(ByteWriter& out, uint32_t fileSize, uint32_t pixelOffset) {
  out.U8('B');
  out.U8('M');
  out.U32(fileSize);
  // The two reserved 16-bit fields, both zero.
  out.U32(0);
  out.U32(pixelOffset);
}

int BitsPerPixel(PaletteStorage storage) {
  // Both 8-bit storages, plain and RLE8, use 8 bits per pixel; the 4-bit and RLE4 storages use 4.
  return storage == PaletteStorage::k8Bit || storage == PaletteStorage::kRle8 ? 8 : 4;
}

uint32_t Compression(PaletteStorage storage) {
  switch (storage) {
    case PaletteStorage::kRle8:
      return kBiRle8;
    case PaletteStorage::kRle4:
      return kBiRle4;
    case PaletteStorage::k8Bit:
    case PaletteStorage::k4Bit:
      break;
  }
  return kBiRgb;
}

// Rows bottom-up, 4-bit pixels two to a byte with the left one in the high half.
Bytes PackedRows(const IndexedImage& image, int bitsPerPixel) {
  // Only the uncompressed storages come here; the RLE ones go to RunLengthEncode instead.
  ByteWriter out;
  for (int y = image.height - 1; y >= 0; --y) {
    const uint8_t* row = image.indices.data() + static_cast<size_t>(y) * image.width;
    const size_t rowStart = out.Size();
    if (bitsPerPixel == 8) {
      for (int x = 0; x < image.width; ++x) out.U8(row[x]);
    } else {
      // Two pixels per byte. With an odd width the last byte's low half is zero: width 5 gives
      // (p0<<4|p1), (p2<<4|p3), (p4<<4|0).
      for (int x = 0; x < image.width; x += 2)
        out.U8(row[x] << 4 | (x + 1 < image.width ? row[x + 1] : 0));
    }
    // Padding is counted from this row's own start, so each row pads on its own: 3 bytes at width
    // 5 get one zero byte.
    out.PadRow(rowStart);
  }
  return out.Take();
}

}  // namespace

uint32_t BitmapRowBytes(int width, int bitsPerPixel) {
  // Rounds bits up to whole 32-bit words. Width 5 at 24 bits: (120 + 31) / 32 = 4 words, which is
  // 16 bytes, so 15 bytes of pixels and one pad byte.
  return (width * bitsPerPixel + 31) / 32 * 4;
}

void WriteColourEntry(ByteWriter& out, Rgb colour) {
  out.U8(colour.b);
  out.U8(colour.g);
  out.U8(colour.r);
  // The fourth byte of each table entry is reserved and written as zero.
  out.U8(0);
}

void WriteInfoHeader(ByteWriter& out, int width, int height, int bitsPerPixel, uint32_t imageSize,
                     uint32_t coloursUsed, uint32_t compression) {
  out.U32(kBitmapInfoHeaderSize);
  out.U32(width);
  out.U32(height);
  out.U16(1);  // planes
  out.U16(bitsPerPixel);
  out.U32(compression);
  out.U32(imageSize);
  out.U32(kPixelsPerMetre);
  out.U32(kPixelsPerMetre);
  out.U32(coloursUsed);
  out.U32(0);  // all colours important
}

Bytes EncodeBmp(const Image& image) {
  // This equals exactly what the loop below writes: padded row bytes times the height.
  const uint32_t imageSize = BitmapRowBytes(image.Width(), 24) * image.Height();
  const uint32_t offset = kBitmapFileHeaderSize + kBitmapInfoHeaderSize;
  ByteWriter out;
  WriteFileHeader(out, offset + imageSize, offset);
  // coloursUsed is 0 and compression is left at kBiRgb, so no colour table follows and the pixels
  // start right after the two headers.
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

Bytes EncodeBmp(const IndexedImage& image, PaletteStorage storage) {
  const int bitsPerPixel = BitsPerPixel(storage);
  const uint32_t compression = Compression(storage);
  // A palette that is empty or larger than the depth can index is rejected, as is an index count
  // other than width times height.
  if (image.palette.empty() || image.palette.size() > (1u << bitsPerPixel) ||
      image.indices.size() != static_cast<size_t>(image.width) * image.height)
    throw std::invalid_argument("palette image does not fit the storage");
  const Bytes pixels = compression == kBiRgb ? PackedRows(image, bitsPerPixel)
                                             : RunLengthEncode(image, bitsPerPixel);
  const uint32_t colours = static_cast<uint32_t>(image.palette.size());
  // Each colour table entry takes four bytes. With 16 colours the pixels start at 14 + 40 + 64 =
  // 118.
  const uint32_t offset = kBitmapFileHeaderSize + kBitmapInfoHeaderSize + 4 * colours;
  ByteWriter out;
  WriteFileHeader(out, offset + static_cast<uint32_t>(pixels.size()), offset);
  WriteInfoHeader(out, image.width, image.height, bitsPerPixel,
                  static_cast<uint32_t>(pixels.size()), colours, compression);
  for (const Rgb& colour : image.palette) WriteColourEntry(out, colour);
  out.Append(pixels);
  return out.Take();
}

Bytes EncodeSmallestBmp(const Image& image) {
  Bytes smallest = EncodeBmp(image);
  const std::optional<IndexedImage> indexed = ToIndexedIfFits(image);
  if (!indexed) return smallest;
  const bool fits4Bits = indexed->palette.size() <= 16;
  for (PaletteStorage storage : {PaletteStorage::k8Bit, PaletteStorage::k4Bit,
                                 PaletteStorage::kRle8, PaletteStorage::kRle4}) {
    // A palette over 16 colours would make the 4-bit encoders throw, so those storages are
    // skipped.
    if (BitsPerPixel(storage) == 4 && !fits4Bits) continue;
    Bytes candidate = EncodeBmp(*indexed, storage);
    // The comparison is strict, so on equal sizes the earlier candidate stays, and the 24-bit file
    // wins every tie.
    if (candidate.size() < smallest.size()) smallest = std::move(candidate);
  }
  return smallest;
}

}  // namespace corvane
