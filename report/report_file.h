#pragma once
// The report file "/report FILE" writes: its format follows FILE's extension.

#include <string>

#include "report/report.h"

namespace corvane {

// The report in the format FILE's extension names, in any case: a table
// (FormatCsvReport) for ".csv", plain text for every other extension.
std::string FormatReportFile(const Report& report, const std::string& path);

}  // namespace corvane
