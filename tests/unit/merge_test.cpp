/*
 * Tests TableMerge, which takes report tables one file at a time through Add and builds one CSV
 * table from the accepted rows in TakeTable. Add returns nullopt on success, or a SkipReason
 * saying why a text is not a single-row report table. Tables whose columns are reordered, dropped
 * or added are merged by column name. TakeTable also empties the merge.
 */
#include "report/merge.h"

#include <gtest/gtest.h>

#include "report/csv_reader.h"
#include "report/csv_report.h"
#include "sample_reports.h"

namespace corvane {
namespace {

// Parses merged output back into records so tests compare cells, not bytes; a parse failure is
// reported and gives an empty table.
std::vector<CsvRecord> ReadTable(const std::string& text) {
  std::optional<std::vector<CsvRecord>> records = ParseCsv(text);
  EXPECT_TRUE(records.has_value()) << text;
  return records ? *records : std::vector<CsvRecord>{};
}

// Writes a header and rows as CSV text, for tables FormatCsvReport cannot produce.
std::string TableOf(const CsvRecord& header, const std::vector<CsvRecord>& rows) {
  std::string text;
  AppendCsvRecord(text, header);
  for (const CsvRecord& row : rows) AppendCsvRecord(text, row);
  return text;
}

// The NT sample with only its computer name and collection time changed.
Report ReportOf(const char* computer, ReportTime collected) {
  Report report = SampleNtReport();
  report.SetText(Field::Computer, computer);
  report.collected = collected;
  return report;
}

TEST(TableMerge, PutsEveryReportUnderOneHeaderSortedByComputer) {
  TableMerge merge;
  EXPECT_EQ(std::nullopt, merge.Add("STORE.csv", FormatCsvReport(SampleWin98Report())));
  EXPECT_EQ(std::nullopt, merge.Add("LAB-PC7.csv", FormatCsvReport(SampleNtReport())));
  EXPECT_EQ(2u, merge.RowCount());
  const std::vector<CsvRecord> expected = {CsvReportColumns(), CsvReportCells(SampleNtReport()),
                                           CsvReportCells(SampleWin98Report())};
  EXPECT_EQ(expected, ReadTable(merge.TakeTable()));
  // Taking the table resets the merge: no rows remain, and a second take yields just the header.
  EXPECT_EQ(0u, merge.RowCount());
  EXPECT_EQ(std::vector<CsvRecord>{CsvReportColumns()}, ReadTable(merge.TakeTable()))
      << "taken once";
}

TEST(TableMerge, SortsByComputerInAnyCaseThenByTimeThenByFileName) {
  const struct {
    const char* file;
    const char* computer;
    ReportTime collected;
  } kFiles[] = {
      {"e.csv", "lab-pc8", {2026, 12, 1, 8, 0, 0}},
      {"d.csv", "LAB-PC7", {2026, 12, 2, 8, 0, 0}},
      {"c.csv", "LAB-PC7", {2026, 11, 30, 23, 59, 59}},
      {"b.csv", "Lab-Pc7", {2026, 12, 2, 8, 0, 0}},
      {"a.csv", "ACCOUNTS", {2027, 1, 1, 0, 0, 0}},
  };
  TableMerge merge;
  for (const auto& file : kFiles) {
    EXPECT_EQ(std::nullopt,
              merge.Add(file.file, FormatCsvReport(ReportOf(file.computer, file.collected))));
  }
  std::vector<std::string> order;
  // The first two cells, computer and collection time, show the order: names compare without case,
  // then earlier times come first, then file names, so b.csv precedes d.csv.
  for (const CsvRecord& row : ReadTable(merge.TakeTable())) order.push_back(row[0] + " " + row[1]);
  const std::vector<std::string> expected = {
      "Computer Collected",
      "ACCOUNTS 2027-01-01 00:00:00",
      "LAB-PC7 2026-11-30 23:59:59",
      "Lab-Pc7 2026-12-02 08:00:00",  // b.csv before d.csv
      "LAB-PC7 2026-12-02 08:00:00",
      "lab-pc8 2026-12-01 08:00:00",
  };
  EXPECT_EQ(expected, order);
}

// A later version adds fields and may move or drop some; its tables and
// this version's merge into one table by column name.
TEST(TableMerge, MergesATableOfALaterVersionByColumnName) {
  // Builds a later version's table from the Win98 sample under another computer and version:
  // column 21 is dropped, columns 3 and 4 swap, and two new columns are added.
  CsvRecord header = CsvReportColumns();
  CsvRecord cells = CsvReportCells(SampleWin98Report());
  cells[0] = "NEWER";
  cells[2] = "1.20";
  // It drops "Video: Monitors", swaps the first two field columns and adds two.
  const size_t monitors = 21;
  ASSERT_EQ("Video: Monitors", header[monitors]);
  header.erase(header.begin() + monitors);
  cells.erase(cells.begin() + monitors);
  std::swap(header[3], header[4]);
  std::swap(cells[3], cells[4]);
  header.insert(header.begin() + 10, "BIOS: Serial Number");
  cells.insert(cells.begin() + 10, "X123, rev. \"B\"");
  header.push_back("Network: MAC Address");
  cells.push_back("00-A0-C9-14-C8-29");

  // This version's tables before and after the later one's.
  TableMerge merge;
  EXPECT_EQ(std::nullopt, merge.Add("LAB-PC7.csv", FormatCsvReport(SampleNtReport())));
  EXPECT_EQ(std::nullopt, merge.Add("NEWER.csv", TableOf(header, {cells})));
  EXPECT_EQ(std::nullopt, merge.Add("STORE.csv", FormatCsvReport(SampleWin98Report())));
  const std::vector<CsvRecord> table = ReadTable(merge.TakeTable());
  ASSERT_EQ(4u, table.size());

  // Known columns keep this version's order, and the later table's new columns follow in the order
  // it names them.
  CsvRecord expectedHeader = CsvReportColumns();
  expectedHeader.push_back("BIOS: Serial Number");
  expectedHeader.push_back("Network: MAC Address");
  EXPECT_EQ(expectedHeader, table[0]);

  for (const auto& [row, report] : {std::pair{1, SampleNtReport()}, {3, SampleWin98Report()}}) {
    CsvRecord older = CsvReportCells(report);
    // Rows of this version are padded with empty cells under the new columns.
    older.resize(expectedHeader.size());
    EXPECT_EQ(older, table[row]) << "empty under the columns of the later version";
  }

  // The later row comes back in this version's column order, empty under the column it dropped.
  CsvRecord newer = CsvReportCells(SampleWin98Report());
  newer[0] = "NEWER";
  newer[2] = "1.20";
  newer[monitors] = "";
  newer.push_back("X123, rev. \"B\"");
  newer.push_back("00-A0-C9-14-C8-29");
  EXPECT_EQ(newer, table[2]);
}

TEST(TableMerge, NoCellOfAnyTableRunsAsAFormula) {
  CsvRecord cells = CsvReportCells(SampleNtReport());
  // Column 29 holds the company. A hand-written cell starting with = must come out with a leading
  // apostrophe, and a company of +already made safe that went through FormatCsvReport must end
  // with exactly one.
  cells[29] = "=cmd|' /C calc'!A0";  // a table written by hand
  ASSERT_EQ("Operating System: Company", CsvReportColumns()[29]);
  Report report = SampleWin98Report();
  report.SetText(Field::Company, "+already made safe");
  std::string handWritten;
  AppendCsvRecord(handWritten, CsvReportColumns());
  handWritten += "LAB-PC7,2026-12-13 09:05:03,0.99";
  for (size_t i = 3; i < cells.size(); ++i) handWritten += "," + CsvCell(cells[i]);
  handWritten += "\r\n";

  TableMerge merge;
  EXPECT_EQ(std::nullopt, merge.Add("hand.csv", handWritten));
  EXPECT_EQ(std::nullopt, merge.Add("store.csv", FormatCsvReport(report)));
  const std::vector<CsvRecord> table = ReadTable(merge.TakeTable());
  ASSERT_EQ(3u, table.size());
  EXPECT_EQ("'=cmd|' /C calc'!A0", table[1][29]);
  EXPECT_EQ("'+already made safe", table[2][29]);
}

TEST(TableMerge, SkipsWhatIsNoReportTableAndSaysWhy) {
  std::string header;
  AppendCsvRecord(header, CsvReportColumns());
  std::string row;
  AppendCsvRecord(row, CsvReportCells(SampleNtReport()));
  CsvRecord twice = CsvReportColumns();
  twice.push_back(twice[5]);
  CsvRecord unnamed = CsvReportColumns();
  unnamed.push_back("Remarks");
  CsvRecord later = CsvReportColumns();
  later.push_back("Network: MAC Address");
  CsvRecord tooWide = CsvReportColumns();
  // Adds numbered field columns until there are 1001.
  for (int i = 0; tooWide.size() <= 1000; ++i) tooWide.push_back("More: Field " + std::to_string(i));
  // Cuts the row's last cell, leaving one cell fewer than the header.
  const std::string shortRow = row.substr(0, row.rfind(',')) + "\r\n";
  // Only line ends count as Empty. A header with foreign, repeated or non-field columns, over a
  // thousand columns or a blank line before it is AnotherHeader. Broken quoting is Malformed. A
  // header without a row is NoRow. A second row, even past a blank line, is SeveralRows, and a row
  // shorter than its header is RowNotHeader.
  const struct {
    const char* what;
    std::string text;
    SkipReason reason;
  } kCases[] = {
      {"nothing", "", SkipReason::Empty},
      {"line ends", "\r\n\r\n\n", SkipReason::Empty},
      {"another program's table", "Name,Value\r\nLAB-PC7,1\r\n", SkipReason::AnotherHeader},
      {"the leading columns alone", "Computer,Collected,Corvane\r\nA,B,C\r\n",
       SkipReason::AnotherHeader},
      {"a column named twice", TableOf(twice, {}) + row, SkipReason::AnotherHeader},
      {"a column not of a field", TableOf(unnamed, {}) + row, SkipReason::AnotherHeader},
      {"a thousand columns", TableOf(tooWide, {}) + row, SkipReason::AnotherHeader},
      {"the text report", "Corvane report\r\n[Personal Computer]\r\nName:\tLAB-PC7\r\n",
       SkipReason::AnotherHeader},
      {"a blank line first", "\r\n" + header + row, SkipReason::AnotherHeader},
      {"a quote left open", header + "\"LAB-PC7,", SkipReason::Malformed},
      {"a header of quotes out of place", "Comp\"uter\r\n", SkipReason::Malformed},
      {"the header alone", header, SkipReason::NoRow},
      {"a later header alone", TableOf(later, {}), SkipReason::NoRow},
      {"two rows", header + row + row, SkipReason::SeveralRows},
      {"a merged table", header + row + "\r\n" + row, SkipReason::SeveralRows},
      {"a cut row", header + shortRow, SkipReason::RowNotHeader},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.what);
    TableMerge merge;
    EXPECT_EQ(c.reason, merge.Add("x.csv", c.text));
    EXPECT_EQ(0u, merge.RowCount());
    // A skipped text adds nothing, yet TakeTable still writes this version's header.
    EXPECT_EQ(header, merge.TakeTable()) << "the table's header is this version's";
  }
}

TEST(TableMerge, TakesATableWithBlankLinesAfterItsRowOrWithoutItsLastLineEnd) {
  std::string table = FormatCsvReport(SampleNtReport());
  // Blank lines after the row and a missing final line end are both accepted, and the output
  // matches FormatCsvReport byte for byte.
  for (const std::string& text : {table + "\r\n\r\n", table.substr(0, table.size() - 2)}) {
    TableMerge merge;
    EXPECT_EQ(std::nullopt, merge.Add("x.csv", text));
    EXPECT_EQ(table, merge.TakeTable());
  }
}

TEST(HasCsvExtension, EndsInCsvInAnyCase) {
  // The name must end in ".csv", compared without case; the bare ".csv" counts, but a longer or
  // later extension does not.
  const struct {
    const char* name;
    bool csv;
  } kCases[] = {
      {"LAB-PC7.csv", true}, {"STORE.CSV", true}, {"a.Csv", true},   {".csv", true},
      {"a.csvx", false},     {"a.csv.txt", false}, {"csv", false},   {"a_csv", false},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(c.csv, HasCsvExtension(c.name));
  }
}

}  // namespace
}  // namespace corvane
