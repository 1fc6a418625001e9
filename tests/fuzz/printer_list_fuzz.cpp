// The printer list from the printers' names and port lists and the profile's
// "device" entry, whatever they hold: one entry per printer (NT family) or per
// port name (other family), at most one of them marked the default.
#include "probes/devices/printers.h"
#include "tests/fuzz/fuzz_check.h"
#include "tests/fuzz/fuzzed_values.h"

using namespace corvane;

namespace {

constexpr char kDefaultMark[] = " (Default)";
constexpr int kMostPrinters = 8;

// The port names the list should give for a port list: its comma-separated
// parts with leading blanks skipped, the empty ones dropped.
size_t PortCount(const std::string& ports) {
  size_t count = 0;
  size_t start = 0;
  while (start <= ports.size()) {
    size_t end = ports.find(',', start);
    if (end == std::string::npos) end = ports.size();
    const size_t first = ports.find_first_not_of(' ', start);
    if (first != std::string::npos && first < end) ++count;
    start = end + 1;
  }
  return count;
}

bool EndsWith(const std::string& text, const std::string& suffix) {
  return text.size() >= suffix.size() &&
         text.compare(text.size() - suffix.size(), suffix.size(), suffix) == 0;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  FuzzedDataProvider input(data, size);
  const bool ntFamily = input.ConsumeBool();
  const std::string device = FuzzedText(input, {"HP,winspool,LPT1:", "HP", ",", ""});
  std::vector<PrinterInfo> printers(input.ConsumeIntegralInRange(0, kMostPrinters));
  for (PrinterInfo& printer : printers) {
    printer.name = FuzzedText(input, {"HP", "Epson", ""});
    printer.ports = FuzzedText(input, {"LPT1:", "LPT1:,  COM1:, FILE:", " , ", ""});
  }

  const std::string defaultName = DefaultPrinterName(device);
  FUZZ_CHECK(defaultName.find(',') == std::string::npos);
  FUZZ_CHECK(device.compare(0, defaultName.size(), defaultName) == 0);

  const std::vector<std::string> lines = PrinterListLines(printers, ntFamily, defaultName);
  size_t expected = 0;
  for (const PrinterInfo& printer : printers) expected += ntFamily ? 1 : PortCount(printer.ports);
  FUZZ_CHECK(lines.size() == expected);

  // The mark is added to one entry at most: unmarking all gives the unmarked list.
  const std::vector<std::string> unmarked = PrinterListLines(printers, ntFamily, "");
  FUZZ_CHECK(unmarked.size() == lines.size());
  size_t marked = 0;
  for (size_t i = 0; i < lines.size(); ++i) {
    if (lines[i] == unmarked[i]) continue;
    FUZZ_CHECK(lines[i] == unmarked[i] + kDefaultMark);
    FUZZ_CHECK(EndsWith(lines[i], kDefaultMark));
    ++marked;
  }
  FUZZ_CHECK(marked <= 1);
  return 0;
}
