#pragma once
// The report as a table a spreadsheet opens: what "/report FILE.csv" writes,
// a header and one row, and what "/merge" gathers into one table.

#include <array>
#include <string>
#include <vector>

#include "report/csv.h"
#include "report/report.h"

namespace corvane {

// The columns every report table begins with: the computer's name, when the
// run was made and the version of the program that made it.
inline constexpr std::array<const char*, 3> kLeadingColumns = {"Computer", "Collected", "Corvane"};

// Between a field column's section and caption: "Operating System: Description".
inline constexpr char kColumnNameSeparator[] = ": ";

// The header: the leading columns, then one column per report row in page
// order, named after its section and its caption without the colon. The same
// on every Windows.
CsvRecord CsvReportColumns();

// The report's cells, column by column: a list's lines joined by "; ", a box
// group's checked boxes as the text report names them.
CsvRecord CsvReportCells(const Report& report);

// The header and the report's row, spreadsheet-safe, each record ending in CR LF.
std::string FormatCsvReport(const Report& report);

}  // namespace corvane
