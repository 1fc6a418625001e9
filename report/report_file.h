#pragma once
// The report file "/report FILE" writes: its format follows FILE's extension.

#include <string>

#include "report/ascii_json.h"
#include "report/report.h"

namespace corvane {

// The report in the format FILE's extension names, in any case: a table
// (FormatCsvReport) for ".csv", GLPI's inventory as ASCII JSON for ".json"
// (the report's ANSI texts turned into Unicode by toUnicode), plain text for
// every other extension.
std::string FormatReportFile(const Report& report, const std::string& path,
                             const AnsiToUnicode& toUnicode);

}  // namespace corvane
