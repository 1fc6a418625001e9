/*
 * Builds the printer list's texts from enumerated printers. On the NT family there is one entry
 * per printer; otherwise there is one entry per port split from each printer's comma-separated
 * port text. Each entry carries its printer's name beside its text, so the default mark is matched
 * against that name and not against a text with " on <port>" added.
 */
#include "probes/devices/printers.h"

namespace corvane {
namespace {

constexpr char kDefaultMark[] = " (Default)";

struct PrinterEntry {
  std::string printerName;
  std::string text;
};

// The port names of a comma-separated list, leading blanks skipped; empty names are dropped.
std::vector<std::string> PortNames(const std::string& ports) {
  std::vector<std::string> names;
  std::string::size_type start = 0;
  // Using <= runs one more pass after the last comma, so the final segment is kept. For "LPT1:,
  // ,COM2:" this yields "LPT1:" and "COM2:", and the blank-only middle part is dropped.
  while (start <= ports.size()) {
    std::string::size_type end = ports.find(',', start);
    if (end == std::string::npos) end = ports.size();
    // This search may run past the segment's comma, which is why first must also be before end.
    const std::string::size_type first = ports.find_first_not_of(' ', start);
    if (first != std::string::npos && first < end)
      names.push_back(ports.substr(first, end - first));
    start = end + 1;
  }
  return names;
}

// One entry per port: a printer without a port name gives none.
void AddPortEntries(const PrinterInfo& printer, std::vector<PrinterEntry>& entries) {
  for (const std::string& port : PortNames(printer.ports))
    entries.push_back({printer.name, printer.name + " on " + port});
}

std::vector<PrinterEntry> PrinterEntries(const std::vector<PrinterInfo>& printers, bool ntFamily) {
  std::vector<PrinterEntry> entries;
  for (const PrinterInfo& printer : printers) {
    if (ntFamily)
      entries.push_back({printer.name, printer.name});
    else
      AddPortEntries(printer, entries);
  }
  return entries;
}

}  // namespace

std::string DefaultPrinterName(const std::string& profileDevice) {
  // If there is no comma, npos takes the whole text, so "P,drv,LPT1:" gives "P" and "P" stays "P".
  return profileDevice.substr(0, profileDevice.find(','));
}

std::vector<std::string> PrinterListLines(const std::vector<PrinterInfo>& printers, bool ntFamily,
                                          const std::string& defaultName) {
  std::vector<std::string> lines;
  // Starting as marked when the name is empty means no entry is ever marked.
  bool defaultMarked = defaultName.empty();
  for (const PrinterEntry& entry : PrinterEntries(printers, ntFamily)) {
    lines.push_back(entry.text);
    // Only the first match is marked: for printer "P" on "LPT1:,FILE:" only "P on LPT1:" gets "
    // (Default)".
    if (!defaultMarked && entry.printerName == defaultName) {
      lines.back() += kDefaultMark;
      defaultMarked = true;
    }
  }
  return lines;
}

}  // namespace corvane
