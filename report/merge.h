#pragma once
// The report tables of many machines made into one table, a row per machine
// under one header: what "/merge" writes.

#include <cstdint>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "report/csv.h"
#include "report/csv_reader.h"

namespace corvane {

// Why a file was left out of the table.
enum class SkipReason : uint8_t {
  Unreadable,     // the system could not read it
  TooLarge,       // larger than any report table
  Empty,          // nothing in it, or only line ends
  Malformed,      // not comma-separated values
  AnotherHeader,  // not the header of a report table
  NoRow,          // a report table's header without its row
  SeveralRows,    // more rows than a report table has
  RowNotHeader,   // a row of another length than the header
};

// "it is empty", ... as the error output names the reason after the file.
const char* SkipReasonText(SkipReason reason);

// A report table is a few kilobytes; a file this large is no report and is not read.
inline constexpr uint64_t kLargestReportTable = 16u * 1024 * 1024;

// Whether a file name ends in ".csv", in any case. The system's search for
// "*.csv" also finds longer extensions through their short names ("a.csvx"
// as "A~1.CSV").
bool HasCsvExtension(const std::string& fileName);

// Gathers report tables one at a time. It keeps one row per table, already
// written as CSV cells, with what the rows are sorted by; never a table's
// text, apart from the records of the one being read. Tables of a later version, with more columns, are merged by column
// name: the table's header is this program's columns, then the columns it
// met that it does not have, in the order it met them.
class TableMerge {
 public:
  TableMerge();

  // Takes the row of a report table's text, or says why it does not.
  std::optional<SkipReason> Add(const std::string& fileName, const std::string& text);

  size_t RowCount() const { return rows_.size(); }

  // The table, each record ending in CR LF: the header, then every row
  // sorted by computer name (in any case), then by the time of its run, then
  // by file name. A row lacking a column has an empty cell there. Leaves no
  // row behind.
  std::string TakeTable();

 private:
  struct Row {
    std::string computer;
    std::string collected;
    std::string fileName;
    std::string cells;   // the row's cells, as CSV, for the table's first `columns` columns
    size_t columns = 0;
  };

  // For each of the table's columns, the column of a header that goes under it.
  static constexpr size_t kNoColumn = static_cast<size_t>(-1);
  using Sources = std::vector<size_t>;

  // The table's column for each of the header's columns; names the table
  // does not have yet go to `added`, numbered after the table's columns.
  // Nothing when the header is not a report table's.
  std::optional<std::vector<size_t>> PlaceColumns(const CsvRecord& header,
                                                  CsvRecord& added) const;
  void AddColumns(CsvRecord added);
  Sources SourcesOf(const std::vector<size_t>& places) const;
  // Reads the one row (into cells_) under a header of `columns` columns.
  std::optional<SkipReason> ReadRow(CsvReader& reader, size_t columns);
  Row RowOf(const std::string& fileName, const Sources& sources) const;

  CsvRecord columns_;
  std::unordered_map<std::string, size_t> columnIndex_;
  std::vector<Row> rows_;
  // The records of the table being read, whose room is kept from table to table.
  CsvRecord header_;
  CsvRecord cells_;
  // The last header taken, as its record's text with the line end, its
  // number of columns and its sources: the tables of a folder mostly share
  // one, and a table that begins with the same text is not read for it again.
  std::string lastHeaderText_;
  size_t lastHeaderColumns_ = 0;
  Sources lastSources_;
};

}  // namespace corvane
