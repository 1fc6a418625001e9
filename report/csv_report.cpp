/*
 * Turns a report into a two-record table. The header comes from the row table, and the single data
 * row joins each list into one cell.
 */
#include "report/csv_report.h"

#include "report/report_rows.h"

namespace corvane {
namespace {

constexpr char kListSeparator[] = "; ";

std::string ColumnName(const ReportRow& row) {
  std::string caption = row.caption;
  // Only a trailing colon is removed; a caption without one is used as it stands.
  if (!caption.empty() && caption.back() == ':') caption.pop_back();
  return SectionCaption(row.section) + std::string(kColumnNameSeparator) + caption;
}

// An empty list gives an empty cell, and a single line gives that line.
std::string JoinedLines(const std::vector<std::string>& lines) {
  std::string cell;
  for (size_t i = 0; i < lines.size(); ++i) {
    if (i > 0) cell += kListSeparator;
    cell += lines[i];
  }
  return cell;
}

}  // namespace

CsvRecord CsvReportColumns() {
  CsvRecord columns(kLeadingColumns.begin(), kLeadingColumns.end());
  // Which rows there are does not depend on what they hold.
  for (const ReportRow& row : ReportRows(Report())) columns.push_back(ColumnName(row));
  return columns;
}

CsvRecord CsvReportCells(const Report& report) {
  // These three cells follow kLeadingColumns in order, so the row lines up with the header.
  CsvRecord cells = {report.Text(Field::Computer), FormatReportTime(report.collected),
                     kProgramVersion};
  for (const ReportRow& row : ReportRows(report)) cells.push_back(JoinedLines(row.lines));
  return cells;
}

std::string FormatCsvReport(const Report& report) {
  std::string text;
  AppendCsvRecord(text, CsvReportColumns());
  AppendCsvRecord(text, CsvReportCells(report));
  return text;
}

}  // namespace corvane
