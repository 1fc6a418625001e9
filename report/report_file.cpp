#include "report/report_file.h"

#include <cctype>

#include <nlohmann/json.hpp>

#include "report/csv_report.h"
#include "report/glpi_inventory.h"
#include "report/text_report.h"

namespace corvane {
namespace {

// The file name's extension, lowered: "csv" for "C:\Reports\PC7.CSV"; empty
// when the name has none.
std::string Extension(const std::string& path) {
  const size_t nameStart = path.find_last_of("\\/:");
  const size_t dot = path.rfind('.');
  if (dot == std::string::npos || (nameStart != std::string::npos && dot < nameStart)) return "";
  std::string extension = path.substr(dot + 1);
  for (char& c : extension) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return extension;
}

}  // namespace

std::string FormatReportFile(const Report& report, const std::string& path,
                             const AnsiToUnicode& toUnicode) {
  const std::string extension = Extension(path);
  if (extension == "csv") return FormatCsvReport(report);
  if (extension == "json") return AsciiJsonText(GlpiInventory(report), toUnicode);
  return FormatTextReport(report);
}

}  // namespace corvane
