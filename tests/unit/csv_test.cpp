/*
 * Checks both directions of the CSV code. CsvCell quotes one cell, SpreadsheetSafe guards
 * formulas, AppendCsvRecord joins cells into CRLF-ended records, and ParseCsv and CsvReader read
 * text back into records. The final case writes records and then reads them, so writer and reader
 * must agree on quoting.
 */
#include "report/csv.h"

#include <gtest/gtest.h>

#include "report/csv_reader.h"

namespace corvane {
namespace {

// One input value and the exact text expected for it; both the quoting table and the formula-guard
// table use it.
struct CellCase {
  const char* value;
  const char* cell;
};

TEST(CsvCell, QuotesCommasQuotesAndLineBreaksAndKeepsBlanks) {
  // Only a comma, a double quote, CR or LF makes a cell quoted. Blanks, tabs and semicolons stay
  // bare, and each inner quote is doubled, so a lone quote becomes four characters.
  const CellCase kCases[] = {
      {"", ""},
      {"Windows 2000", "Windows 2000"},
      {"  two leading blanks", "  two leading blanks"},
      {"trailing blank ", "trailing blank "},
      {"Copyright (C) 1984-98, Award Software, Inc.",
       "\"Copyright (C) 1984-98, Award Software, Inc.\""},
      {" C: [HARD DISC]  \"SYSTEM\"   NTFS", "\" C: [HARD DISC]  \"\"SYSTEM\"\"   NTFS\""},
      {"\"", "\"\"\"\""},
      {"first\r\nsecond", "\"first\r\nsecond\""},
      {"line feed\nalone", "\"line feed\nalone\""},
      {"return\ralone", "\"return\ralone\""},
      {"tab\tinside", "tab\tinside"},
      {"semicolon; kept", "semicolon; kept"},
  };
  for (const CellCase& c : kCases) {
    SCOPED_TRACE(c.value);
    EXPECT_EQ(c.cell, CsvCell(c.value));
  }
}

TEST(SpreadsheetSafe, PutsAnApostropheBeforeWhatWouldRunAsAFormula) {
  // A leading =, +, -, @, tab or CR gets an apostrophe. The exceptions are the lone "-" and values
  // that read as plain numbers, such as "-12" or "-.5"; "-1.2.3" and "-1e5" are still guarded.
  const CellCase kCases[] = {
      {"=HYPERLINK(\"http://x\",\"y\")", "'=HYPERLINK(\"http://x\",\"y\")"},
      {"+cmd|' /C calc'!A0", "'+cmd|' /C calc'!A0"},
      {"-2+3", "'-2+3"},
      {"@SUM(A1:A9)", "'@SUM(A1:A9)"},
      {"\t=1", "'\t=1"},
      {"\r=1", "'\r=1"},
      {"+", "'+"},
      {"--", "'--"},
      {"-1.2.3", "'-1.2.3"},
      {"-1e5", "'-1e5"},
      // Left as they are: the placeholder, plain numbers, and what no spreadsheet runs.
      {"-", "-"},
      {"-12", "-12"},
      {"+0.5", "+0.5"},
      {"-.5", "-.5"},
      {"3.", "3."},
      {"", ""},
      {"a=b", "a=b"},
      {" =1", " =1"},
      {"'=1", "'=1"},
      {"UnAvailable?!", "UnAvailable?!"},
  };
  for (const CellCase& c : kCases) {
    SCOPED_TRACE(c.value);
    EXPECT_EQ(c.cell, SpreadsheetSafe(c.value));
    // Guarding its own output must change nothing: "'=1" already starts with an apostrophe and
    // stays as it is.
    EXPECT_EQ(c.cell, SpreadsheetSafe(SpreadsheetSafe(c.value))) << "made safe twice";
  }
}

TEST(AppendCsvRecord, SeparatesSafeCellsWithCommasAndEndsInCrLf) {
  std::string text = "before\r\n";
  AppendCsvRecord(text, {"a", "", "=1,2", "-", " b"});
  // The record is appended after the existing text. "=1,2" first becomes "'=1,2" and is then
  // quoted for its comma.
  EXPECT_EQ("before\r\na,,\"'=1,2\",-, b\r\n", text);
}

struct ReadCase {
  const char* text;
  std::vector<CsvRecord> records;
};

TEST(ParseCsv, ReadsRecordsOfQuotedAndPlainCells) {
  // A record may end in CRLF, LF, or a CR at the end of the text, and the last one needs no
  // terminator. "\r\n" alone is one record with one empty cell, while "a\rb" keeps its CR inside
  // the cell.
  const ReadCase kCases[] = {
      {"", {}},
      {"a,b\r\nc,d\r\n", {{"a", "b"}, {"c", "d"}}},
      {"a,b\nc,d", {{"a", "b"}, {"c", "d"}}},
      {"a,b\r", {{"a", "b"}}},
      {"a,\r\n,\r\n", {{"a", ""}, {"", ""}}},
      {"\r\n", {{""}}},
      {"  a , b \r\n", {{"  a ", " b "}}},
      {"\"a,\"\"b\"\"\r\nc\",d\r\n", {{"a,\"b\"\r\nc", "d"}}},
      {"\"\",\"\"\"\"", {{"", "\""}}},
      {"a\rb,c", {{"a\rb", "c"}}},
      {"'=1,x", {{"'=1", "x"}}},
  };
  for (const ReadCase& c : kCases) {
    SCOPED_TRACE(testing::PrintToString(std::string(c.text)));
    const std::optional<std::vector<CsvRecord>> records = ParseCsv(c.text);
    ASSERT_TRUE(records.has_value());
    EXPECT_EQ(c.records, *records);
  }
}

// These are refused: a quote inside a plain cell, anything after a closing quote (even a blank),
// and a quoted cell still open at the end.
TEST(ParseCsv, RefusesQuotesOutOfPlace) {
  for (const char* text : {"a\"b,c\r\n", "\"a\"b,c\r\n", "\"a\" ,c\r\n", "a,\"open\r\n",
                           "a,b\r\n\"still open"}) {
    SCOPED_TRACE(testing::PrintToString(std::string(text)));
    EXPECT_FALSE(ParseCsv(text).has_value());
  }
}

TEST(CsvReader, ReadsNothingAfterAMalformedRecord) {
  const std::string text = "a,b\r\nc\"d\r\ne,f\r\n";
  CsvReader reader(text);
  CsvRecord record;
  EXPECT_EQ(CsvReader::Result::Record, reader.Next(record));
  EXPECT_EQ((CsvRecord{"a", "b"}), record);
  // Once malformed, the reader clears the record it was filling and never resumes at the following
  // "e,f".
  EXPECT_EQ(CsvReader::Result::Malformed, reader.Next(record));
  EXPECT_TRUE(record.empty());
  EXPECT_EQ(CsvReader::Result::Malformed, reader.Next(record));
}

TEST(ParseCsv, ReadsBackWhatWasWritten) {
  const std::vector<CsvRecord> written = {
      {"plain", "", " leading", "trailing ", "a,b", "\"quoted\"", "two\r\nlines", "lf\n",
       "cr\r", ",", "\"", "=formula", "-", "-3.5", "; ; "},
      {"", ""},
      {""},
      {"last"},
  };
  std::string text;
  for (const CsvRecord& record : written) AppendCsvRecord(text, record);
  std::vector<CsvRecord> expected = written;
  // ParseCsv does not undo the guard AppendCsvRecord applied, so the expected cells are the
  // guarded ones.
  for (CsvRecord& record : expected)
    for (std::string& cell : record) cell = SpreadsheetSafe(cell);
  const std::optional<std::vector<CsvRecord>> read = ParseCsv(text);
  ASSERT_TRUE(read.has_value()) << text;
  EXPECT_EQ(expected, *read);
}

}  // namespace
}  // namespace corvane
