/*
 * Writes comma-separated cells and records. A cell is quoted only when it holds a comma, a quote
 * or a line break. A value a spreadsheet would run as a formula first gets an apostrophe. The
 * record writers apply both steps to every cell, while CsvCell only quotes.
 */
#include "report/csv.h"

#include <algorithm>
#include <cctype>
#include <string_view>

#include "report/field.h"

namespace corvane {
namespace {

constexpr std::string_view kFormulaStarts = "=+-@\t\r";

bool IsDigit(char c) { return std::isdigit(static_cast<unsigned char>(c)) != 0; }

// A sign, digits and at most one decimal point among them: what a spreadsheet
// reads as a number, never as a formula.
bool IsPlainNumber(const std::string& value) {
  // RunsAsFormula has already ruled out an empty value, so value[0] exists. A lone "+" or "-" has
  // no digits and so is no number.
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

bool RunsAsFormula(const std::string& value) {
  if (value.empty() || value == kFieldPlaceholder) return false;
  return kFormulaStarts.find(value[0]) != std::string_view::npos && !IsPlainNumber(value);
}

// Appends the value as a cell, after an apostrophe when asked for one.
void AppendCell(std::string& text, const std::string& value, bool apostrophe) {
  const bool quoted = std::any_of(value.begin(), value.end(), IsCsvSpecial);
  if (quoted) text += '"';
  // The apostrophe goes inside the quotes, so =A1,B1 is written as "'=A1,B1".
  if (apostrophe) text += '\'';
  if (!quoted) {
    text += value;
    return;
  }
  size_t from = 0;
  // Each quote is copied with the text before it and then written once more, so a"b becomes
  // "a""b".
  for (size_t quote; (quote = value.find('"', from)) != std::string::npos; from = quote + 1) {
    text.append(value, from, quote + 1 - from);
    text += '"';
  }
  text.append(value, from, std::string::npos);
  text += '"';
}

}  // namespace

std::string SpreadsheetSafe(std::string value) {
  return RunsAsFormula(value) ? "'" + value : value;
}

std::string CsvCell(const std::string& value) {
  std::string cell;
  AppendCell(cell, value, false);
  return cell;
}

void AppendSafeCell(std::string& text, const std::string& value) {
  AppendCell(text, value, RunsAsFormula(value));
}

void AppendCsvCells(std::string& text, const CsvRecord& cells) {
  for (size_t i = 0; i < cells.size(); ++i) {
    if (i > 0) text += ',';
    AppendSafeCell(text, cells[i]);
  }
}

void AppendCsvRecord(std::string& text, const CsvRecord& cells) {
  AppendCsvCells(text, cells);
  text += kCsvLineEnd;
}

}  // namespace corvane
