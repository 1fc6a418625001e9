// The shaped hint window: measuring, sizing, placing and shaping a balloon.
#include <array>
#include <vector>

#include "components/BalloonHint.h"
#include "components/MonitorArea.h"
#include "components/balloon_placement.h"
#include "components/balloon_shape.h"
#include "components/cursor_margin.h"
#include "framework/Bitmap.h"

namespace corvane {
namespace {

constexpr BYTE kFirstVersionWithToolWindows = 4;
// Stands for "outside the mask"; its top byte is set, so it never equals a 0x00BBGGRR colour.
constexpr uint32_t kNoPixel = 0xFFFFFFFF;

POINT ToPoint(const BalloonPoint& point) { return {point.x, point.y}; }

BalloonRect ToBalloonRect(const RECT& rect) {
  return {rect.left, rect.top, rect.right, rect.bottom};
}

TOwnedRegion CreateBodyRegion(THintStyle style, const BalloonRect& band,
                              const BalloonSettings& settings) {
  // hsRoundRect leaves the switch, so it and any unlisted style share the rounded rectangle below.
  switch (style) {
    case THintStyle::hsRectangle:
      return TOwnedRegion(CreateRectRgn(band.left, band.top, band.right, band.bottom));
    case THintStyle::hsElliptic:
      return TOwnedRegion(CreateEllipticRgn(band.left, band.top, band.right, band.bottom));
    case THintStyle::hsCutAngleRect: {
      const auto outline = CutAngleOutline(band, settings.radiusWidth, settings.radiusHeight);
      // The outline's size is fixed at compile time, so the polygon's points live in a std::array.
      std::array<POINT, outline.size()> points;
      for (size_t i = 0; i < outline.size(); ++i) points[i] = ToPoint(outline[i]);
      return TOwnedRegion(
          CreatePolygonRgn(points.data(), static_cast<int>(points.size()), WINDING));
    }
    case THintStyle::hsRoundRect:
      break;
  }
  // CreateRoundRectRgn wants the corner ellipse's full width and height, hence twice each radius.
  // A radiusWidth of 8 gives 16. The doubling is done in 64 bits and passed through Saturate32.
  return TOwnedRegion(CreateRoundRectRgn(band.left, band.top, band.right, band.bottom,
                                         Saturate32(2 * int64_t{settings.radiusWidth}),
                                         Saturate32(2 * int64_t{settings.radiusHeight})));
}

// The mask's pixels as colours 0x00BBGGRR, read in one call.
class MaskPixels {
 public:
  // If the handle is null, GetObject fails or the copy fails, the object stays 0 by 0, and every
  // At then answers kNoPixel.
  explicit MaskPixels(HBITMAP mask) {
    BITMAP size = {};
    if (!mask || !GetObjectA(mask, sizeof size, &size)) return;
    std::vector<RGBQUAD> pixels(static_cast<size_t>(size.bmWidth) * size.bmHeight);
    if (!CopyBitmapPixels32(mask, size.bmWidth, size.bmHeight, TRowOrder::TopDown,
                            pixels.data())) {
      return;
    }
    width_ = size.bmWidth;
    height_ = size.bmHeight;
    pixels_ = std::move(pixels);
  }

  uint32_t At(int32_t x, int32_t y) const {
    if (x < 0 || y < 0 || x >= width_ || y >= height_) return kNoPixel;
    // The pixels were copied top-down, so they are stored row by row. In a mask 32 wide, (3, 2) is
    // element 67.
    const RGBQUAD& pixel = pixels_[static_cast<size_t>(y) * width_ + x];
    return RGBColor(pixel.rgbRed, pixel.rgbGreen, pixel.rgbBlue);
  }

