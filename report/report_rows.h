#pragma once
// The report as rows of caption and value, the way every text output lists
// it: each section's fields in page order, then one row per group of boxes
// naming the checked ones.

#include <string>
#include <vector>

#include "report/report.h"

namespace corvane {

struct ReportRow {
  Section section;
  const char* caption;             // "Name:", "Features:"
  std::vector<std::string> lines;  // a list's lines; one line for every other row
};

// Every row of the report, section by section. The gauge has no row of its
// own: the memory line says what it shows.
std::vector<ReportRow> ReportRows(const Report& report);

// The captions of a group's checked boxes in page order, separated by
// blanks; "-" when none is checked.
std::string CheckedBoxesText(const Report& report, BoxGroup group);

// The value with each tab and line break as a blank, so that it keeps to its
// row and its column.
std::string OneLine(std::string value);

}  // namespace corvane
