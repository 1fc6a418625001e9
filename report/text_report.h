#pragma once
// The report as plain text: what Ctrl+C copies, Ctrl+S saves and "/report"
// writes to a text file.

#include <string>

#include "report/report.h"

namespace corvane {

// "Corvane report", then per section "[caption]" and its rows: caption TAB
// value; a list's further lines as TAB line. A value's tabs and line breaks
// are blanks. Every line ends in CR LF.
std::string FormatTextReport(const Report& report);

}  // namespace corvane
