#pragma once
// Fonts, brushes, pens and the canvas that draws with them on a device context.

#include <windows.h>

#include <functional>
#include <string>

#include "framework/Colors.h"
#include "framework/GdiOwners.h"

namespace corvane {

using TFontStyles = uint8_t;
inline constexpr TFontStyles fsBold = 1;
inline constexpr TFontStyles fsItalic = 2;
inline constexpr TFontStyles fsUnderline = 4;
inline constexpr TFontStyles fsStrikeOut = 8;

// A logical font. Its GDI handle is made when first asked for and dropped on
// every change; OnChange tells the holder after each change.
class TFont {
 public:
  TFont();
  ~TFont();
  TFont(const TFont&) = delete;
  TFont& operator=(const TFont&) = delete;

  void Assign(const TFont& source);

  const std::string& Name() const { return name_; }
  void SetName(const std::string& name);
  int Height() const { return height_; }  // negative: character height in pixels
  void SetHeight(int height);
  int Size() const;  // points at 96 pixels per inch
  void SetSize(int points);
  TColor Color() const { return color_; }
  void SetColor(TColor color);
  TFontStyles Style() const { return style_; }
  void SetStyle(TFontStyles style);
  uint8_t Charset() const { return charset_; }
  void SetCharset(uint8_t charset);
  // Angle of the text's base line, in tenths of a degree counter-clockwise.
  int Escapement() const { return escapement_; }
  void SetEscapement(int tenthsOfDegree);
  // How closely the system must match the font (OUT_TT_ONLY_PRECIS: TrueType
  // faces only, which can be drawn at an angle).
  uint8_t OutputPrecision() const { return outputPrecision_; }
  void SetOutputPrecision(uint8_t precision);

  HFONT Handle() const;

  std::function<void()> OnChange;

 private:
  void Changed();

  std::string name_;
  int height_;
  TColor color_;
  TFontStyles style_ = 0;
  uint8_t charset_ = DEFAULT_CHARSET;
  int escapement_ = 0;
  uint8_t outputPrecision_ = OUT_DEFAULT_PRECIS;
  mutable TOwnedFont handle_;
};

enum class TBrushStyle { bsSolid, bsClear };

class TBrush {
 public:
  TBrush() = default;
  TBrush(const TBrush&) = delete;
  TBrush& operator=(const TBrush&) = delete;

  TColor Color() const { return color_; }
  void SetColor(TColor color);
  TBrushStyle Style() const { return style_; }
  void SetStyle(TBrushStyle style);
  HBRUSH Handle() const;

  std::function<void()> OnChange;

 private:
  void Changed();

  TColor color_ = clWhite;
  TBrushStyle style_ = TBrushStyle::bsSolid;
  mutable TOwnedBrush solid_;  // the clear style uses the stock null brush
};

class TPen {
 public:
  TPen() = default;
  TPen(const TPen&) = delete;
  TPen& operator=(const TPen&) = delete;

  TColor Color() const { return color_; }
  void SetColor(TColor color);
  int Width() const { return width_; }
  void SetWidth(int width);
  HPEN Handle() const;

  std::function<void()> OnChange;

 private:
  void Changed();

  TColor color_ = clBlack;
  int width_ = 1;
  mutable TOwnedPen handle_;
};

class TGraphic;

// Draws on one device context with its own font, brush and pen. The objects
// it selects are put back before the context is released or replaced.
class TCanvas {
 public:
  TCanvas();
  virtual ~TCanvas() = default;
  TCanvas(const TCanvas&) = delete;
  TCanvas& operator=(const TCanvas&) = delete;

  HDC Handle();
  bool HandleAllocated() const { return dc_ != nullptr; }
  // Takes a device context it does not own (nullptr detaches).
  void SetHandle(HDC dc);

  TFont& Font() { return font_; }
  TBrush& Brush() { return brush_; }
  TPen& Pen() { return pen_; }

  void FillRect(const RECT& rect);
  void FrameRect(const RECT& rect);
  void MoveTo(int x, int y);
  void LineTo(int x, int y);
  void Polyline(const POINT* points, int count);
  void TextOut(int x, int y, const std::string& text);
  // Draws the text clipped to rect; with a solid brush the rect is filled first.
  void TextRect(const RECT& rect, int x, int y, const std::string& text);
  int DrawText(const std::string& text, RECT& rect, UINT format);
  SIZE TextExtent(const std::string& text);
  int TextWidth(const std::string& text) { return TextExtent(text).cx; }
  int TextHeight(const std::string& text) { return TextExtent(text).cy; }
  void Draw(int x, int y, TGraphic& graphic);
  void StretchDraw(const RECT& rect, TGraphic& graphic);
  // Copies part of another canvas (SRCCOPY, stretched when the sizes differ).
  void CopyRect(const RECT& dest, TCanvas& source, const RECT& sourceRect);
  TColor Pixel(int x, int y);
  void SetPixel(int x, int y, TColor color);
  // Limits all further drawing to region, given in the canvas's coordinates,
  // within the clipping already in force. The region stays the caller's.
  void ClipToRegion(HRGN region);

 protected:
  // Lazy canvases make their context here when it is first needed.
  virtual void CreateHandle() {}
  void PutBackObjects();

 private:
  void SelectFont();
  void SelectBrush();
  void SelectPen();

  HDC dc_ = nullptr;  // not owned
  TFont font_;
  TBrush brush_;
  TPen pen_;
  // After the objects: the context's own objects go back before ours are deleted.
  TSelectionSlot fontSlot_;
  TSelectionSlot brushSlot_;
  TSelectionSlot penSlot_;
};

// Draws `width` rings of a 3-D frame inside rect and shrinks rect by them: the
// left column and top row in topLeft, then the right column and bottom row in
// bottomRight, which so owns the top-right and bottom-left corners.
void Frame3D(TCanvas& canvas, RECT& rect, TColor topLeft, TColor bottomRight, int width);

}  // namespace corvane
