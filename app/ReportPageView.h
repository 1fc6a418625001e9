#pragma once
// The report page as a view of the report: built once inside the page's
// scrolling box from the page's layout table, it binds every report field to
// its control and writes a report into them.

#include <array>

#include "report/field.h"
#include "report/report.h"

namespace corvane {

class TCheckBox;
class TComponent;
class TControl;
class TLabel;
class TLedGauge;
class TMemo;
class TScrollBox;

class TReportPageView {
 public:
  // Makes the page's panels, captions, fields and separators inside page;
  // owner owns every control made. Every field starts at its placeholder.
  TReportPageView(TComponent* owner, TScrollBox* page);

  // Writes every field of the report into its control.
  void Apply(const Report& report);
  // Writes the given fields only.
  void Apply(const Report& report, std::initializer_list<Field> fields);
  // Writes the boxes of one group only.
  void ApplyBoxes(const Report& report, BoxGroup group);

  // The control bound to a field: a label, memo, gauge or check box by the
  // field's kind.
  TControl* Control(Field field) const { return controls_[Index(field)]; }
  TLabel* Label(Field field) const;
  TMemo* Memo(Field field) const;
  TCheckBox* Box(Field field) const;
  TLedGauge* Gauge() const;

 private:
  void ApplyField(const Report& report, Field field);

  std::array<TControl*, kFieldCount> controls_{};  // not owned: the owner's components
};

}  // namespace corvane
