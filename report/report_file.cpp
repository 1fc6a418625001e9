/*
 * Picks the report's format by the path's extension, csv before json; any other extension, or
 * none, gives the plain text report, and toUnicode serves only the JSON form.
 */
#include "report/report_file.h"

#include <nlohmann/json.hpp>

#include "report/csv_report.h"
#include "report/file_extension.h"
#include "report/glpi_inventory.h"
#include "report/text_report.h"

namespace corvane {

std::string FormatReportFile(const Report& report, const std::string& path,
                             const AnsiToUnicode& toUnicode) {
  if (HasExtension(path, "csv")) return FormatCsvReport(report);
  if (HasExtension(path, "json")) return AsciiJsonText(GlpiInventory(report), toUnicode);
  return FormatTextReport(report);
}

}  // namespace corvane
