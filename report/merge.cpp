/*
 * Merges report tables one file at a time. Add rejects texts of only line ends, reads the header
 * (or skips it when the text begins with the previous file's header bytes), maps its names onto
 * the table's columns, then reads exactly one row and keeps it as a Row already encoded as CSV
 * cells. Names the table lacks are appended after its columns, so the table only grows and earlier
 * rows stay valid. The cached header text, column count and sources are replaced together, and
 * only after a file's row has been read. TakeTable sorts the rows and pads each with empty cells
 * to the table's final width.
 */
#include "report/merge.h"

#include <algorithm>
#include <cctype>
#include <utility>

#include "report/csv_reader.h"
#include "report/csv_report.h"
#include "report/file_extension.h"

namespace corvane {
namespace {

// Indexed by SkipReason's value, so the order must match the enum's; the assertion below checks
// only the count.
constexpr const char* kSkipReasonTexts[] = {
    "it could not be read",
    "it is too large for a report",
    "it is empty",
    "it is not comma-separated values",
    "its header is not a Corvane report's",
    "it holds a header but no row",
    "it holds more than one row",
    "its row and its header differ in length",
};
static_assert(sizeof kSkipReasonTexts / sizeof kSkipReasonTexts[0] ==
                  static_cast<size_t>(SkipReason::RowNotHeader) + 1,
              "a text for every reason");

// A later version may add fields, not a thousand of them: a header this wide
// is no report's, and would widen every row of the table.
constexpr size_t kMostColumns = 1000;

// A record of a single empty cell is taken for an empty line and skipped, so blank lines around
// the row neither count as a row nor end the file early.
bool IsBlankRecord(const CsvRecord& record) { return record.size() == 1 && record[0].empty(); }

// The next record that is not an empty line.
CsvReader::Result NextFilled(CsvReader& reader, CsvRecord& record) {
  // Malformed and End are returned as soon as they come; Record only for a record that is not
  // blank.
  CsvReader::Result result;
  do {
    result = reader.Next(record);
  } while (result == CsvReader::Result::Record && IsBlankRecord(record));
  return result;
}

// "Section: Caption", both parts present.
bool IsFieldColumnName(const std::string& name) {
  // The separator must have at least one character before it and after it; sizeof minus one is its
  // length without the terminator.
  const size_t separator = name.find(kColumnNameSeparator);
  const size_t separatorLength = sizeof kColumnNameSeparator - 1;
  return separator != std::string::npos && separator > 0 &&
         separator + separatorLength < name.size();
}

bool HasLeadingColumns(const CsvRecord& header) {
  // The header needs more columns than the leading ones, and these must match exactly, in order
  // and case.
  if (header.size() <= kLeadingColumns.size()) return false;
  for (size_t i = 0; i < kLeadingColumns.size(); ++i) {
    if (header[i] != kLeadingColumns[i]) return false;
  }
  return true;
}

int CompareIgnoringCase(const std::string& a, const std::string& b) {
  const size_t common = std::min(a.size(), b.size());
  for (size_t i = 0; i < common; ++i) {
    // The cast to unsigned char keeps bytes above 127 from reaching tolower as negative values.
    // When one name is a prefix of the other, the shorter sorts first: "PC" before "pc1".
    const int x = std::tolower(static_cast<unsigned char>(a[i]));
    const int y = std::tolower(static_cast<unsigned char>(b[i]));
    if (x != y) return x < y ? -1 : 1;
  }
  return a.size() == b.size() ? 0 : a.size() < b.size() ? -1 : 1;
}

}  // namespace

const char* SkipReasonText(SkipReason reason) {
  // No range check: the reason must be one of the enum's values.
  return kSkipReasonTexts[static_cast<size_t>(reason)];
}

bool HasCsvExtension(const std::string& fileName) { return HasExtension(fileName, "csv"); }

// The program's own columns come first, so they keep their positions whatever files are merged.
TableMerge::TableMerge() { AddColumns(CsvReportColumns()); }

void TableMerge::AddColumns(CsvRecord added) {
  for (std::string& name : added) {
    // emplace keeps an existing entry, so a name already indexed keeps its first position.
    columnIndex_.emplace(name, columns_.size());
    columns_.push_back(std::move(name));
  }
}

std::optional<std::vector<size_t>> TableMerge::PlaceColumns(const CsvRecord& header,
                                                            CsvRecord& added) const {
  if (!HasLeadingColumns(header) || header.size() > kMostColumns) return std::nullopt;
  std::vector<size_t> places;
  // taken catches a known name repeated in the header; addedIndex catches a new name repeated.
  std::vector<bool> taken(columns_.size(), false);
  std::unordered_map<std::string, size_t> addedIndex;
  for (size_t i = 0; i < header.size(); ++i) {
    const std::string& name = header[i];
    // The leading columns are exempt, having been compared already.
    if (i >= kLeadingColumns.size() && !IsFieldColumnName(name)) return std::nullopt;
    size_t place;
    const auto known = columnIndex_.find(name);
    if (known != columnIndex_.end()) {
      place = known->second;
      if (taken[place]) return std::nullopt;  // a name twice
      taken[place] = true;
    } else {
      // New names are numbered after the table and the new names met so far: with 40 columns, the
      // first new name gets 40, the third 42.
      place = columns_.size() + added.size();
      if (!addedIndex.emplace(name, place).second) return std::nullopt;
      added.push_back(name);
    }
    places.push_back(place);
  }
  return places;
}

TableMerge::Sources TableMerge::SourcesOf(const std::vector<size_t>& places) const {
  // Inverts places: with places {0, 1, 40} the sources have 41 entries, sources[40] = 2 and the
  // rest kNoColumn. It must run after AddColumns, or a place of a new column would be past the
  // end.
  Sources sources(columns_.size(), kNoColumn);
  for (size_t i = 0; i < places.size(); ++i) sources[places[i]] = i;
  return sources;
}

std::optional<SkipReason> TableMerge::ReadRow(CsvReader& reader, size_t columns) {
  switch (NextFilled(reader, cells_)) {
    case CsvReader::Result::Malformed: return SkipReason::Malformed;
    case CsvReader::Result::End: return SkipReason::NoRow;
    case CsvReader::Result::Record: break;
  }
  // Checked before looking for a second row, so a row of the wrong length reports RowNotHeader
  // even when more rows follow.
  if (cells_.size() != columns) return SkipReason::RowNotHeader;
  CsvRecord more;
  switch (NextFilled(reader, more)) {
    case CsvReader::Result::Malformed: return SkipReason::Malformed;
    case CsvReader::Result::Record: return SkipReason::SeveralRows;
    case CsvReader::Result::End: break;
  }
  return std::nullopt;
}

TableMerge::Row TableMerge::RowOf(const std::string& fileName, const Sources& sources) const {
  Row row;
  // Every header begins with the leading columns, as the table does.
  row.computer = cells_[0];
  row.collected = cells_[1];
  row.fileName = fileName;
  row.columns = sources.size();
  // One byte per comma plus the cells' lengths, then a sixteenth more: 800 bytes of cells under
  // 100 columns reserve 900 + 56.
  size_t room = sources.size();
  for (const std::string& cell : cells_) room += cell.size();
  row.cells.reserve(room + room / 16);  // and a little for quotes
  for (size_t column = 0; column < sources.size(); ++column) {
    if (column > 0) row.cells += ',';
    // A table column no header column feeds stays an empty cell between its commas.
    if (sources[column] != kNoColumn) AppendSafeCell(row.cells, cells_[sources[column]]);
  }
  return row;
}

std::optional<SkipReason> TableMerge::Add(const std::string& fileName, const std::string& text) {
  if (text.find_first_not_of("\r\n") == std::string::npos) return SkipReason::Empty;
  // Before the first accepted file the cached header is empty, so that file is always parsed. A
  // match must include the header's line end; the header is then neither read nor checked again.
  const bool known = !lastHeaderText_.empty() &&
                     text.compare(0, lastHeaderText_.size(), lastHeaderText_) == 0;
  CsvReader reader(text, known ? lastHeaderText_.size() : 0);
  CsvRecord added;
  std::optional<std::vector<size_t>> places;
  if (!known) {
    if (reader.Next(header_) == CsvReader::Result::Malformed) return SkipReason::Malformed;
    places = PlaceColumns(header_, added);
    if (!places) return SkipReason::AnotherHeader;
  }
  // Taken before ReadRow moves the reader, so the cached text ends at the header's line end.
  const size_t headerEnd = reader.Position();
  const size_t columns = known ? lastHeaderColumns_ : header_.size();
  // A failed row returns before anything is kept, so a file with a good header but no usable row
  // adds no columns and leaves the cache as it was.
  if (const std::optional<SkipReason> reason = ReadRow(reader, columns)) return reason;
  if (!known) {
    AddColumns(std::move(added));
    lastSources_ = SourcesOf(*places);
    lastHeaderText_.assign(text, 0, headerEnd);
    lastHeaderColumns_ = columns;
  }
  // For a known header, the sources of the earlier file that set the cache place the cells.
  rows_.push_back(RowOf(fileName, lastSources_));
  return std::nullopt;
}

std::string TableMerge::TakeTable() {
  std::sort(rows_.begin(), rows_.end(), [](const Row& a, const Row& b) {
    if (const int order = CompareIgnoringCase(a.computer, b.computer)) return order < 0;
    // The collected texts are compared as plain text; the file name settles rows that tie on both.
    if (a.collected != b.collected) return a.collected < b.collected;
    return a.fileName < b.fileName;
  });
  std::string table;
  AppendCsvRecord(table, columns_);
  size_t size = table.size();
  // One comma per column the row lacks, plus two for the line end: a row built at 42 columns in a
  // 45-column table gets 3 commas.
  for (const Row& row : rows_) size += row.cells.size() + (columns_.size() - row.columns) + 2;
  table.reserve(size);
  for (Row& row : rows_) {
    table += row.cells;
    table.append(columns_.size() - row.columns, ',');
    table += kCsvLineEnd;
    // Freeing each row's text as it is copied keeps the peak near one table's size; the columns
    // stay for a later table.
    std::string().swap(row.cells);  // the table now holds it
  }
  rows_.clear();
  return table;
}

}  // namespace corvane
