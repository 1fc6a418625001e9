#pragma once
// Comma-separated values as spreadsheets read them (RFC 4180): records of
// cells separated by commas, each record ending in CR LF, a cell quoted when
// it holds a comma, a quote or a line break, its quotes doubled.

#include <array>
#include <string>
#include <vector>

namespace corvane {

using CsvRecord = std::vector<std::string>;

// The cell as a spreadsheet shows it and never runs it: a value that
// begins as a formula does (with "=", "+", "-" or "@", or with a tab or a
// carriage return, which a spreadsheet skips) gets a leading apostrophe,
// unless it is a plain number ("-12", "+0.5") or the placeholder "-".
// Values that never begin so are left as they are, so applying it twice
// changes nothing.
std::string SpreadsheetSafe(std::string value);

// The cell as it stands in a record: quoted when it holds a comma, a quote or
// a line break, with its quotes doubled; otherwise as it is, blanks and all.
std::string CsvCell(const std::string& value);

// Appends the value made spreadsheet-safe and written as a cell.
void AppendSafeCell(std::string& text, const std::string& value);

// Appends the cells, each made spreadsheet-safe and written as a cell,
// separated by commas, without the line end.
void AppendCsvCells(std::string& text, const CsvRecord& cells);

// Appends the record and its CR LF.
void AppendCsvRecord(std::string& text, const CsvRecord& cells);

inline constexpr char kCsvLineEnd[] = "\r\n";

// A comma, a quote or a line break: what a plain cell cannot hold. A table
// lookup: every character of every file "/merge" reads is asked.
inline constexpr std::array<bool, 256> kCsvSpecial = [] {
  std::array<bool, 256> special{};
  for (unsigned char c : {',', '"', '\r', '\n'}) special[c] = true;
  return special;
}();
inline bool IsCsvSpecial(char c) { return kCsvSpecial[static_cast<unsigned char>(c)]; }

}  // namespace corvane
