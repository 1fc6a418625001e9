#pragma once
// The report file "/report FILE" writes: its format follows FILE's extension.

#include <string>

#include "report/ascii_json.h"
#include "report/report.h"

namespace corvane {

// The report in the format FILE's extension names, in any case: ".json"
// GLPI's inventory as ASCII JSON (the report's ANSI texts turned into
// Unicode by toUnicode); plain text for every extension without a format of
// its own.
std::string FormatReportFile(const Report& report, const std::string& path,
                             const AnsiToUnicode& toUnicode);

}  // namespace corvane
