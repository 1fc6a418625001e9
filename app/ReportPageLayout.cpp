// The report page's layout, built from its table of sections and rows, and
// the binding of the window's field members to the components made.
#include <stdexcept>

#include "app/SysForm.h"
#include "app/layout.h"
#include "app/report_page.h"
#include "probes/placeholders.h"

namespace corvane {
namespace {

// A white, bold caption strip on the page color, at the section's top from the table and of fixed
// height.
TPanel* PlaceSectionCaption(TSysForm* form, TWinControl* page, const ReportSection& section) {
  TPanel* panel = Place<TPanel>(form, page, section.captionPanel, kSectionLeft, section.captionTop,
                                kSectionWidth, kSectionCaptionHeight);
  panel->SetCaption(section.caption);
  panel->SetColor(kPageColor);
  SetFont(panel->Font(), "MS Sans Serif", -11, clWhite, fsBold);
  return panel;
}

// The lowered panel that becomes the parent of every row of the section; its height comes from the
// table.
TPanel* PlaceSectionBody(TSysForm* form, TWinControl* page, const ReportSection& section) {
  TPanel* panel = Place<TPanel>(form, page, section.bodyPanel, kSectionLeft, section.bodyTop,
                                kSectionWidth, section.bodyHeight);
  panel->SetBevelOuter(TPanelBevel::bvLowered);
  panel->SetColor(kPageColor);
  return panel;
}

// Named "Caption" plus the field's name, so it does not clash with the field's own component. It
// is right-justified so the text ends next to the field.
void PlaceRowCaption(TSysForm* form, TPanel* body, const ReportRow& row) {
  TLabel* label = Place<TLabel>(form, body, std::string("Caption") + row.field, row.captionLeft,
                                row.top, row.captionWidth, kFieldHeight);
  label->SetAutoSize(false);
  label->SetAlignment(TAlignment::taRightJustify);
  label->SetCaption(row.caption);
  SetFont(label->Font(), "MS Sans Serif", -11, clWhite);
}

// Whether the row has a caption decides the style: a captioned row gets the window-text font, and
// a row without one is taken to be the memory line.
void PlaceLabelField(TSysForm* form, TPanel* body, const ReportRow& row) {
  TLabel* label = Place<TLabel>(form, body, row.field, row.left, row.top, row.width, row.height);
  label->SetAutoSize(false);
  label->SetCaption(kFieldPlaceholder);
  if (row.caption) {
    SetFont(label->Font(), "MS Sans Serif", -11, clWindowText);
    return;
  }
  // The memory line, drawn over its gauge.
  label->SetTransparent(true);
  label->SetAlignment(TAlignment::taCenter);
  SetFont(label->Font(), "MS Serif", -8, clBlack);
}

// Read-only with a vertical scroll bar, showing the placeholder as its only line until a run fills
// it.
void PlaceMemoField(TSysForm* form, TPanel* body, const ReportRow& row) {
  TMemo* memo = Place<TMemo>(form, body, row.field, row.left, row.top, row.width, row.height);
  memo->SetReadOnly(true);
  memo->SetScrollBars(TScrollStyle::ssVertical);
  memo->SetBorderStyle(TBorderStyle::bsSingle);
  memo->SetCtl3D(false);
  memo->SetColor(kPageColor);
  memo->SetLines({kFieldPlaceholder});
}

// The box's caption comes from the row's text, not from its caption.
void PlaceCheckBoxField(TSysForm* form, TPanel* body, const ReportRow& row) {
  TCheckBox* box = Place<TCheckBox>(form, body, row.field, row.left, row.top, row.width, row.height);
  box->SetCaption(row.text);
  SetFont(box->Font(), "MS Sans Serif", -11, clWhite);
}

}  // namespace

// Places the sections in table order, each body panel becoming the parent of its rows. A row
// caption is placed before the field, and gauges go to the form's own PlaceGauge.
void TSysForm::CreateReportPage() {
  for (const ReportSection& section : ReportSections()) {
    PlaceSectionCaption(this, ScrollBox1, section);
    TPanel* body = PlaceSectionBody(this, ScrollBox1, section);
    for (const ReportRow& row : section.rows) {
      if (row.caption) PlaceRowCaption(this, body, row);
      switch (row.kind) {
        case FieldKind::Label: PlaceLabelField(this, body, row); break;
        case FieldKind::Memo: PlaceMemoField(this, body, row); break;
        case FieldKind::CheckBox: PlaceCheckBoxField(this, body, row); break;
        case FieldKind::Gauge: PlaceGauge(body, row); break;
      }
    }
  }
  // Bevels are placed after all sections, and each finds its parent body by the component name
  // that the section table gave that body.
  for (const ReportBevel& bevel : ReportBevels()) {
    auto* body = dynamic_cast<TPanel*>(FindComponent(bevel.section));
    Place<TBevel>(this, body, bevel.name, bevel.left, bevel.top, bevel.width, bevel.height);
  }
}

namespace {

// A component name and the form member that is to point at the component of that name.
template <class Control>
struct Binding {
  const char* name;
  Control* TSysForm::*member;
};

// The names must be the field names that the row table gave the labels; BindFields looks them up
// by name.
constexpr Binding<TLabel> kLabelBindings[] = {
    {"LabelComputer", &TSysForm::LabelComputer}, {"LabelIP", &TSysForm::LabelIP},
    {"LabelPhysical", &TSysForm::LabelPhysical}, {"LabelBIOSName", &TSysForm::LabelBIOSName},
    {"LabelBIOSDate", &TSysForm::LabelBIOSDate},
    {"LabelBIOSCopyright", &TSysForm::LabelBIOSCopyright},
    {"LabelBIOSInfo", &TSysForm::LabelBIOSInfo}, {"LabelDescription", &TSysForm::LabelDescription},
    {"LabelProducer", &TSysForm::LabelProducer}, {"LabelSpeed", &TSysForm::LabelSpeed},
    {"LabelCPUs", &TSysForm::LabelCPUs}, {"LabelType", &TSysForm::LabelType},
    {"LabelStepping", &TSysForm::LabelStepping}, {"LabelResolution", &TSysForm::LabelResolution},
    {"LabelColor", &TSysForm::LabelColor}, {"LabelOS", &TSysForm::LabelOS},
    {"LabelOSCategory", &TSysForm::LabelOSCategory}, {"LabelVersion", &TSysForm::LabelVersion},
    {"LabelTitle", &TSysForm::LabelTitle}, {"LabelSerial", &TSysForm::LabelSerial},
    {"LabelLogin", &TSysForm::LabelLogin}, {"LabelName", &TSysForm::LabelName},
    {"LabelCompany", &TSysForm::LabelCompany}, {"LabelTime", &TSysForm::LabelTime},
    {"LabelBootTime", &TSysForm::LabelBootTime}, {"LabelBootDate", &TSysForm::LabelBootDate},
    {"LabelTimeZone", &TSysForm::LabelTimeZone}, {"LabelWindows", &TSysForm::LabelWindows},
    {"LabelSystem", &TSysForm::LabelSystem}, {"LabelTemp", &TSysForm::LabelTemp},
    {"LabelX", &TSysForm::LabelX}, {"CSD", &TSysForm::CSD},
    {"LabelKeyboard", &TSysForm::LabelKeyboard}, {"LabelMouse", &TSysForm::LabelMouse},
    {"LabelWaveIn", &TSysForm::LabelWaveIn}, {"LabelWaveOut", &TSysForm::LabelWaveOut},
    {"LabelMidiIn", &TSysForm::LabelMidiIn}, {"LabelMidiOut", &TSysForm::LabelMidiOut},
    {"LabelMix", &TSysForm::LabelMix},
};

constexpr Binding<TMemo> kMemoBindings[] = {
    {"MemoDrives", &TSysForm::MemoDrives},   {"MemoAdapter", &TSysForm::MemoAdapter},
    {"MemoMonitor", &TSysForm::MemoMonitor}, {"MemoPrinter", &TSysForm::MemoPrinter},
    {"MemoPort", &TSysForm::MemoPort},       {"MemoMedia", &TSysForm::MemoMedia},
};

constexpr Binding<TCheckBox> kCheckBoxBindings[] = {
    {"CheckBoxFPU", &TSysForm::CheckBoxFPU},
    {"CheckBoxRDTSC", &TSysForm::CheckBoxRDTSC},
    {"CheckBoxMMX", &TSysForm::CheckBoxMMX},
    {"CheckBoxExtendedMMX", &TSysForm::CheckBoxExtendedMMX},
    {"CheckBox3DNow", &TSysForm::CheckBox3DNow},
    {"CheckBoxExtended3DNow", &TSysForm::CheckBoxExtended3DNow},
    {"CheckBoxSSE", &TSysForm::CheckBoxSSE},
    {"CheckBoxSSE2", &TSysForm::CheckBoxSSE2},
    {"CheckBoxAPIC", &TSysForm::CheckBoxAPIC},
    {"CheckBoxNUM", &TSysForm::CheckBoxNUM},
    {"CheckBoxCAPS", &TSysForm::CheckBoxCAPS},
    {"CheckBoxSCROLL", &TSysForm::CheckBoxSCROLL},
    {"CheckBoxINS", &TSysForm::CheckBoxINS},
};

// A name that finds a component of another kind leaves the member null, because the dynamic_cast
// fails.
template <class Control, size_t N>
void BindAll(TSysForm* form, const Binding<Control> (&bindings)[N]) {
  for (const Binding<Control>& binding : bindings) {
    form->*binding.member = dynamic_cast<Control*>(form->FindComponent(binding.name));
  }
}

}  // namespace

// A linear search of the label table. It throws logic_error when the name is not listed or its
// member was left null.
TLabel* TSysForm::BoundLabel(const std::string& field) const {
  for (const Binding<TLabel>& binding : kLabelBindings)
    if (field == binding.name && this->*binding.member) return this->*binding.member;
  throw std::logic_error("no label named " + field + " on the report page");
}

// Looks up, by name, the components that CreateReportPage placed, so it runs after it.
void TSysForm::BindFields() {
  BindAll(this, kLabelBindings);
  BindAll(this, kMemoBindings);
  BindAll(this, kCheckBoxBindings);
  // A click on any feature box resyncs the whole group; the four lock-key boxes below do the same
  // for theirs.
  for (TCheckBox* box : FeatureBoxes()) box->OnClick = [this](TObject*) { SyncFeatureBoxes(); };
  for (TCheckBox* box : {CheckBoxNUM, CheckBoxCAPS, CheckBoxSCROLL, CheckBoxINS}) {
    box->OnClick = [this](TObject*) { SyncLockKeyBoxes(); };
  }
}

// The nine processor feature boxes in table order; the lock-key boxes are not among them.
std::vector<TCheckBox*> TSysForm::FeatureBoxes() const {
  return {CheckBoxFPU, CheckBoxRDTSC, CheckBoxMMX,  CheckBoxExtendedMMX, CheckBox3DNow,
          CheckBoxExtended3DNow, CheckBoxSSE, CheckBoxSSE2, CheckBoxAPIC};
}

}  // namespace corvane
