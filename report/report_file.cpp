#include "report/report_file.h"

#include "report/text_report.h"

namespace corvane {

std::string FormatReportFile(const Report& report, const std::string& path) {
  (void)path;  // every file is plain text so far
  return FormatTextReport(report);
}

}  // namespace corvane
