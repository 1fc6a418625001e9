/*
 * Checks the CSV form of a report: the fixed header of column names, the single data row, its
 * quoting, and how values a spreadsheet could treat as formulas are written. Each format test
 * parses its output back with ParseCsv, so it checks the cell a reader sees rather than the raw
 * text. CellOf finds a cell by header name, so those checks do not depend on column order.
 */
#include "report/csv_report.h"

#include <gtest/gtest.h>

#include <set>

#include "report/csv_reader.h"
#include "report/report_rows.h"
#include "sample_reports.h"

namespace corvane {
namespace {

// The names tables of every version are merged by: a caption changed by
// accident would split one column of a merged table into two.
TEST(CsvReportColumns, NamesEachRowAfterItsSectionAndCaption) {
  // The first three names stand alone. Every other name is the section, a colon and a blank, then
  // the row's caption.
  const CsvRecord kColumns = {
      "Computer",
      "Collected",
      "Corvane",
      "Personal Computer: Name",
      "Personal Computer: IP Address",
      "Personal Computer: Drives",
      "Personal Computer: Memory",
      "BIOS: Description",
      "BIOS: Date",
      "BIOS: Copyright",
      "BIOS: Extended Info",
      "Central Processing Unit: Description",
      "Central Processing Unit: Vendor",
      "Central Processing Unit: Speed",
      "Central Processing Unit: Count",
      "Central Processing Unit: Type",
      "Central Processing Unit: Stepping",
      "Central Processing Unit: Features",
      "Video: Resolution",
      "Video: Colors",
      "Video: Adapters",
      "Video: Monitors",
      "Operating System: Description",
      "Operating System: Platform",
      "Operating System: Version",
      "Operating System: Title",
      "Operating System: Serial",
      "Operating System: Login Name",
      "Operating System: Register Name",
      "Operating System: Company",
      "Operating System: Active Time",
      "Operating System: Boot Time",
      "Operating System: Boot Date",
      "Operating System: Time Zone",
      "Operating System: Windows Path",
      "Operating System: System Path",
      "Operating System: Temp Path",
      "Operating System: DirectX",
      "Operating System: CSD",
      "Operating System: Lock Keys",
      "Devices: Keyboard",
      "Devices: Mouse",
      "Devices: Printers",
      "Devices: Ports",
      "Devices: Wave In",
      "Devices: Wave Out",
      "Devices: Midi In",
      "Devices: Midi Out",
      "Devices: Mixer",
      "Devices: Media",
  };
  EXPECT_EQ(kColumns, CsvReportColumns());
  // The set catches a repeated name; CellOf takes the first header match, so a repeat would hide
  // the later column.
  const std::set<std::string> unique(kColumns.begin(), kColumns.end());
  EXPECT_EQ(kColumns.size(), unique.size()) << "every name unique";
}

// The same columns whatever a machine reports and on whichever family it runs.
TEST(FormatCsvReport, WritesTheSameHeaderAndOneRowForEveryMachine) {
  // A default Report with nothing filled in must still give the full header and a row of the same
  // width.
  const Report kReports[] = {SampleNtReport(), SampleWin98Report(), Report()};
  for (const Report& report : kReports) {
    SCOPED_TRACE(report.Text(Field::Computer));
    const std::optional<std::vector<CsvRecord>> records = ParseCsv(FormatCsvReport(report));
    ASSERT_TRUE(records.has_value());
    ASSERT_EQ(2u, records->size());
    EXPECT_EQ(CsvReportColumns(), (*records)[0]);
    EXPECT_EQ(CsvReportColumns().size(), (*records)[1].size());
    // Matching CsvReportCells shows that quoting and escaping survive a round trip through
    // ParseCsv.
    EXPECT_EQ(CsvReportCells(report), (*records)[1]) << "read back as written";
  }
}

TEST(FormatCsvReport, WritesEveryCellOfAWholeMachine) {
  std::string header;
  // The header is built with the same AppendCsvRecord. Each record ends in CR LF, cells holding a
  // comma or double quote are wrapped in quotes with inner quotes doubled, and list fields are
  // joined with "; ".
  AppendCsvRecord(header, CsvReportColumns());
  EXPECT_EQ(header +
                "LAB-PC7,2026-12-13 09:05:03,0.99,LAB-PC7,192.168.10.7,"
                "\" A: [DISC DRIVE];  C: [HARD DISC]  \"\"SYSTEM\"\"   NTFS\",255 Mb [98 Mb free],"
                "AT/AT COMPATIBLE,01/13/99,Award Medallion BIOS v6.0,-,"
                "Intel Pentium III (Katmai),GenuineIntel,551.27 Mhz,1,Primary,3,"
                "FPU RDTSC MMX iSSE APIC,"
                "1024 x 768 pixels,True Color (24 bit),Matrox Millennium G400,Plug and Play Monitor,"
                "Windows 2000,Windows NT,5.0,Microsoft Windows 2000,51873-OEM-0012345-67890,"
                "operator,Lab Operator,Acme Instruments,\"2 Hours, 1 Minute, 7 Seconds.\","
                "07:03:56,\"Sun, 13 December 2026\",W. Europe Standard Time,C:\\WINNT,"
                "C:\\WINNT\\system32,C:\\TEMP\\,4.7,Service Pack 4,NUM,"
                "Standard 101/102-Key or Microsoft Natural PS/2 Keyboard,PS/2 Compatible Mouse,"
                "HP LaserJet 4 on LPT1:,Communications Port (COM1); Printer Port (LPT1),"
                "SB Live! Wave In v5.0,SB Live! Wave Out v5.0,UnAvailable?!,"
                "SB Live! MIDI Synth v5.0,SB Live! Mixer v5.0,"
                "Creative SB Live!; Game Port for Creative\r\n",
            FormatCsvReport(SampleNtReport()));
}

// The cell of `column` in the row of the report's table, as a spreadsheet reads it.
std::string CellOf(const Report& report, const std::string& column) {
  // A parse failure, or any record count other than two, gives "(no table)", and a missing header
  // gives "(no column)". Neither matches an expected cell, so a failure shows a readable value.
  const std::optional<std::vector<CsvRecord>> records = ParseCsv(FormatCsvReport(report));
  if (!records || records->size() != 2) return "(no table)";
  const CsvRecord& header = (*records)[0];
  for (size_t i = 0; i < header.size(); ++i)
    if (header[i] == column) return (*records)[1][i];
  return "(no column)";
}

// Values come from a registry that the machine's users can write.
TEST(FormatCsvReport, KeepsEachValueInItsCellAndNoneRunsAsAFormula) {
  // These changes mix formula-like text, commas, quotes, CR LF and leading signs into one report,
  // then each cell is read back by column name.
  Report report = SampleWin98Report();
  report.SetText(Field::Company, "=HYPERLINK(\"http://evil\",\"Acme\")");
  report.SetText(Field::RegisteredName, "@SUM(1+1)*cmd|' /C calc'!A0");
  report.SetText(Field::OSTitle, "two\r\nlines, and \"quotes\"");
  report.SetLines(Field::Adapters, {"-first", "second, with a comma", "  third"});
  report.SetLines(Field::Media, {"one line\r\nbroken"});
  report.SetText(Field::ProcessorStepping, "-1");
  report.SetBoxCaption(Field::FeatureMMX, "MMX, \"tuned\"");
  // A value starting with = or @ is expected with a leading apostrophe, and so is the adapters
  // list whose first line starts with -. "-1" and a lone "-" stay unchanged. CR LF, commas and
  // quotes inside a value come back as written, and the caption set with SetBoxCaption appears in
  // the features list.
  const struct {
    const char* column;
    const char* cell;
  } kCases[] = {
      {"Operating System: Company", "'=HYPERLINK(\"http://evil\",\"Acme\")"},
      {"Operating System: Register Name", "'@SUM(1+1)*cmd|' /C calc'!A0"},
      {"Operating System: Title", "two\r\nlines, and \"quotes\""},
      {"Video: Adapters", "'-first; second, with a comma;   third"},
      {"Devices: Media", "one line\r\nbroken"},
      {"Devices: Printers", ""},
      {"Central Processing Unit: Stepping", "-1"},
      {"Central Processing Unit: Features", "FPU RDTSC MMX, \"tuned\" 3DNow!"},
      {"Operating System: Lock Keys", "-"},
      {"Operating System: CSD", ""},
      {"Computer", "STORE"},
      {"Collected", "2026-12-13 14:30:00"},
      {"Corvane", kProgramVersion},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.column);
    EXPECT_EQ(c.cell, CellOf(report, c.column));
  }
}

}  // namespace
}  // namespace corvane
