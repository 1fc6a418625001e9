/*
 * Writes icon and cursor files. Each file has a 6-byte directory header, a 16-byte entry per image
 * holding its size and file offset, and then the images. An image is a bitmap info header, a
 * colour table, colour rows and 1-bit mask rows. Icons use 4-bit images sharing one 16-colour
 * palette. A cursor has one 1-bit black-and-white image, and its hot spot goes in the entry.
 */
#include "resources/icon_file.h"

#include <functional>
#include <stdexcept>

#include "resources/bmp_file.h"

namespace corvane {
namespace {

constexpr int kDirectoryHeaderSize = 6;
constexpr int kDirectoryEntrySize = 16;
constexpr int kIconType = 1;
constexpr int kCursorType = 2;
constexpr int kIconColours = 16;

// Rows bottom-up, `bits` per pixel, each pixel's value from `value(x, y)`.
void WritePackedRows(ByteWriter& out, int size, int bits,
                     const std::function<int(int, int)>& value) {
  // A byte is written each time eight bits have gathered, with the first pixel in the high bits.
  // For example, 32 pixels at 1 bit make 4 bytes, and PadRow adds nothing.
  for (int y = size - 1; y >= 0; --y) {
    const size_t rowStart = out.Size();
    int accumulator = 0, filled = 0;
    for (int x = 0; x < size; ++x) {
      accumulator = (accumulator << bits) | value(x, y);
      filled += bits;
      if (filled == 8) {
        out.U8(accumulator);
        accumulator = filled = 0;
      }
    }
    out.PadRow(rowStart);
  }
}

Bytes IconImageBytes(const IconPicture& picture, const std::vector<Rgb>& palette) {
  const int n = picture.size;
  if (picture.pixels.size() != static_cast<size_t>(n) * n)
    throw std::invalid_argument("icon picture is not square");
  const auto at = [&](int x, int y) { return picture.pixels[static_cast<size_t>(y) * n + x]; };
  ByteWriter out;
  // The header height is doubled because the colour rows and the mask rows are stacked. At size
  // 32: (16 + 4) * 32 = 640 bytes.
  WriteInfoHeader(out, n, 2 * n, 4, (BitmapRowBytes(n, 4) + BitmapRowBytes(n, 1)) * n, 0);
  // EncodeIcon has already checked that the palette holds exactly 16 colours.
  for (int i = 0; i < kIconColours; ++i) WriteColourEntry(out, palette[i]);
  // Clear pixels get index 0 in the colour rows and 1 in the mask, so the background shows through
  // them.
  WritePackedRows(out, n, 4, [&](int x, int y) { return at(x, y) == kClearPixel ? 0 : at(x, y); });
  WritePackedRows(out, n, 1, [&](int x, int y) { return at(x, y) == kClearPixel ? 1 : 0; });
  return out.Take();
}

Bytes CursorImageBytes(const CursorPicture& picture) {
  const int n = picture.size;
  if (picture.pixels.size() != static_cast<size_t>(n) * n)
    throw std::invalid_argument("cursor picture is not square");
  const auto at = [&](int x, int y) { return picture.pixels[static_cast<size_t>(y) * n + x]; };
  ByteWriter out;
  // Two 1-bit planes: at size 32 that is 2 * 4 * 32 = 256 bytes.
  WriteInfoHeader(out, n, 2 * n, 1, 2 * BitmapRowBytes(n, 1) * n, 0);
  WriteColourEntry(out, Rgb{0, 0, 0});
  WriteColourEntry(out, Rgb{255, 255, 255});
  // The colour plane is 1 only for white; black and clear are 0. The mask is 1 only where the
  // cursor is clear.
  WritePackedRows(out, n, 1, [&](int x, int y) { return at(x, y) == CursorInk::kWhite ? 1 : 0; });
  WritePackedRows(out, n, 1, [&](int x, int y) { return at(x, y) == CursorInk::kClear ? 1 : 0; });
  return out.Take();
}

struct DirectoryEntry {
  int size;
  int colourCount;
  int word1;  // icon: planes; cursor: hot spot x
  int word2;  // icon: bits per pixel; cursor: hot spot y
  Bytes image;
};

Bytes WriteDirectory(int type, const std::vector<DirectoryEntry>& entries) {
  ByteWriter out;
  out.U16(0);
  out.U16(type);
  out.U16(static_cast<uint32_t>(entries.size()));
  // The first image starts right after the header and all the entries: for two entries, 6 + 32 =
  // 38.
  uint32_t offset = kDirectoryHeaderSize + kDirectoryEntrySize * entries.size();
  for (const DirectoryEntry& entry : entries) {
    // Width and height take one byte each; U8 keeps only the low byte of the size.
    out.U8(entry.size);
    out.U8(entry.size);
    out.U8(entry.colourCount);
    // Reserved byte.
    out.U8(0);
    out.U16(entry.word1);
    out.U16(entry.word2);
    out.U32(static_cast<uint32_t>(entry.image.size()));
    out.U32(offset);
    offset += static_cast<uint32_t>(entry.image.size());
  }
  // Images go in the same order as the entries, so the offsets counted above match.
  for (const DirectoryEntry& entry : entries) out.Append(entry.image);
  return out.Take();
}

}  // namespace

Bytes EncodeIcon(const std::vector<IconPicture>& pictures, const std::vector<Rgb>& palette) {
  if (palette.size() != kIconColours) throw std::invalid_argument("icons take 16 colours");
  std::vector<DirectoryEntry> entries;
  for (const IconPicture& picture : pictures)
    entries.push_back({picture.size, kIconColours, 1, 4, IconImageBytes(picture, palette)});
  return WriteDirectory(kIconType, entries);
}

Bytes EncodeCursor(const CursorPicture& picture) {
  return WriteDirectory(kCursorType,
                        {{picture.size, 2, picture.hotX, picture.hotY, CursorImageBytes(picture)}});
}

}  // namespace corvane
