/*
 * Paints an effect label's caption. Paint fills the background unless the label is transparent,
 * then asks CaptionBox where the caption lies, shifts that box by the user offsets, and draws the
 * caption once for each pass that PlanCaptionPasses returns, each pass with its own colour and
 * shift. For a turned caption, CaptionBox sets the escapement on the canvas font, both measuring
 * and drawing use that font, and Paint sets it back to level at the end. The setters store the new
 * value and invalidate; SetAngle also caches the cosine and sine that CaptionBox uses for
 * placement.
 */
#include "components/EffectLabel.h"

#include <algorithm>
#include <cmath>

namespace corvane {
namespace {

constexpr double kPi = 3.14159265358979323846;

// Maps the label's horizontal alignment onto the geometry's start, center or end; left
// justification falls through to Start.
TextPlacement HorizontalPlacement(TAlignment alignment) {
  switch (alignment) {
    case TAlignment::taCenter: return TextPlacement::Center;
    case TAlignment::taRightJustify: return TextPlacement::End;
    case TAlignment::taLeftJustify: break;
  }
  return TextPlacement::Start;
}

TextPlacement VerticalPlacement(TVerticalAlignment alignment) {
  switch (alignment) {
    case TVerticalAlignment::vaCenter: return TextPlacement::Center;
    case TVerticalAlignment::vaBottom: return TextPlacement::End;
    case TVerticalAlignment::vaTop: break;
  }
  return TextPlacement::Start;
}

// Far off any label, yet small enough that the label's place in its window
// added to it still fits the 16-bit coordinates of the Windows 95 family.
constexpr int64_t kCoordinateLimit = 16384;

// Keeps a box that offsets or shadow shifts pushed far away inside LONG; for example, an edge at
// 40000 becomes 16384 and one at -40000 becomes -16384.
LONG Saturated(int64_t value) {
  return static_cast<LONG>(std::clamp(value, -kCoordinateLimit, kCoordinateLimit));
}

RECT ToRect(const TextBox& box) {
  return {Saturated(box.left), Saturated(box.top), Saturated(box.right), Saturated(box.bottom)};
}

}  // namespace

TEffectCustomLabel::TEffectCustomLabel(TComponent* owner) : TCustomLabel(owner) {
  // Any change to the shadow settings repaints the label, and a font colour that they report
  // becomes the label's own Font colour.
  shadow_.OnChange = [this] { Invalidate(); };
  shadow_.OnFontColor = [this](TColor color) { Font().SetColor(color); };
}

void TEffectCustomLabel::SetAngle(int32_t angle) {
  // The angle is normalized before the comparison, so a value that normalizes to the current angle
  // changes nothing and causes no repaint.
  angle = NormalizeAngle(angle);
  if (angle == angle_) return;
  angle_ = angle;
  // Cached in radians for CaptionBox; for example, 90 degrees gives a sine of 1 and a cosine that
  // is only approximately 0.
  cosAngle_ = std::cos(angle_ * kPi / 180);
  sinAngle_ = std::sin(angle_ * kPi / 180);
  // Because angle_ is already in 0..359, any non-zero angle switches AutoSize off.
  if (angle_ > 0 && AutoSize()) SetAutoSize(false);
  Invalidate();
}

void TEffectCustomLabel::SetOffsetX(int32_t offset) {
  if (offset == offsetX_) return;
  offsetX_ = offset;
  if (offset > 0 && AutoSize()) SetAutoSize(false);
  Invalidate();
}

void TEffectCustomLabel::SetOffsetY(int32_t offset) {
  if (offset == offsetY_) return;
  offsetY_ = offset;
  if (offset > 0 && AutoSize()) SetAutoSize(false);
  Invalidate();
}

void TEffectCustomLabel::SetVerticalAlignment(TVerticalAlignment alignment) {
  if (alignment == verticalAlignment_) return;
  verticalAlignment_ = alignment;
  Invalidate();
}

// Layout is not stored on its own: it is read from verticalAlignment_, and SetLayout writes back
// through SetVerticalAlignment, so both views stay in step and the setter's no-change check
// applies.
TTextLayout TEffectCustomLabel::Layout() const {
  switch (verticalAlignment_) {
    case TVerticalAlignment::vaCenter: return TTextLayout::tlCenter;
    case TVerticalAlignment::vaBottom: return TTextLayout::tlBottom;
    case TVerticalAlignment::vaTop: break;
  }
  return TTextLayout::tlTop;
}

void TEffectCustomLabel::SetLayout(TTextLayout layout) {
  switch (layout) {
    case TTextLayout::tlCenter: SetVerticalAlignment(TVerticalAlignment::vaCenter); break;
    case TTextLayout::tlBottom: SetVerticalAlignment(TVerticalAlignment::vaBottom); break;
    case TTextLayout::tlTop: SetVerticalAlignment(TVerticalAlignment::vaTop); break;
  }
}

void TEffectCustomLabel::CreateAngledFont(int32_t angle) {
  TFont& font = Canvas().Font();
  // Escapement is in tenths of a degree, so 90 becomes 900, and an angle of 0 gives a level font
  // again.
  font.SetEscapement(angle * 10);
  font.SetOutputPrecision(OUT_TT_ONLY_PRECIS);
}

void TEffectCustomLabel::DrawCaption(const RECT& rect, UINT format) {
  TCanvas& canvas = Canvas();
  // A turned caption is drawn with TextOut at the box's top-left corner and ignores format; a
  // level caption goes through DrawText on a copy, because DrawText takes a non-const rect.
  if (angle_ != 0) {
    canvas.TextOut(rect.left, rect.top, Caption());
  } else {
    RECT area = rect;
    canvas.DrawText(Caption(), area, format);
  }
}

// Where the caption goes before offsets, shadow and highlight; a turned
// caption is measured with the turned font, which stays on the canvas.
TextBox TEffectCustomLabel::CaptionBox(UINT format) {
  const RECT client = ClientRect();
  const TextExtent clientSize = {client.right, client.bottom};
  TCanvas& canvas = Canvas();
  if (angle_ != 0) {
    CreateAngledFont(angle_);
    const SIZE size = canvas.TextExtent(Caption());
    return PlaceRotatedCaption(angle_, cosAngle_, sinAngle_, {size.cx, size.cy}, clientSize,
                               HorizontalPlacement(Alignment()),
                               VerticalPlacement(verticalAlignment_));
  }
  // Top alignment needs no measuring, because the whole client height is placed at Start. The
  // other alignments first measure the caption's height with DT_CALCRECT, which sizes the rect
  // without drawing.
  if (verticalAlignment_ == TVerticalAlignment::vaTop) {
    return PlaceUnrotatedCaption(clientSize, client.bottom, TextPlacement::Start);
  }
  RECT measured = client;
  canvas.DrawText(Caption(), measured, format | DT_CALCRECT);
  return PlaceUnrotatedCaption(clientSize, measured.bottom - measured.top,
                               VerticalPlacement(verticalAlignment_));
}

void TEffectCustomLabel::Paint() {
  TCanvas& canvas = Canvas();
  // The label's font must be on the canvas before CaptionBox runs, because the measuring and the
  // turned font both work on the canvas copy.
  const UINT format = TextFormat();
  canvas.Font().Assign(Font());
  if (!Transparent()) {
    canvas.Brush().SetColor(Color());
    canvas.FillRect(ClientRect());
  }
  // A clear brush lets each pass draw only glyphs, so later passes overlay the earlier ones
  // without boxes.
  canvas.Brush().SetStyle(TBrushStyle::bsClear);
  const TextBox box = CaptionBox(format).Shifted(offsetX_, offsetY_);
  // PlanCaptionPasses decides how many passes there are, with which colours and shifts, from the
  // enabled state, the style, the settings and the font colour.
  for (const CaptionPass& pass :
       PlanCaptionPasses(Enabled(), ShadowStyle(), shadow_.Settings(), Font().Color())) {
    canvas.Font().SetColor(pass.color);
    DrawCaption(ToRect(box.Shifted(pass.dx, pass.dy)), format);
  }
  // Leaves the canvas font level again; a level label never changed it.
  if (angle_ != 0) CreateAngledFont(0);
}

}  // namespace corvane
