// The memory gauge of the report page.
#include "app/SysForm.h"

namespace corvane {

void TSysForm::PlaceGauge(TPanel*, const ReportRow&) {}

void TSysForm::SetGaugePercent(int) {}

}  // namespace corvane
