/*
 * Paints a gauge, either as a bar or as a row of LEDs, inside bevels, a frame and a margin,
 * optionally over a tiled picture. Helper functions supply the geometry and value rules (range
 * checks, percentages, fill plans, tile origins, caption placement); here the state is held, those
 * helpers are called, and what they return is drawn. The picture is tiled once into background_ at
 * the control's size, and is rebuilt when the glyph changes, after loading, and when Paint finds
 * that the size differs. SetValue raises OnMinimum or OnMaximum when the change reports reaching
 * an end, and Paint raises OnPaint last.
 */
#include "components/LedGauge.h"

namespace corvane {
namespace {

constexpr TColor kMagenta = 0x00FF00FF;

RECT ToRECT(const GaugeRect& rect) { return {rect.left, rect.top, rect.right, rect.bottom}; }

}  // namespace

TLedGauge::TLedGauge(TComponent* owner)
    : TGraphicControl(owner),
      background_(std::make_unique<TBitmap>()),
      glyph_(std::make_unique<TBitmap>()) {
  // csOpaque tells the framework that the control paints its own background.
  SetControlStyle(ControlStyle() | csOpaque);
  // Min is set before Max and Value, so the maximum is checked against the new minimum and the
  // value against the final range.
  SetMin(0);
  SetMax(100);
  SetValue(0);
  SetMargin(1);
  SetNumberOfLed(0);
  SetSpaceBetweenLed(1);
  SetHeight(30);
  SetWidth(75);
  SetBevelWidth(1);
  SetColor(clBtnFace);  // kept until a parent gives its colour
  SetParentColor(true);
  SetParentFont(true);
  SetBarColor(kMagenta);
  SetBevelInner(TPanelBevel::bvNone);
  SetBevelOuter(TPanelBevel::bvRaised);
  SetShowHint(false);
  SetDrawOnlyWhenPCTChange(false);
}

TLedGauge::~TLedGauge() = default;

void TLedGauge::SetGlyph(const TBitmap& glyph) {
  // The glyph is copied into a fresh bitmap that replaces the old one, and the tiled background is
  // then rebuilt at the current size.
  auto copy = std::make_unique<TBitmap>();
  copy->Assign(glyph);
  glyph_ = std::move(copy);
  BuildBackground();
  Invalidate();
}

uint8_t TLedGauge::Percent() const { return GaugePercent(Range()); }

// ValueForPercent maps the percentage back into min_..max_, and SetValue then applies its usual
// rules.
void TLedGauge::SetPercent(uint8_t percent) { SetValue(ValueForPercent(min_, max_, percent)); }

void TLedGauge::SetDrawOnlyWhenPCTChange(bool drawOnlyWhenPCTChange) {
  // Only stored. SetValue passes it to ChangeValue, or passes true at design time, and ChangeValue
  // decides whether a change repaints.
  drawOnlyWhenPCTChange_ = drawOnlyWhenPCTChange;
}

void TLedGauge::SetCaptionStyle(gaCaptionStyle style) {
  if (style == captionStyle_) return;
  captionStyle_ = style;
  Repaint();
}

void TLedGauge::SetBarColor(TColor color) {
  if (color == barColor_) return;
  barColor_ = color;
  Repaint();
}

void TLedGauge::SetBevelInner(TPanelBevel bevel) {
  if (bevel == bevelInner_) return;
  bevelInner_ = bevel;
  Repaint();
}

void TLedGauge::SetBevelOuter(TPanelBevel bevel) {
  if (bevel == bevelOuter_) return;
  bevelOuter_ = bevel;
  Repaint();
}

void TLedGauge::SetBevelWidth(int32_t width) {
  // Widths below 1 are ignored, so each bevel drawn is at least one pixel wide.
  if (width == bevelWidth_ || width < 1) return;
  bevelWidth_ = width;
  Repaint();
}

void TLedGauge::SetMin(int32_t min) {
  // Re-applying the current maximum lets AcceptedMax adjust it against the new minimum; only
  // SetMax repaints.
  min_ = AcceptedMin(min);
  SetMax(max_);
}

void TLedGauge::SetMax(int32_t max) {
  max_ = AcceptedMax(min_, max);
  Repaint();
}

void TLedGauge::SetValue(int32_t value) {
  // ChangeValue decides whether the value is accepted, what it becomes, which end event fires and
  // whether to repaint. The value is stored before the event, so handlers read the new value.
  const ValueChange change = ChangeValue(Range(), value, drawOnlyWhenPCTChange_ || Designing());
  if (!change.accepted) return;
  value_ = change.value;
  if (change.event == GaugeEvent::Minimum) DoMinimum();
  if (change.event == GaugeEvent::Maximum) DoMaximum();
  if (change.repaint) Repaint();
}

void TLedGauge::SetMargin(uint8_t margin) {
  if (margin == margin_) return;
  margin_ = margin;
  Repaint();
}

void TLedGauge::SetSpaceBetweenLed(uint8_t space) {
  if (space == spaceBetweenLed_) return;
  spaceBetweenLed_ = space;
  Repaint();
}

void TLedGauge::SetNumberOfLed(int32_t count) {
  if (count < 0) count = 0;
  if (count == numberOfLed_) return;
  numberOfLed_ = count;
  Repaint();
}

void TLedGauge::SetFrameWidth(uint8_t width) {
  if (width == frameWidth_) return;
  frameWidth_ = width;
  Repaint();
}

void TLedGauge::BuildBackground() {
  // Emptying the background first means that a skipped build leaves no stale picture, and the
  // fills then use plain colours.
  background_->SetWidth(0);
  // A glyph without rows has nothing to tile, just like one without columns.
  if (glyph_->Empty()) return;
  background_->SetSize(Width(), Height());
  // A control with no area gives an empty bitmap, with nothing to tile.
  if (background_->Empty()) return;
  const int glyphWidth = glyph_->Width();
  const int glyphHeight = glyph_->Height();
  const RECT whole = {0, 0, glyphWidth, glyphHeight};
  // Each tile is the whole glyph copied at an origin that TileOrigins gives, at the glyph's own
  // size, so it is not stretched.
  for (const GaugePoint& at : TileOrigins(Width(), Height(), glyphWidth, glyphHeight)) {
    const RECT tile = {at.x, at.y, at.x + glyphWidth, at.y + glyphHeight};
    background_->Canvas().CopyRect(tile, glyph_->Canvas(), whole);
  }
}

// SteppedValue works out the new value, and SetValue applies the range and event rules.
void TLedGauge::StepBy(int32_t delta) { SetValue(SteppedValue(value_, delta)); }

void TLedGauge::DoMinimum() { Raise(OnMinimum, this); }

void TLedGauge::DoMaximum() { Raise(OnMaximum, this); }

void TLedGauge::Loaded() {
  TGraphicControl::Loaded();
  BuildBackground();
}

bool TLedGauge::BackgroundFitsSize() const {
  return background_->Width() == Width() && background_->Height() == Height();
}

int64_t TLedGauge::Inset() const {
  return BorderInset(bevelOuter_ != TPanelBevel::bvNone, bevelInner_ != TPanelBevel::bvNone,
                     bevelWidth_, frameWidth_);
}

void TLedGauge::Paint() {
  // Rebuilds the background when the control's size no longer matches it; with an empty glyph
  // nothing is built.
  if (!glyph_->Empty() && !BackgroundFitsSize()) BuildBackground();
  PaintBorders();
  const GaugeRect content = ContentRect(Width(), Height(), Inset(), margin_);
  PaintFills(content);
  // Only the bar has a caption.
  if (numberOfLed_ == 0) PaintCaption(content);
  // OnPaint comes after all the drawing, so a handler can draw over the gauge.
  Raise(OnPaint, this);
}

// Outer bevel, frame, inner bevel, then the margin in the gauge's colour.
void TLedGauge::PaintBorders() {
  TCanvas& canvas = Canvas();
  RECT rect = {0, 0, Width(), Height()};
  TColor topLeft;
  TColor bottomRight;
  if (bevelOuter_ != TPanelBevel::bvNone) {
    BevelColors(bevelOuter_, topLeft, bottomRight);
    Frame3D(canvas, rect, topLeft, bottomRight, bevelWidth_);
  }
  // The frame is drawn with Color() for both edges, which gives a flat band between the two
  // bevels.
  Frame3D(canvas, rect, Color(), Color(), frameWidth_);
  if (bevelInner_ != TPanelBevel::bvNone) {
    BevelColors(bevelInner_, topLeft, bottomRight);
    Frame3D(canvas, rect, topLeft, bottomRight, bevelWidth_);
  }
  // The margin starts inside Inset(), the borders' total width, and draws margin_ rings in the
  // gauge colour, each one further in, stopping early when the rect becomes empty.
  GaugeRect ring = ShrinkRect({0, 0, Width(), Height()}, Inset());
  canvas.Brush().SetColor(Color());
  for (int i = 0; i < margin_ && !ring.Empty(); ++i) {
    canvas.FrameRect(ToRECT(ring));
    ring = ShrinkRect(ring, 1);
  }
}

void TLedGauge::PaintFills(const GaugeRect& content) {
  TCanvas& canvas = Canvas();
  // The plan returns rectangles, each filled from the picture, the bar colour or the gauge colour,
  // depending on the content, the range, the LED count, the spacing and whether a picture exists.
  const GaugeFillPlan plan = {content, Range(), numberOfLed_, spaceBetweenLed_,
                              !background_->Empty()};
  for (const GaugeFill& fill : PlanGaugeFills(plan)) {
    const RECT rect = ToRECT(fill.rect);
    if (fill.kind == GaugeFillKind::Background) {
      // The source has the destination's size, taken at the plan's offset in the background, so
      // the copy is never stretched.
      const RECT source = {fill.source.x, fill.source.y,
                           fill.source.x + (rect.right - rect.left),
                           fill.source.y + (rect.bottom - rect.top)};
      canvas.CopyRect(rect, background_->Canvas(), source);
    } else {
      canvas.Brush().SetColor(fill.kind == GaugeFillKind::BarColor ? barColor_ : Color());
      canvas.FillRect(rect);
    }
  }
}

// Without a picture the text shows inverted where the bar lies under it; over a
// picture it is drawn once, transparently, in the bar colour.
void TLedGauge::PaintCaption(const GaugeRect& content) {
  if (Caption().empty()) return;
  captionText_ = FormatGaugeCaption(Caption(), captionStyle_, value_, Percent());
  TCanvas& canvas = Canvas();
  const SIZE size = canvas.TextExtent(captionText_);
  const GaugePoint at = CaptionOrigin(content, size.cx, size.cy);
  if (!background_->Empty()) {
    canvas.Brush().SetStyle(TBrushStyle::bsClear);
    canvas.Font().SetColor(barColor_);
    canvas.TextOut(at.x, at.y, captionText_);
    return;
  }
  // SplitBar splits the content into the part under the bar and the rest. Over the bar the text is
  // in the gauge colour on the bar colour, and elsewhere the reverse. Both passes draw at the same
  // origin, clipped to their part, so the two halves join into one caption.
  const BarSplit split = SplitBar(content, Range());
  const struct {
    GaugeRect clip;
    TColor text;
    TColor back;
  } passes[] = {{split.bar, Color(), barColor_}, {split.rest, barColor_, Color()}};
  for (const auto& pass : passes) {
    // A part with no area, such as when the bar covers none or all of the content, is skipped.
    if (pass.clip.Empty()) continue;
    canvas.Font().SetColor(pass.text);
    canvas.Brush().SetColor(pass.back);
    canvas.TextRect(ToRECT(pass.clip), at.x, at.y, captionText_);
  }
}

}  // namespace corvane
