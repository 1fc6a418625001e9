#include "report/csv.h"

#include <cctype>
#include <string_view>

namespace corvane {
namespace {

constexpr std::string_view kFormulaStarts = "=+-@\t\r";
constexpr char kNeedsQuotes[] = ",\"\r\n";

bool IsDigit(char c) { return std::isdigit(static_cast<unsigned char>(c)) != 0; }

// A sign, digits and at most one decimal point among them: what a spreadsheet
// reads as a number, never as a formula.
bool IsPlainNumber(const std::string& value) {
  size_t i = (value[0] == '+' || value[0] == '-') ? 1 : 0;
  bool digits = false;
  bool point = false;
  for (; i < value.size(); ++i) {
    if (IsDigit(value[i])) {
      digits = true;
    } else if (value[i] == '.' && !point) {
      point = true;
    } else {
      return false;
    }
  }
  return digits;
}

}  // namespace

std::string SpreadsheetSafe(std::string value) {
  if (value.empty() || value == "-") return value;
  if (kFormulaStarts.find(value[0]) == std::string_view::npos) return value;
  if (IsPlainNumber(value)) return value;
  return "'" + value;
}

std::string CsvCell(const std::string& value) {
  if (value.find_first_of(kNeedsQuotes) == std::string::npos) return value;
  std::string cell = "\"";
  for (char c : value) {
    if (c == '"') cell += '"';
    cell += c;
  }
  cell += '"';
  return cell;
}

void AppendCsvCells(std::string& text, const CsvRecord& cells) {
  for (size_t i = 0; i < cells.size(); ++i) {
    if (i > 0) text += ',';
    text += CsvCell(SpreadsheetSafe(cells[i]));
  }
}

void AppendCsvRecord(std::string& text, const CsvRecord& cells) {
  AppendCsvCells(text, cells);
  text += kCsvLineEnd;
}

}  // namespace corvane
