/*
 * Keeps a bitmap as a DIB section with direct access to its bits, and a picture that owns one
 * graphic and forwards its change notifications. TBitmap swaps in a whole new DIB on resize,
 * format change, copy or resource load, through Replace, after freeing its canvas's device
 * context, since a bitmap can be selected into one context only. Drawing copies through the
 * canvas, or, when transparent, combines the source with a monochrome mask built from the key
 * colour.
 */
#include "framework/Bitmap.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>

namespace corvane {
namespace {

constexpr int kMaxPaletteEntries = 256;

int PaletteEntries(TPixelFormat format) {
  const int bits = BitsPerPixel(format);
  // Depths of 8 bits or fewer carry a palette of 2^bits entries (2, 16 or 256); 24 and 32 bits
  // carry none.
  return bits <= 8 ? 1 << bits : 0;
}

int StrideOf(int width, TPixelFormat format) {
  // Rows are padded to whole 32-bit words: width 10 at 24 bits is 240 bits, rounded to 256, so 32
  // bytes.
  return ((width * BitsPerPixel(format) + 31) / 32) * 4;
}

TPixelFormat FormatOfBits(int bits) {
  switch (bits) {
    case 1: return TPixelFormat::pf1bit;
    case 4: return TPixelFormat::pf4bit;
    case 8: return TPixelFormat::pf8bit;
    case 32: return TPixelFormat::pf32bit;
    // Any other depth, 16 included, is taken as 24 bits.
    default: return TPixelFormat::pf24bit;
  }
}

}  // namespace

int BitsPerPixel(TPixelFormat format) {
  switch (format) {
    case TPixelFormat::pf1bit: return 1;
    case TPixelFormat::pf4bit: return 4;
    case TPixelFormat::pf8bit: return 8;
    case TPixelFormat::pf24bit: return 24;
    case TPixelFormat::pf32bit: return 32;
  }
  return 24;
}

TOwnedBitmap CreateDibSection(int width, int height, TPixelFormat format,
                              const std::vector<RGBQUAD>& colors, void** bits) {
  // The header and a full 256-entry colour table sit in one block so the block can be passed as a
  // BITMAPINFO.
  struct {
    BITMAPINFOHEADER header;
    RGBQUAD colors[kMaxPaletteEntries];
  } info = {};
  info.header.biSize = sizeof info.header;
  info.header.biWidth = width;
  info.header.biHeight = height;  // positive: rows bottom-up
  info.header.biPlanes = 1;
  info.header.biBitCount = static_cast<WORD>(BitsPerPixel(format));
  info.header.biCompression = BI_RGB;
  const int entries = PaletteEntries(format);
  for (int i = 0; i < entries; ++i) {
    if (i < static_cast<int>(colors.size())) {
      info.colors[i] = colors[i];
    } else {
      // Entries the caller did not supply become a grey ramp: with 16 entries, entry 5 is 5 * 255
      // / 15 = 85.
      const BYTE grey = static_cast<BYTE>(entries > 1 ? i * 255 / (entries - 1) : 0);
      info.colors[i] = RGBQUAD{grey, grey, grey, 0};
    }
  }
  // biClrUsed is 0 for 24 and 32 bits, so no table is read for them.
  info.header.biClrUsed = entries;
  // CreateDIBSection returns null on failure, and callers test the result before touching bits.
  return TOwnedBitmap(CreateDIBSection(nullptr, reinterpret_cast<BITMAPINFO*>(&info),
                                       DIB_RGB_COLORS, bits, nullptr, 0));
}

// ---- TGraphic

void TGraphic::SetTransparent(bool transparent) {
  if (transparent == transparent_) return;
  transparent_ = transparent;
  Changed();
}

// ---- TBitmapCanvas

TBitmapCanvas::~TBitmapCanvas() { FreeContext(); }

void TBitmapCanvas::CreateHandle() {
  context_ = std::make_unique<TBitmapDC>(bitmap_.dib_.Get());
  SetHandle(context_->Get());
}

void TBitmapCanvas::FreeContext() {
  if (!context_) return;
  // The canvas drops the handle before the context is destroyed, so it is never left holding a
  // freed handle.
  SetHandle(nullptr);
  context_.reset();
}

// ---- TBitmap

TBitmap::TBitmap() : canvas_(*this) {}

TBitmap::~TBitmap() { canvas_.FreeContext(); }

std::vector<RGBQUAD> TBitmap::ColorTable() {
  std::vector<RGBQUAD> colors;
  const int entries = PaletteEntries(format_);
  if (!dib_ || entries == 0) return colors;
  canvas_.FreeContext();  // a bitmap can be selected into one context only
  colors.resize(entries);
  // GetDIBColorTable reads from a context the DIB is selected into, so one is made just for this
  // call.
  TBitmapDC selected(dib_.Get());
  const UINT read = GetDIBColorTable(selected.Get(), 0, entries, colors.data());
  // The vector shrinks to the entries actually read, which is zero if the call fails.
  colors.resize(read);
  return colors;
}

void TBitmap::Replace(TOwnedBitmap dib, int width, int height, TPixelFormat format, void* bits) {
  canvas_.FreeContext();
  dib_ = std::move(dib);
  // Without a DIB the size drops to zero and bits to null, but the format is kept for a later
  // SetSize.
  bits_ = dib_ ? static_cast<uint8_t*>(bits) : nullptr;
  width_ = dib_ ? width : 0;
  height_ = dib_ ? height : 0;
  format_ = format;
  stride_ = StrideOf(width_, format);
}

void TBitmap::SetSize(int width, int height) {
  // Negative sizes count as zero, and a zero width or height leaves the bitmap with no DIB.
  width = std::max(width, 0);
  height = std::max(height, 0);
  if (width == width_ && height == height_) return;
  void* bits = nullptr;
  TOwnedBitmap dib;
  if (width > 0 && height > 0) {
    // The old colour table is read before the DIB is replaced, so a paletted bitmap keeps its
    // colours.
    dib = CreateDibSection(width, height, format_, ColorTable(), &bits);
    if (dib && dib_) {
      canvas_.FreeContext();
      TBitmapDC from(dib_.Get());
      TBitmapDC to(dib.Get());
      // Only the overlap is copied: going from 10x10 to 20x5 copies 10x5 pixels.
      BitBlt(to.Get(), 0, 0, std::min(width, width_), std::min(height, height_), from.Get(), 0, 0,
             SRCCOPY);
    }
  }
  Replace(std::move(dib), width, height, format_, bits);
  Changed();
}

void TBitmap::SetPixelFormat(TPixelFormat format) {
  if (format == format_) return;
  if (!dib_) {
    format_ = format;
    stride_ = StrideOf(width_, format);
    Changed();
    return;
  }
  void* bits = nullptr;
  // No colours are passed, so a paletted target gets the grey ramp, and BitBlt converts the old
  // pixels into it.
  TOwnedBitmap dib = CreateDibSection(width_, height_, format, {}, &bits);
  // If the new DIB cannot be made, the old format and pixels stay and no change is raised.
  if (!dib) return;
  canvas_.FreeContext();
  {
    TBitmapDC from(dib_.Get());
    TBitmapDC to(dib.Get());
    BitBlt(to.Get(), 0, 0, width_, height_, from.Get(), 0, 0, SRCCOPY);
  }
  Replace(std::move(dib), width_, height_, format, bits);
  Changed();
}

void TBitmap::Assign(const TBitmap& source) {
  if (&source == this) return;
  void* bits = nullptr;
  TOwnedBitmap dib;
  if (source.dib_) {
    auto& mutableSource = const_cast<TBitmap&>(source);
    mutableSource.canvas_.FreeContext();
    dib = CreateDibSection(source.width_, source.height_, source.format_,
                           mutableSource.ColorTable(), &bits);
    if (dib) {
      // GdiFlush completes queued drawing so the source's bits are current. The raw copy needs
      // matching strides, which the same width and format give.
      GdiFlush();
      std::memcpy(bits, source.bits_, static_cast<size_t>(source.stride_) * source.height_);
    }
  }
  Replace(std::move(dib), source.width_, source.height_, source.format_, bits);
  // The explicit colour is copied as stored, so a clNone source keeps taking its key from its own
  // pixels.
  transparentColor_ = source.transparentColor_;
  SetTransparent(source.Transparent());
  Changed();
}

// The resource's own header and rows go through SetDIBits, which decodes
// run-length coded rows on every Windows, into a plain DIB section; nothing
// depends on how a system's image loader treats compressed bitmaps.
bool TBitmap::LoadFromResourceName(HINSTANCE module, const char* name) {
  HRSRC found = FindResourceA(module, name, MAKEINTRESOURCEA(2));  // RT_BITMAP
  const DWORD size = found ? SizeofResource(module, found) : 0;
  HGLOBAL resource = found ? LoadResource(module, found) : nullptr;
  const auto* info = resource ? static_cast<const BITMAPINFO*>(LockResource(resource)) : nullptr;
  // A resource smaller than one header is refused before any header field is read.
  if (!info || size < sizeof(BITMAPINFOHEADER)) return false;
  const BITMAPINFOHEADER& header = info->bmiHeader;
  if (header.biSize < sizeof(BITMAPINFOHEADER) || header.biWidth <= 0 || header.biHeight == 0) {
    return false;
  }
  const TPixelFormat format = FormatOfBits(header.biBitCount);
  const size_t entries =
      header.biClrUsed ? header.biClrUsed : static_cast<size_t>(PaletteEntries(format));
  // BI_BITFIELDS puts three DWORD colour masks between the header and the colour table.
  const size_t masks = header.biCompression == BI_BITFIELDS ? 3 * sizeof(DWORD) : 0;
  // A 40-byte header with 256 entries puts the rows at 40 + 1024 = 1064 bytes in.
  const size_t rowsOffset = header.biSize + masks + entries * sizeof(RGBQUAD);
  if (entries > kMaxPaletteEntries || rowsOffset >= size) return false;
  const std::vector<RGBQUAD> colors(info->bmiColors, info->bmiColors + entries);
  const int width = header.biWidth;
  // A negative biHeight marks top-down rows. The DIB section is bottom-up, and SetDIBits reads the
  // resource's row order from the header passed with the rows.
  const int height = std::abs(header.biHeight);
  void* bits = nullptr;
  TOwnedBitmap dib = CreateDibSection(width, height, format, colors, &bits);
  if (!dib) return false;
  const TMemoryDC screenLike(nullptr);
  const uint8_t* rows = reinterpret_cast<const uint8_t*>(info) + rowsOffset;
  // On failure the new DIB is dropped and the bitmap stays as it was.
  if (!SetDIBits(screenLike.Get(), dib.Get(), 0, height, rows, info, DIB_RGB_COLORS)) return false;
  Replace(std::move(dib), width, height, format, bits);
  Changed();
  return true;
}

bool CopyBitmapPixels32(HBITMAP bitmap, int width, int height, TRowOrder order, void* rows) {
  if (!bitmap || !rows || width <= 0 || height <= 0) return false;
  BITMAPINFO info;
  std::memset(&info, 0, sizeof info);
  info.bmiHeader.biSize = sizeof info.bmiHeader;
  info.bmiHeader.biWidth = width;
  // A negative height asks GetDIBits for top-down rows.
  info.bmiHeader.biHeight = order == TRowOrder::TopDown ? -height : height;
  info.bmiHeader.biPlanes = 1;
  info.bmiHeader.biBitCount = 32;
  info.bmiHeader.biCompression = BI_RGB;
  const TMemoryDC screenLike(nullptr);
  // Success means all height scan lines were copied, so rows must hold width * height * 4 bytes.
  return screenLike && GetDIBits(screenLike.Get(), bitmap, 0, static_cast<UINT>(height), rows,
                                 &info, DIB_RGB_COLORS) == height;
}

bool TBitmap::CopyPixels32(uint32_t* rows) {
  if (!dib_) return false;
  canvas_.FreeContext();  // a bitmap whose bits are read may not be selected into a context
  return CopyBitmapPixels32(dib_.Get(), width_, height_, TRowOrder::BottomUp, rows);
}

uint8_t* TBitmap::ScanLine(int y) {
  if (!bits_ || y < 0 || y >= height_) return nullptr;
  // GdiFlush finishes queued drawing before the caller reads or writes the bits directly.
  GdiFlush();
  // Row 0 is the top of the picture but is stored last: in a 3-row bitmap, y = 0 is stored row 2.
  return bits_ + static_cast<size_t>(height_ - 1 - y) * stride_;
}

void TBitmap::SetTransparentColor(TColor color) {
  if (color == transparentColor_) return;
  transparentColor_ = color;
  // The key colour affects drawing only when transparent, so otherwise no change is raised.
  if (Transparent()) Changed();
}

TColor TBitmap::TransparentColor() {
  if (transparentColor_ != clNone) return transparentColor_;
  if (Empty()) return clNone;
  // With no explicit colour, the key is the bottom-left pixel, since canvas y runs down from the
  // top.
  return Canvas().Pixel(0, height_ - 1);
}

void TBitmap::Draw(TCanvas& canvas, const RECT& dest) {
  if (Empty()) return;
  if (Transparent()) {
    DrawTransparent(canvas, dest);
    return;
  }
  const RECT source = {0, 0, width_, height_};
  canvas.CopyRect(dest, Canvas(), source);
}

// Masked copy: pixels of the transparent colour leave the destination as it was.
void TBitmap::DrawTransparent(TCanvas& canvas, const RECT& dest) {
  const TColor key = TransparentColor();
  HDC source = Canvas().Handle();
  // A one-bit bitmap of the source's size holds the mask.
  TOwnedBitmap mask(CreateBitmap(width_, height_, 1, 1, nullptr));
  const TBitmapDC maskContext(mask.Get());
  {
    // The mask is white where the source has the key colour, black elsewhere.
    const TContextColors keyed(source, RGB(0, 0, 0), ColorToRGB(key));
    BitBlt(maskContext.Get(), 0, 0, width_, height_, source, 0, 0, SRCCOPY);
  }
  HDC target = canvas.Handle();
  // The mask goes on the target as it is: black stays black, white stays white.
  const TContextColors plain(target, RGB(0, 0, 0), RGB(255, 255, 255));
  SetStretchBltMode(target, COLORONCOLOR);
  const int width = dest.right - dest.left;
  const int height = dest.bottom - dest.top;
  // With destination D and source S: XOR gives D^S, and the AND keeps that where the mask is white
  // (key) but clears it to 0 where black. The second XOR then leaves D at key pixels and S
  // elsewhere.
  StretchBlt(target, dest.left, dest.top, width, height, source, 0, 0, width_, height_, SRCINVERT);
  StretchBlt(target, dest.left, dest.top, width, height, maskContext.Get(), 0, 0, width_, height_,
             SRCAND);
  StretchBlt(target, dest.left, dest.top, width, height, source, 0, 0, width_, height_, SRCINVERT);
}

// ---- TPicture

TPicture::TPicture() = default;

TBitmap& TPicture::Bitmap() {
  if (!IsBitmap()) {
    // Any other graphic, or none, is replaced by an empty bitmap, and no change is raised.
    graphic_ = std::make_unique<TBitmap>();
    Attach();
  }
  return static_cast<TBitmap&>(*graphic_);
}

bool TPicture::IsBitmap() const { return dynamic_cast<TBitmap*>(graphic_.get()) != nullptr; }

void TPicture::SetGraphic(std::unique_ptr<TGraphic> graphic) {
  graphic_ = std::move(graphic);
  Attach();
  Changed();
}

void TPicture::Assign(const TBitmap& bitmap) { Bitmap().Assign(bitmap); }

void TPicture::Attach() {
  // The lambda holds this; the picture owns the graphic, so the graphic never outlives the picture
  // it reports to.
  if (graphic_) graphic_->OnChange = [this] { Changed(); };
}

void TPicture::Changed() {
  if (OnChange) OnChange();
}

}  // namespace corvane
