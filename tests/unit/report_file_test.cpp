/*
 * Checks that FormatReportFile picks text, CSV or JSON by the path's extension. Its output is
 * compared with each formatter called directly on one sample report. Only a final ".csv" or
 * ".json" on the last path part selects a format, in any letter case and with either slash. A
 * longer or later extension, a missing dot, or a dotted directory name gives the text report.
 */
#include "report/report_file.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "code_page_1252.h"
#include "report/csv_report.h"
#include "report/glpi_inventory.h"
#include "report/text_report.h"
#include "sample_reports.h"

namespace corvane {
namespace {

// The values index the formats array below, so their order must match it.
enum class Format { Text, Csv, Json };

TEST(FormatReportFile, ChoosesTheFormatByTheExtensionInAnyCase) {
  const Report report = SampleNtReport();
  const std::string formats[] = {
      FormatTextReport(report),
      FormatCsvReport(report),
      AsciiJsonText(GlpiInventory(report), Cp1252ToUnicode),
  };
  const struct {
    const char* path;
    Format format;
  } kCases[] = {
      {"pc.csv", Format::Csv},
      {"C:\\Reports\\PC7.CSV", Format::Csv},
      {"\\\\server\\inventory\\LAB-PC7.Csv", Format::Csv},
      {"C:/reports/pc.csv", Format::Csv},
      {"C:.csv", Format::Csv},
      {"pc.json", Format::Json},
      {"C:\\Reports\\PC7.JSON", Format::Json},
      {"\\\\server\\inventory\\LAB-PC7.Json", Format::Json},
      {".json", Format::Json},
      {"pc.txt", Format::Text},
      {"pc", Format::Text},
      {"pcjson", Format::Text},
      {"pc.csv.txt", Format::Text},
      {"pc.json.txt", Format::Text},
      {"pc.csvx", Format::Text},
      {"pc.jsonl", Format::Text},
      {"C:\\reports.csv\\pc", Format::Text},
      {"C:\\reports.json\\pc", Format::Text},
      {"C:\\reports.csv\\pc.txt", Format::Text},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.path);
    EXPECT_EQ(formats[static_cast<int>(c.format)],
              FormatReportFile(report, c.path, Cp1252ToUnicode));
  }
}

}  // namespace
}  // namespace corvane
