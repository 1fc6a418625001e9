#include "report/csv_reader.h"

#include <utility>

namespace corvane {

size_t CsvReader::LineEndLength(size_t at) const {
  if (at >= text_.size()) return 0;
  if (text_[at] == '\n') return 1;
  if (text_[at] != '\r') return 0;
  if (at + 1 == text_.size()) return 1;
  return text_[at + 1] == '\n' ? 2 : 0;
}

bool CsvReader::AtRecordEnd() const {
  return position_ >= text_.size() || LineEndLength(position_) > 0;
}

bool CsvReader::ReadPlainCell(std::string& cell) {
  const size_t start = position_;
  while (position_ < text_.size() && text_[position_] != ',' && !AtRecordEnd()) {
    if (text_[position_] == '"') return false;
    ++position_;
  }
  cell.assign(text_, start, position_ - start);
  return true;
}

bool CsvReader::ReadQuotedCell(std::string& cell) {
  ++position_;  // the opening quote
  for (;;) {
    if (position_ >= text_.size()) return false;
    const char c = text_[position_++];
    if (c != '"') {
      cell += c;
    } else if (position_ < text_.size() && text_[position_] == '"') {
      cell += '"';
      ++position_;
    } else {
      break;
    }
  }
  return AtRecordEnd() || text_[position_] == ',';
}

CsvReader::Result CsvReader::Next(CsvRecord& record) {
  record.clear();
  if (malformed_) return Result::Malformed;
  if (position_ >= text_.size()) return Result::End;
  for (;;) {
    std::string cell;
    const bool quoted = position_ < text_.size() && text_[position_] == '"';
    if (!(quoted ? ReadQuotedCell(cell) : ReadPlainCell(cell))) {
      malformed_ = true;
      record.clear();
      return Result::Malformed;
    }
    record.push_back(std::move(cell));
    if (AtRecordEnd()) {
      position_ += LineEndLength(position_);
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
