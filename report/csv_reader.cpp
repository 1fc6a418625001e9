/*
 * Reads records by moving a position through text the reader does not own, one cell at a time.
 * Next picks the quoted or the plain reader by the cell's first character, steps over the comma or
 * line end that follows, and trims the reused record to the cells read. A malformed cell sets a
 * flag, so every later call reports Malformed.
 */
#include "report/csv_reader.h"

#include <utility>

namespace corvane {

size_t CsvReader::LineEndLength(size_t at) const {
  if (at >= text_.size()) return 0;
  if (text_[at] == '\n') return 1;
  // A CR followed by anything but LF is no line end, so a plain cell keeps it as text.
  if (text_[at] != '\r') return 0;
  if (at + 1 == text_.size()) return 1;
  return text_[at + 1] == '\n' ? 2 : 0;
}

bool CsvReader::AtRecordEnd() const {
  return position_ >= text_.size() || LineEndLength(position_) > 0;
}

bool CsvReader::ReadPlainCell(std::string& cell) {
  const char* const data = text_.data();
  const size_t size = text_.size();
  const size_t start = position_;
  size_t at = position_;
  for (;;) {
    while (at < size && !IsCsvSpecial(data[at])) ++at;
    if (at < size && data[at] == '"') return false;
    // The position is set before the check, because AtRecordEnd looks at position_.
    position_ = at;
    if (at == size || data[at] == ',' || AtRecordEnd()) break;
    ++at;  // a carriage return inside the cell
  }
  cell.assign(data + start, at - start);
  return true;
}

bool CsvReader::ReadQuotedCell(std::string& cell) {
  ++position_;  // the opening quote
  for (;;) {
    const size_t quote = text_.find('"', position_);
    if (quote == std::string::npos) return false;
    cell.append(text_, position_, quote - position_);
    position_ = quote + 1;
    // A quote right after the closing one is a doubled quote inside the cell, so "a""b" reads as
    // a"b.
    if (position_ >= text_.size() || text_[position_] != '"') break;
    cell += '"';  // a doubled quote
    ++position_;
  }
  // Anything else after the closing quote, as in "a"b, makes the text malformed.
  return AtRecordEnd() || text_[position_] == ',';
}

CsvReader::Result CsvReader::Next(CsvRecord& record) {
  // Text that ends in a line end yields no empty record after it, and empty text yields no record
  // at all.
  if (malformed_ || position_ >= text_.size()) {
    record.clear();
    return malformed_ ? Result::Malformed : Result::End;
  }
  // The record's cells are read into the strings it already holds, whose
  // room is kept from record to record.
  size_t count = 0;
  for (;;) {
    if (count == record.size()) record.emplace_back();
    std::string& cell = record[count++];
    cell.clear();
    const bool quoted = position_ < text_.size() && text_[position_] == '"';
    if (!(quoted ? ReadQuotedCell(cell) : ReadPlainCell(cell))) {
      malformed_ = true;
      record.clear();
      return Result::Malformed;
    }
    if (AtRecordEnd()) {
      position_ += LineEndLength(position_);
      // Cells left over from a longer earlier record are dropped: after a,b,c and then d, the
      // record holds only d.
      record.resize(count);
      return Result::Record;
    }
    ++position_;  // the comma
  }
}

std::optional<std::vector<CsvRecord>> ParseCsv(const std::string& text) {
  std::vector<CsvRecord> records;
  CsvReader reader(text);
  CsvRecord record;
  for (;;) {
    switch (reader.Next(record)) {
      case CsvReader::Result::Record: records.push_back(std::move(record)); break;
      case CsvReader::Result::End: return records;
      case CsvReader::Result::Malformed: return std::nullopt;
    }
  }
}

}  // namespace corvane
