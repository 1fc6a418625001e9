#pragma once
// The printer list: one entry per printer (NT family) or per printer port (other family).

#include <string>
#include <vector>

namespace corvane {

struct PrinterInfo {
  std::string name;
  std::string ports;  // comma-separated; only the other family reports them
};

// The device name of the profile's "device" entry: its text before the first comma.
std::string DefaultPrinterName(const std::string& profileDevice);

// The list's texts: one per printer on the NT family, one per port name
// ("<printer> on <port>") on the other, where a printer without a port name
// gives none. The first entry of the printer named defaultName (compared
// case-sensitively) ends in " (Default)"; an empty name marks none.
std::vector<std::string> PrinterListLines(const std::vector<PrinterInfo>& printers, bool ntFamily,
                                          const std::string& defaultName);

// Win32 only. EnumPrinters: connections and local printers at level 4 on the NT
// family, local printers at level 5 (with ports) otherwise.
std::vector<PrinterInfo> EnumeratePrinters(bool ntFamily);
// Win32 only. The "device" entry of the profile's "windows" section.
std::string ReadProfileDevice();
// Win32 only. The printer list; the default is looked up only when there are printers.
std::vector<std::string> GetPrinterList(bool ntFamily);

}  // namespace corvane
