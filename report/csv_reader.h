#pragma once
// Reading comma-separated values (RFC 4180), as the report files and the
// tables of other programs hold them.

#include <optional>
#include <string>
#include <vector>

#include "report/csv.h"

namespace corvane {

// The records of a text, one at a time. A record ends in CR LF, in LF alone
// or at the end of the text; a cell is quoted or plain, and a plain cell keeps
// its blanks. A quote inside a plain cell, text after a closing quote or a
// quote left open makes the text malformed, and no record is read after it.
class CsvReader {
 public:
  enum class Result { Record, End, Malformed };

  // Reads from `start` on, a record's beginning. The text must outlive the reader.
  explicit CsvReader(const std::string& text, size_t start = 0)
      : text_(text), position_(start) {}

  // Reads the next record into `record` (Record), or says that none is left
  // (End). The strings `record` holds are reused, and keep their room.
  Result Next(CsvRecord& record);

  // Where the next record begins.
  size_t Position() const { return position_; }

 private:
  bool ReadQuotedCell(std::string& cell);
  bool ReadPlainCell(std::string& cell);
  // The length of the line end at `at`: 2 for CR LF, 1 for LF or for a CR
  // that ends the text, 0 for none.
  size_t LineEndLength(size_t at) const;
  bool AtRecordEnd() const;

  const std::string& text_;  // not owned
  size_t position_;
  bool malformed_ = false;
};

// Every record of a text, or nothing when the text is malformed.
std::optional<std::vector<CsvRecord>> ParseCsv(const std::string& text);

}  // namespace corvane
