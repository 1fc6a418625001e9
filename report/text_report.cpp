/*
 * Writes the report as plain text in CR LF lines: a title, a bracketed heading whenever the
 * section changes, then each row as caption, tab and first line, with further lines indented by a
 * tab.
 */
#include "report/text_report.h"

#include "report/report_rows.h"

namespace corvane {
namespace {

constexpr const char kLineEnd[] = "\r\n";

void AppendLine(std::string& text, const std::string& line) {
  text += line;
  text += kLineEnd;
}

void AppendRow(std::string& text, const ReportRow& row) {
  // A row with no lines still writes its caption and a tab.
  const std::string first = row.lines.empty() ? std::string() : OneLine(row.lines.front());
  AppendLine(text, std::string(row.caption) + "\t" + first);
  for (size_t i = 1; i < row.lines.size(); ++i) AppendLine(text, "\t" + OneLine(row.lines[i]));
}

}  // namespace

std::string FormatTextReport(const Report& report) {
  std::string text;
  AppendLine(text, "Corvane report");
  // Forces a heading before the first row, whose section may equal current's default.
  bool first = true;
  Section current{};
  for (const ReportRow& row : ReportRows(report)) {
    if (first || row.section != current) {
      AppendLine(text, std::string("[") + SectionCaption(row.section) + "]");
      current = row.section;
      first = false;
    }
    AppendRow(text, row);
  }
  return text;
}

}  // namespace corvane
