// The memory gauge of the report page.
#include "app/SysForm.h"
#include "app/layout.h"
#include "components/LedGauge.h"

namespace corvane {

void TSysForm::PlaceGauge(TPanel* body, const ReportRow& row) {
  // Made with the form as owner inside body, named by the row's field and placed at the row's
  // rectangle; GaugePhysical keeps it for SetGaugePercent, which needs this to have run first.
  GaugePhysical = Place<TLedGauge>(this, body, row.field, row.left, row.top, row.width, row.height);
  GaugePhysical->SetNumberOfLed(255);
  GaugePhysical->SetSpaceBetweenLed(0);
  GaugePhysical->SetBarColor(clBlack);
  GaugePhysical->SetColor(kPageColor);
  GaugePhysical->SetDrawOnlyWhenPCTChange(true);
  TBitmap glyph;
  LoadBitmapResource(glyph, "LEDGLYPH");
  GaugePhysical->SetGlyph(glyph);
}

void TSysForm::SetGaugePercent(int percent) {
  GaugePhysical->SetPercent(static_cast<uint8_t>(percent));
}

}  // namespace corvane
