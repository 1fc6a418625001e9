#include "report/report_file.h"

#include <cctype>

#include <nlohmann/json.hpp>

#include "report/glpi_inventory.h"
#include "report/text_report.h"

namespace corvane {
namespace {

char Lower(char c) { return static_cast<char>(std::tolower(static_cast<unsigned char>(c))); }

// Whether the file's name ends in the extension (".json"), in any case.
bool HasExtension(const std::string& path, const std::string& extension) {
  if (path.size() < extension.size()) return false;
  const size_t start = path.size() - extension.size();
  for (size_t i = 0; i < extension.size(); ++i)
    if (Lower(path[start + i]) != Lower(extension[i])) return false;
  return true;
}

}  // namespace

std::string FormatReportFile(const Report& report, const std::string& path,
                             const AnsiToUnicode& toUnicode) {
  if (HasExtension(path, ".json")) return AsciiJsonText(GlpiInventory(report), toUnicode);
  return FormatTextReport(report);
}

}  // namespace corvane
