/*
 * Font, brush and pen each build their GDI handle on first use and drop it when a setting changes.
 * TCanvas selects them into its context through selection slots before each drawing call. On a
 * change the object calls OnChange, the canvas puts the slot's original object back, and only then
 * is the old handle deleted. So the context never holds a deleted handle.
 */
#include "framework/Graphics.h"

#include <cstring>

#include "framework/Bitmap.h"

namespace corvane {
namespace {

constexpr int kScreenPixelsPerInch = 96;
// Points convert to pixels at 96 per inch: height -11 gives Size -MulDiv(-11,72,96), which is 8,
// and SetSize(8) gives -MulDiv(8,96,72), which is -11.
constexpr int kPointsPerInch = 72;

}  // namespace

// ---- TFont

TFont::TFont() : name_("MS Sans Serif"), height_(-11), color_(clWindowText) {}

TFont::~TFont() = default;

// Raises a single change even when every setting was already equal.
void TFont::Assign(const TFont& source) {
  name_ = source.name_;
  height_ = source.height_;
  color_ = source.color_;
  style_ = source.style_;
  charset_ = source.charset_;
  escapement_ = source.escapement_;
  outputPrecision_ = source.outputPrecision_;
  Changed();
}

void TFont::SetName(const std::string& name) {
  if (name == name_) return;
  name_ = name;
  Changed();
}

void TFont::SetHeight(int height) {
  if (height == height_) return;
  height_ = height;
  Changed();
}

int TFont::Size() const { return -MulDiv(height_, kPointsPerInch, kScreenPixelsPerInch); }

void TFont::SetSize(int points) { SetHeight(-MulDiv(points, kScreenPixelsPerInch, kPointsPerInch)); }

void TFont::SetColor(TColor color) {
  if (color == color_) return;
  color_ = color;
  Changed();
}

void TFont::SetStyle(TFontStyles style) {
  if (style == style_) return;
  style_ = style;
  Changed();
}

void TFont::SetCharset(uint8_t charset) {
  if (charset == charset_) return;
  charset_ = charset;
  Changed();
}

void TFont::SetEscapement(int tenthsOfDegree) {
  if (tenthsOfDegree == escapement_) return;
  escapement_ = tenthsOfDegree;
  Changed();
}

void TFont::SetOutputPrecision(uint8_t precision) {
  if (precision == outputPrecision_) return;
  outputPrecision_ = precision;
  Changed();
}

HFONT TFont::Handle() const {
  // Built once, then reused until Changed drops it. lstrcpynA cuts a long face name to
  // LF_FACESIZE-1 characters plus the terminator.
  if (!handle_) {
    LOGFONTA font = {};
    font.lfHeight = height_;
    font.lfWeight = (style_ & fsBold) ? FW_BOLD : FW_NORMAL;
    font.lfItalic = (style_ & fsItalic) != 0;
    font.lfUnderline = (style_ & fsUnderline) != 0;
    font.lfStrikeOut = (style_ & fsStrikeOut) != 0;
    font.lfCharSet = charset_;
    font.lfEscapement = escapement_;
    font.lfOutPrecision = outputPrecision_;
    font.lfClipPrecision = CLIP_DEFAULT_PRECIS;
    font.lfQuality = DEFAULT_QUALITY;
    font.lfPitchAndFamily = DEFAULT_PITCH;
    lstrcpynA(font.lfFaceName, name_.c_str(), LF_FACESIZE);
    handle_.Reset(CreateFontIndirectA(&font));
  }
  return handle_.Get();
}

void TFont::Changed() {
  // The holder deselects the old handle (and may take the new one) before the
  // old one is deleted.
  const TOwnedFont old = std::move(handle_);
  if (OnChange) OnChange();
}

// ---- TBrush

void TBrush::SetColor(TColor color) {
  // A colour set on a clear brush also makes it solid. It returns early only for a solid brush
  // that already has this colour.
  if (color == color_ && style_ == TBrushStyle::bsSolid) return;
  color_ = color;
  if (style_ == TBrushStyle::bsClear) style_ = TBrushStyle::bsSolid;
  Changed();
}

void TBrush::SetStyle(TBrushStyle style) {
  if (style == style_) return;
  style_ = style;
  Changed();
}

HBRUSH TBrush::Handle() const {
  // The stock null brush is neither owned nor counted; solid_ is left alone.
  if (style_ == TBrushStyle::bsClear) return static_cast<HBRUSH>(GetStockObject(NULL_BRUSH));
  if (!solid_) solid_.Reset(CreateSolidBrush(ColorToRGB(color_)));
  return solid_.Get();
}

void TBrush::Changed() {
  if (OnChange) OnChange();
  // OnChange runs before the reset so the slot lets go of the brush before it is deleted;
  // TPen::Changed keeps the same order.
  solid_.Reset();
}

// ---- TPen

void TPen::SetColor(TColor color) {
  if (color == color_) return;
  color_ = color;
  Changed();
}

void TPen::SetWidth(int width) {
  if (width == width_) return;
  width_ = width;
  Changed();
}

HPEN TPen::Handle() const {
  if (!handle_) handle_.Reset(CreatePen(PS_SOLID, width_, ColorToRGB(color_)));
  return handle_.Get();
}

void TPen::Changed() {
  if (OnChange) OnChange();
  handle_.Reset();
}

// ---- TCanvas

TCanvas::TCanvas() {
  // A changing object must leave the context before its handle is deleted.
  font_.OnChange = [this] { fontSlot_.Restore(); };
  brush_.OnChange = [this] { brushSlot_.Restore(); };
  pen_.OnChange = [this] { penSlot_.Restore(); };
}

HDC TCanvas::Handle() {
  // The context is obtained through CreateHandle on first use.
  if (!dc_) CreateHandle();
  return dc_;
}

void TCanvas::SetHandle(HDC dc) {
  if (dc == dc_) return;
  // Objects go back into the old context before it is dropped, so it is left with its own objects.
  PutBackObjects();
  dc_ = dc;
}

void TCanvas::PutBackObjects() {
  fontSlot_.Restore();
  brushSlot_.Restore();
  penSlot_.Restore();
}

void TCanvas::SelectFont() {
  fontSlot_.Select(Handle(), font_.Handle());
  // Colour is not part of a font handle, so it is set on the context each time.
  SetTextColor(dc_, ColorToRGB(font_.Color()));
}

void TCanvas::SelectBrush() {
  brushSlot_.Select(Handle(), brush_.Handle());
  if (brush_.Style() == TBrushStyle::bsClear) {
    // A clear brush leaves the area behind text unpainted; a solid one fills it with the brush
    // colour.
    SetBkMode(dc_, TRANSPARENT);
  } else {
    SetBkMode(dc_, OPAQUE);
    SetBkColor(dc_, ColorToRGB(brush_.Color()));
  }
}

void TCanvas::SelectPen() { penSlot_.Select(Handle(), pen_.Handle()); }

void TCanvas::FillRect(const RECT& rect) {
  SelectBrush();
  ::FillRect(dc_, &rect, brush_.Handle());
}

void TCanvas::FrameRect(const RECT& rect) {
  SelectBrush();
  ::FrameRect(dc_, &rect, brush_.Handle());
}

// Moving needs no pen.
void TCanvas::MoveTo(int x, int y) { MoveToEx(Handle(), x, y, nullptr); }

void TCanvas::LineTo(int x, int y) {
  SelectPen();
  ::LineTo(dc_, x, y);
}

void TCanvas::Polyline(const POINT* points, int count) {
  SelectPen();
  ::Polyline(dc_, points, count);
}

void TCanvas::TextOut(int x, int y, const std::string& text) {
  SelectFont();
  SelectBrush();
  ::TextOutA(dc_, x, y, text.data(), static_cast<int>(text.size()));
}

void TCanvas::TextRect(const RECT& rect, int x, int y, const std::string& text) {
  SelectFont();
  SelectBrush();
  UINT options = ETO_CLIPPED;
  // ETO_CLIPPED keeps the text within rect. ETO_OPAQUE also fills rect with the background colour
  // that SelectBrush set, but not for a clear brush.
  if (brush_.Style() != TBrushStyle::bsClear) options |= ETO_OPAQUE;
  ExtTextOutA(dc_, x, y, options, &rect, text.data(), static_cast<UINT>(text.size()), nullptr);
}

int TCanvas::DrawText(const std::string& text, RECT& rect, UINT format) {
  SelectFont();
  SelectBrush();
  return ::DrawTextA(dc_, text.data(), static_cast<int>(text.size()), &rect, format);
}

SIZE TCanvas::TextExtent(const std::string& text) {
  // Text is measured in the selected font, so the font is selected first.
  SelectFont();
  SIZE size = {0, 0};
  GetTextExtentPoint32A(dc_, text.data(), static_cast<int>(text.size()), &size);
  return size;
}

void TCanvas::Draw(int x, int y, TGraphic& graphic) {
  const RECT rect = {x, y, x + graphic.Width(), y + graphic.Height()};
  graphic.Draw(*this, rect);
}

void TCanvas::StretchDraw(const RECT& rect, TGraphic& graphic) { graphic.Draw(*this, rect); }

void TCanvas::CopyRect(const RECT& dest, TCanvas& source, const RECT& sourceRect) {
  const int width = dest.right - dest.left;
  const int height = dest.bottom - dest.top;
  const int sourceWidth = sourceRect.right - sourceRect.left;
  const int sourceHeight = sourceRect.bottom - sourceRect.top;
  // Equal sizes use a plain copy. Otherwise, for a 100x50 destination from a 200x100 source,
  // StretchBlt scales, and COLORONCOLOR drops the lines it leaves out.
  if (width == sourceWidth && height == sourceHeight) {
    BitBlt(Handle(), dest.left, dest.top, width, height, source.Handle(), sourceRect.left,
           sourceRect.top, SRCCOPY);
  } else {
    SetStretchBltMode(Handle(), COLORONCOLOR);
    StretchBlt(dc_, dest.left, dest.top, width, height, source.Handle(), sourceRect.left,
               sourceRect.top, sourceWidth, sourceHeight, SRCCOPY);
  }
}

TColor TCanvas::Pixel(int x, int y) { return GetPixel(Handle(), x, y); }

void TCanvas::SetPixel(int x, int y, TColor color) { ::SetPixel(Handle(), x, y, ColorToRGB(color)); }

// Clipping regions are in device units, while the canvas draws in its own,
// which a paint buffer or a child's paint moves by a viewport origin.
void TCanvas::ClipToRegion(HRGN region) {
  HDC dc = Handle();
  if (!dc || !region) return;
  // A copy is moved, so the caller's region stays as it was.
  TOwnedRegion device(CreateRectRgn(0, 0, 0, 0));
  if (!device || CombineRgn(device.Get(), region, nullptr, RGN_COPY) == ERROR) return;
  POINT origin = {0, 0};
  // Logical (0,0) mapped to device units is the offset to apply. An origin at (10,20) moves the
  // region by 10 and 20. The result is ANDed with the current clip.
  LPtoDP(dc, &origin, 1);
  OffsetRgn(device.Get(), origin.x, origin.y);
  ExtSelectClipRgn(dc, device.Get(), RGN_AND);
}

void Frame3D(TCanvas& canvas, RECT& rect, TColor topLeft, TColor bottomRight, int width) {
  // Pulls right and bottom in by one so the lines fall inside the rect's end-exclusive edges.
  rect.right -= 1;
  rect.bottom -= 1;
  for (; width > 0; --width) {
    const POINT upperPart[] = {{rect.left, rect.bottom}, {rect.left, rect.top}, {rect.right, rect.top}};
    canvas.Pen().SetColor(topLeft);
    canvas.Polyline(upperPart, 3);
    const POINT lowerPart[] = {
        {rect.right, rect.top}, {rect.right, rect.bottom}, {rect.left - 1, rect.bottom}};
    canvas.Pen().SetColor(bottomRight);
    canvas.Polyline(lowerPart, 3);
    // Each pass draws one ring and moves one pixel in. For {0,0,10,10} with width 1, it draws
    // (0,9)-(0,0)-(9,0), then (9,0)-(9,9)-(0,9), and the rect leaves as {1,1,9,9}: inset by width
    // on every side, ready for the contents. The pen stays bottomRight afterwards.
    InflateRect(&rect, -1, -1);
  }
  rect.right += 1;
  rect.bottom += 1;
}

}  // namespace corvane