 private:
  int32_t width_ = 0;
  int32_t height_ = 0;
  std::vector<RGBQUAD> pixels_;
};

// The cursor's reach below its hot spot; the bitmaps GetIconInfo hands out are ours to delete.
int32_t CursorMargin() {
  ICONINFO info = {};
  GetIconInfo(GetCursor(), &info);
  // The colour bitmap is held only so that it gets deleted; only the mask is measured.
  const TOwnedBitmap mask(info.hbmMask);
  const TOwnedBitmap color(info.hbmColor);
  return TRegionHint::MeasureCursorBottom(mask.Get(), static_cast<int32_t>(info.yHotspot));
}

}  // namespace

TRegionHint::TRegionHint(TComponent* owner) : THintWindow(owner) {
  SetColor(clNone);
  Canvas().Brush().SetStyle(TBrushStyle::bsClear);
}

TRegionHint::~TRegionHint() = default;

void TRegionHint::CreateParams(TCreateParams& params) {
  THintWindow::CreateParams(params);
  // The style is replaced by WS_POPUP alone, dropping every style bit the base class set.
  params.style = WS_POPUP;
  // CS_SAVEBITS lets the system keep the screen under the window and restore it when the hint
  // hides.
  params.classStyle |= CS_SAVEBITS;
  params.windowClass = "TRegionHint";
  // This is the major version of Windows. From 4 up, the extended style becomes WS_EX_TOOLWINDOW
  // alone; below that, the base class's extended style stays.
  if (LOBYTE(LOWORD(GetVersion())) >= kFirstVersionWithToolWindows) {
    params.exStyle = WS_EX_TOOLWINDOW;
  }
}

THintManager* TRegionHint::FindHintManager() {
  if (!Application || !Application->MainForm()) return nullptr;
  // Only the main form's direct components are searched, and the first THintManager found wins.
  for (TComponent* component : Application->MainForm()->Components()) {
    if (auto* manager = dynamic_cast<THintManager*>(component)) return manager;
  }
  return nullptr;
}

int32_t TRegionHint::MeasureCursorBottom(HBITMAP mask, int32_t hotSpotY) {
  const MaskPixels pixels(mask);
  return CursorBottom([&pixels](int32_t x, int32_t y) { return pixels.At(x, y); }, hotSpotY);
}

// Without a manager the balloon keeps the default settings and the font it was measured with.
void TRegionHint::TakeSettings(THintManager* manager) {
  if (manager) {
    settings_ = manager->Settings();
    font_.Assign(manager->HintFont());
  } else {
    settings_ = BalloonSettings{};
    font_.Assign(Canvas().Font());
  }
}

void TRegionHint::ActivateHint(RECT rect, const std::string& text) {
  SetCaption(text);
  THintManager* manager = FindHintManager();
  BalloonWorking working;
  if (manager) {
    // BeginHint is called before Working is copied. The copy is changed locally and written back
    // once placement is known.
    manager->BeginHint();
    working = manager->Working();
  }
  TakeSettings(manager);

  RECT measured = rect;
  // With DT_CALCRECT nothing is drawn; the rectangle is shrunk or grown to the wrapped text's
  // extent.
  Canvas().DrawText(text, measured, DT_CALCRECT | DT_WORDBREAK | DT_NOPREFIX);
  const int32_t textWidth = measured.right - measured.left;
  const int32_t textHeight = measured.bottom - measured.top;

  const BalloonSize size = SizeBalloon(textWidth, textHeight, settings_);
  textOffsetX_ = size.textOffsetX;

  POINT cursor = {0, 0};
  GetCursorPos(&cursor);
  working.displayedHint = ResolveDisplayMode(working.displayedHint, settings_.arrowStyle);
  // The cursor's mask is read only for display modes that keep the balloon clear of the cursor.
  const int32_t margin = NeedsCursorMargin(working.displayedHint) ? CursorMargin() : 0;
  // The monitor under the cursor bounds the placement. The direction and side from the previous
  // hint go in, and the results are stored back for the next one.
  const BalloonPlacement placement =
      PlaceBalloon({{cursor.x, cursor.y}, size.width, size.height, working.displayedHint, margin,
                    ToBalloonRect(MonitorAreaAt(cursor)), working.direction,
                    working.belowCursor});
  working.direction = placement.direction;
  working.belowCursor = placement.belowCursor;
  if (manager) manager->Working() = working;
  // This must come before BuildRegions and ComposeHintBackground, because both read the new Left,
  // Top, Width and Height.
  SetBounds(placement.left, placement.top, size.width, size.height);

  BuildRegions(working, cursor, textHeight);
  // The window gets a separate copy, so shapeRegion_ survives for PaintWindow to frame.
  TOwnedRegion windowRegion(CreateRectRgn(0, 0, 0, 0));
  CombineRgn(windowRegion.Get(), shapeRegion_.Get(), nullptr, RGN_COPY);

  ComposeHintBackground(manager ? &manager->WallPaper() : nullptr);
  // With an arrow, BuildRegions has already set textOffsetY_ from the arrow's placement.
  if (settings_.arrowStyle != TArrowStyle::asArrow) {
    textOffsetY_ = CenteredTextOffsetY(size.height, textHeight);
  }
  textRect_ = {textOffsetX_, textOffsetY_, textOffsetX_ + textWidth, textOffsetY_ + textHeight};

  SetWindowRegion(Handle(), windowRegion, false);
  // The hint shows above other topmost windows without taking activation.
  SetWindowPos(Handle(), HWND_TOPMOST, Left(), Top(), Width(), Height(),
               SWP_SHOWWINDOW | SWP_NOACTIVATE);
  Invalidate();
}

// The body over its band and, with an arrow, the arrow's triangle joined to it.
void TRegionHint::BuildRegions(const BalloonWorking& working, POINT cursor, int32_t textHeight) {
  const bool hasArrow = settings_.arrowStyle == TArrowStyle::asArrow;
  const bool atBottom = ArrowAtBottom(working.direction, working.belowCursor);
  // The body's band depends on whether an arrow is drawn and on which side it sits.
  const BalloonRect band = BodyBand(hasArrow, atBottom, Width(), Height(), settings_.arrowHeight);
  shapeRegion_ = CreateBodyRegion(settings_.hintStyle, band, settings_);
  // This clears an arrow left from an earlier activation when this hint has none.
  arrowRegion_.Reset();
  if (!hasArrow) return;
  const BalloonArrow arrow = PlaceArrow(
      {working.direction, working.belowCursor, Width(), Height(), Left(), cursor.x, textHeight},
      settings_);
  textOffsetY_ = arrow.textOffsetY;
  const POINT triangle[] = {ToPoint(arrow.tip), ToPoint(arrow.base1), ToPoint(arrow.base2)};
  arrowRegion_.Reset(CreatePolygonRgn(triangle, 3, WINDING));
  // The arrow's triangle is ORed into the body in place, giving one outline for the window and the
  // frame.
  CombineRgn(shapeRegion_.Get(), shapeRegion_.Get(), arrowRegion_.Get(), RGN_OR);
}

}  // namespace corvane
