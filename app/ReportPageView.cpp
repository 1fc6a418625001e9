/*
 * Builds the report page from the section table: for each section it places a caption and a body
 * panel, then for each row an optional caption and a control chosen by the field's kind. Every
 * control is stored by its field's index, and each section's body by the section's index, so
 * bevels and later lookups need no name search. Label, Memo, Box and Gauge return the stored
 * control after a type check that throws logic_error on a mismatch. Apply copies a report's values
 * into the controls: every field, a listed few, or one box group.
 */
#include "app/ReportPageView.h"

#include <stdexcept>
#include <string>

#include "app/layout.h"
#include "app/report_page.h"
#include "components/LedGauge.h"
#include "framework/Bevel.h"
#include "framework/CheckBox.h"
#include "framework/Label.h"
#include "framework/Memo.h"
#include "framework/Panel.h"
#include "framework/ScrollBox.h"

namespace corvane {
namespace {

TPanel* PlaceSectionCaption(TComponent* owner, TWinControl* page, const PageSection& section) {
  TPanel* panel = Place<TPanel>(owner, page, section.captionPanel, kSectionLeft,
                                section.captionTop, kSectionWidth, kSectionCaptionHeight);
  panel->SetCaption(SectionCaption(section.section));
  panel->SetColor(kPageColor);
  SetFont(panel->Font(), "MS Sans Serif", -11, clWhite, fsBold);
  return panel;
}

TPanel* PlaceSectionBody(TComponent* owner, TWinControl* page, const PageSection& section) {
  TPanel* panel = Place<TPanel>(owner, page, section.bodyPanel, kSectionLeft, section.bodyTop,
                                kSectionWidth, section.bodyHeight);
  panel->SetBevelOuter(TPanelBevel::bvLowered);
  panel->SetColor(kPageColor);
  return panel;
}

void PlaceRowCaption(TComponent* owner, TPanel* body, const PageRow& row) {
  TLabel* label = Place<TLabel>(owner, body, std::string("Caption") + row.widget, row.captionLeft,
                                row.top, row.captionWidth, kFieldHeight);
  label->SetAutoSize(false);
  label->SetAlignment(TAlignment::taRightJustify);
  label->SetCaption(RowCaption(row));
  SetFont(label->Font(), "MS Sans Serif", -11, clWhite);
}

TControl* PlaceLabelField(TComponent* owner, TPanel* body, const PageRow& row) {
  TLabel* label = Place<TLabel>(owner, body, row.widget, row.left, row.top, row.width, row.height);
  label->SetAutoSize(false);
  label->SetCaption(kFieldPlaceholder);
  // A zero caption width marks the memory line, which is drawn transparent and centered over its
  // gauge.
  if (row.captionWidth > 0) {
    SetFont(label->Font(), "MS Sans Serif", -11, clWindowText);
    return label;
  }
  // The memory line, drawn over its gauge.
  label->SetTransparent(true);
  label->SetAlignment(TAlignment::taCenter);
  SetFont(label->Font(), "MS Serif", -8, clBlack);
  return label;
}

TControl* PlaceMemoField(TComponent* owner, TPanel* body, const PageRow& row) {
  TMemo* memo = Place<TMemo>(owner, body, row.widget, row.left, row.top, row.width, row.height);
  memo->SetReadOnly(true);
  memo->SetScrollBars(TScrollStyle::ssVertical);
  memo->SetBorderStyle(TBorderStyle::bsSingle);
  memo->SetCtl3D(false);
  memo->SetColor(kPageColor);
  memo->SetLines({kFieldPlaceholder});
  return memo;
}

TControl* PlaceBoxField(TComponent* owner, TPanel* body, const PageRow& row) {
  TCheckBox* box =
      Place<TCheckBox>(owner, body, row.widget, row.left, row.top, row.width, row.height);
  box->SetCaption(Describe(row.field).caption);
  SetFont(box->Font(), "MS Sans Serif", -11, clWhite);
  return box;
}

// LEDs from a glyph, black where they are off.
TControl* PlaceGauge(TComponent* owner, TPanel* body, const PageRow& row) {
  // 255 LEDs with no space between them; the gauge redraws only when the percentage changes.
  auto* gauge = Place<TLedGauge>(owner, body, row.widget, row.left, row.top, row.width, row.height);
  gauge->SetNumberOfLed(255);
  gauge->SetSpaceBetweenLed(0);
  gauge->SetBarColor(clBlack);
  gauge->SetColor(kPageColor);
  gauge->SetDrawOnlyWhenPCTChange(true);
  TBitmap glyph;
  LoadBitmapResource(glyph, "LEDGLYPH");
  gauge->SetGlyph(glyph);
  return gauge;
}

// An unlisted kind yields nullptr, which Bound later rejects with logic_error.
TControl* PlaceField(TComponent* owner, TPanel* body, const PageRow& row) {
  switch (Describe(row.field).kind) {
    case FieldKind::Text: return PlaceLabelField(owner, body, row);
    case FieldKind::Lines: return PlaceMemoField(owner, body, row);
    case FieldKind::Box: return PlaceBoxField(owner, body, row);
    case FieldKind::Gauge: return PlaceGauge(owner, body, row);
  }
  return nullptr;
}

// Throws with the field's index both when the control is null and when it is of another kind.
template <class Control>
Control* Bound(TControl* control, Field field) {
  auto* bound = dynamic_cast<Control*>(control);
  if (!bound) {
    throw std::logic_error("report field " + std::to_string(Index(field)) +
                           " has no control of its kind on the page");
  }
  return bound;
}

}  // namespace

TReportPageView::TReportPageView(TComponent* owner, TScrollBox* page) {
  // Holds each section's body panel at the section's index so the bevel loop below can find its
  // parent directly.
  std::array<TPanel*, kSectionCount> bodies{};
  for (const PageSection& section : PageSections()) {
    PlaceSectionCaption(owner, page, section);
    TPanel* body = PlaceSectionBody(owner, page, section);
    bodies[static_cast<size_t>(section.section)] = body;
    for (const PageRow& row : section.rows) {
      if (row.captionWidth > 0) PlaceRowCaption(owner, body, row);
      // Each field's control is stored at the field's index, and the accessors read it from there.
      controls_[Index(row.field)] = PlaceField(owner, body, row);
    }
  }
  for (const PageBevel& bevel : PageBevels()) {
    Place<TBevel>(owner, bodies[static_cast<size_t>(bevel.section)], bevel.name, bevel.left,
                  bevel.top, bevel.width, bevel.height);
  }
}

TLabel* TReportPageView::Label(Field field) const { return Bound<TLabel>(Control(field), field); }
TMemo* TReportPageView::Memo(Field field) const { return Bound<TMemo>(Control(field), field); }
TCheckBox* TReportPageView::Box(Field field) const {
  return Bound<TCheckBox>(Control(field), field);
}
TLedGauge* TReportPageView::Gauge() const {
  return Bound<TLedGauge>(Control(Field::MemoryGauge), Field::MemoryGauge);
}

void TReportPageView::ApplyField(const Report& report, Field field) {
  switch (Describe(field).kind) {
    case FieldKind::Text: Label(field)->SetCaption(report.Text(field)); return;
    case FieldKind::Lines: {
      TMemo* memo = Memo(field);
      const std::vector<std::string>& lines = report.Lines(field);
      memo->SetLines(lines);
      // Writing the first line onto itself brings the view back to it.
      if (field == Field::Drives && !lines.empty()) memo->SetLine(0, lines.front());
      return;
    }
    case FieldKind::Box: {
      TCheckBox* box = Box(field);
      box->SetCaption(report.BoxCaption(field));
      box->SetChecked(report.Checked(field));
      return;
    }
    case FieldKind::Gauge: Gauge()->SetPercent(static_cast<uint8_t>(report.GaugePercent())); return;
  }
}

// Goes through every field in FieldTable's order, so every field listed there needs a control of
// its kind on the page, or this throws.
void TReportPageView::Apply(const Report& report) {
  for (const FieldInfo& info : FieldTable()) ApplyField(report, info.field);
}

void TReportPageView::Apply(const Report& report, std::initializer_list<Field> fields) {
  for (Field field : fields) ApplyField(report, field);
}

// Refreshes only the boxes of one group, for example the lock keys after a toggle, and leaves the
// other fields as they are.
void TReportPageView::ApplyBoxes(const Report& report, BoxGroup group) {
  for (const FieldInfo& info : FieldTable()) {
    if (info.group == group) ApplyField(report, info.field);
  }
}

}  // namespace corvane
