#pragma once
// Pictures: DIB-section bitmaps with scan-line access, and the picture holder
// that tells its owner when its graphic changes.

#include <windows.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "framework/GdiOwners.h"
#include "framework/Graphics.h"

namespace corvane {

class TGraphic {
 public:
  virtual ~TGraphic() = default;
  virtual int Width() const = 0;
  virtual int Height() const = 0;
  bool Empty() const { return Width() <= 0 || Height() <= 0; }
  // Draws the whole graphic into dest on the canvas, stretched to it.
  virtual void Draw(TCanvas& canvas, const RECT& dest) = 0;

  bool Transparent() const { return transparent_; }
  void SetTransparent(bool transparent);

  std::function<void()> OnChange;

 protected:
  void Changed() {
    if (OnChange) OnChange();
  }

 private:
  bool transparent_ = false;
};

enum class TPixelFormat { pf1bit, pf4bit, pf8bit, pf24bit, pf32bit };

// Row order of a pixel copy.
enum class TRowOrder { TopDown, BottomUp };

// Copies a bitmap of width x height pixels into `rows` as 32-bit pixels (blue,
// green, red, unused) in one call; the system converts any depth itself, with
// the bitmap's own colour table. The bitmap may not be selected into a context.
// False when the system cannot.
bool CopyBitmapPixels32(HBITMAP bitmap, int width, int height, TRowOrder order, void* rows);

class TBitmap;

// The memory context of a bitmap, made when first drawn on.
class TBitmapCanvas : public TCanvas {
 public:
  explicit TBitmapCanvas(TBitmap& bitmap) : bitmap_(bitmap) {}
  ~TBitmapCanvas() override;
  // Lets the bitmap go before its DIB section is replaced or deleted.
  void FreeContext();

 protected:
  void CreateHandle() override;

 private:
  TBitmap& bitmap_;  // not owned: the bitmap owns this canvas
  std::unique_ptr<TBitmapDC> context_;
};

// A device-independent bitmap. Rows are stored bottom-up, as the platform
// does by default; ScanLine(0) is the top row all the same.
class TBitmap : public TGraphic {
 public:
  TBitmap();
  ~TBitmap() override;
  TBitmap(const TBitmap&) = delete;
  TBitmap& operator=(const TBitmap&) = delete;

  int Width() const override { return width_; }
  int Height() const override { return height_; }
  void SetWidth(int width) { SetSize(width, height_); }
  void SetHeight(int height) { SetSize(width_, height); }
  // Keeps the pixels that fit; new pixels are black.
  void SetSize(int width, int height);
  TPixelFormat PixelFormat() const { return format_; }
  // Converts the pixels to the new depth.
  void SetPixelFormat(TPixelFormat format);

  void Assign(const TBitmap& source);
  // Loads a BITMAP resource of the module; false when there is none of that name.
  bool LoadFromResourceName(HINSTANCE module, const char* name);

  TCanvas& Canvas() { return canvas_; }
  HBITMAP Handle() const { return dib_.Get(); }
  uint8_t* ScanLine(int y);
  int Stride() const { return stride_; }
  // Copies the pixels into `rows` as 32-bit pixels (blue, green, red, unused),
  // Width() to a row, bottom-up like its own; false when the system cannot.
  bool CopyPixels32(uint32_t* rows);
  // The colour that falls away when drawn transparent: the colour set with
  // SetTransparentColor, or else the bottom-left pixel.
  TColor TransparentColor();
  // clNone goes back to the bottom-left pixel.
  void SetTransparentColor(TColor color);

  void Draw(TCanvas& canvas, const RECT& dest) override;

 private:
  friend class TBitmapCanvas;
  void Replace(TOwnedBitmap dib, int width, int height, TPixelFormat format, void* bits);
  void DrawTransparent(TCanvas& canvas, const RECT& dest);
  std::vector<RGBQUAD> ColorTable();

  int width_ = 0;
  int height_ = 0;
  TPixelFormat format_ = TPixelFormat::pf24bit;
  TColor transparentColor_ = clNone;  // clNone: the bottom-left pixel
  TOwnedBitmap dib_;
  uint8_t* bits_ = nullptr;
  int stride_ = 0;
  TBitmapCanvas canvas_;
};

// Makes a DIB section; colors (may be empty) fills the colour table of a
// paletted format, a grey ramp otherwise.
TOwnedBitmap CreateDibSection(int width, int height, TPixelFormat format,
                              const std::vector<RGBQUAD>& colors, void** bits);
int BitsPerPixel(TPixelFormat format);

// Holds one graphic (a bitmap here) and reports every change of it.
class TPicture {
 public:
  TPicture();
  TPicture(const TPicture&) = delete;
  TPicture& operator=(const TPicture&) = delete;

  TGraphic* Graphic() const { return graphic_.get(); }
  // The bitmap, made empty when the picture holds none.
  TBitmap& Bitmap();
  bool IsBitmap() const;
  void SetGraphic(std::unique_ptr<TGraphic> graphic);
  void Assign(const TBitmap& bitmap);
  int Width() const { return graphic_ ? graphic_->Width() : 0; }
  int Height() const { return graphic_ ? graphic_->Height() : 0; }

  std::function<void()> OnChange;

 private:
  void Changed();
  void Attach();

  std::unique_ptr<TGraphic> graphic_;
};

}  // namespace corvane
