#include "app/report_text.h"

namespace corvane {
namespace {

constexpr const char kLineEnd[] = "\r\n";

void AppendLine(std::string& text, const std::string& line) {
  text += line;
  text += kLineEnd;
}

// A value keeps to its row: a line break inside it (a registry text may hold
// one) would otherwise start what reads as a row of its own.
std::string OneLine(std::string value) {
  for (char& c : value) {
    if (c == '\r' || c == '\n') c = ' ';
  }
  return value;
}

std::string FirstLine(const std::vector<std::string>& lines) {
  return lines.empty() ? std::string() : OneLine(lines.front());
}

void AppendRow(std::string& text, const ReportRow& row, const ReportState& state) {
  switch (row.kind) {
    case FieldKind::Label:
      // A label without caption is drawn over another row and copied with it.
      if (!row.caption) return;
      AppendLine(text, std::string(row.caption) + "\t" + FirstLine(state.Lines(row.field)));
      return;
    case FieldKind::Gauge:
      AppendLine(text, std::string(row.caption) + "\t" + FirstLine(state.Lines(row.text)));
      return;
    case FieldKind::Memo: {
      const std::vector<std::string> lines = state.Lines(row.field);
      AppendLine(text, std::string(row.caption) + "\t" + FirstLine(lines));
      for (size_t i = 1; i < lines.size(); ++i) AppendLine(text, "\t" + OneLine(lines[i]));
      return;
    }
    case FieldKind::CheckBox:
      AppendLine(text, state.Caption(row.field) + "\t" + (state.Checked(row.field) ? "on" : "off"));
      return;
  }
}

}  // namespace

std::string FormatReport(const std::vector<ReportSection>& sections, const ReportState& state) {
  std::string text;
  AppendLine(text, "Corvane report");
  for (const ReportSection& section : sections) {
    AppendLine(text, std::string("[") + section.caption + "]");
    for (const ReportRow* row : RowsInReadingOrder(section)) AppendRow(text, *row, state);
  }
  return text;
}

}  // namespace corvane
