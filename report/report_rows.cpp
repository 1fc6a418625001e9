/*
 * Turns the field table into caption and value rows in its order: Text and Lines fields give their
 * lines, each run of Box fields of one group gives one row of checked captions, and the gauge
 * gives none.
 */
#include "report/report_rows.h"

namespace corvane {

std::string OneLine(std::string value) {
  for (char& c : value) {
    // Each tab, CR and LF becomes one blank, keeping the length: "a\r\nb" becomes "a  b".
    if (c == '\t' || c == '\r' || c == '\n') c = ' ';
  }
  return value;
}

std::string CheckedBoxesText(const Report& report, BoxGroup group) {
  std::string text;
  for (const FieldInfo& info : FieldTable()) {
    if (info.group != group || !report.Checked(info.field)) continue;
    if (!text.empty()) text += ' ';
    text += OneLine(report.BoxCaption(info.field));
  }
  // An empty result becomes "-" even when boxes are checked whose captions are all empty.
  return text.empty() ? std::string("-") : text;
}

std::vector<ReportRow> ReportRows(const Report& report) {
  std::vector<ReportRow> rows;
  const auto& table = FieldTable();
  for (size_t i = 0; i < table.size(); ++i) {
    const FieldInfo& info = table[i];
    switch (info.kind) {
      case FieldKind::Text:
      case FieldKind::Lines:
        rows.push_back({info.section, info.caption, report.Lines(info.field)});
        break;
      case FieldKind::Box: {
        // A group's row comes where its first box stands.
        const bool firstOfGroup = i == 0 || table[i - 1].group != info.group;
        if (firstOfGroup) {
          rows.push_back(
              {info.section, BoxGroupCaption(info.group), {CheckedBoxesText(report, info.group)}});
        }
        break;
      }
      case FieldKind::Gauge: break;
    }
  }
  return rows;
}

}  // namespace corvane
