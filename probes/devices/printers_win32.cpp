/*
 * Asks the print spooler for printer records and turns them into name and port pairs for the
 * shared list builder. The NT family is asked at level 4 and gets names only; the other family is
 * asked at level 5 and also gets port names. EnumPrintersA is looked up at run time and called
 * twice: first without a buffer to learn the size, then to fill a buffer of that size.
 */
#include <windows.h>
// After windows.h, which it builds on.
#include <winspool.h>

#include "system/late_bound.h"
#include "probes/devices/device_libraries.h"
#include "probes/devices/printers.h"

namespace corvane {
namespace {

constexpr DWORD kProfileDeviceSize = 1024;  // "name,driver,port" of the default printer

// A null string pointer in a record becomes empty text.
std::string TextOf(const char* text) { return text ? std::string(text) : std::string(); }

// The printer records of one level, in a buffer the system sizes itself; none
// without the print spooler's library.
std::vector<BYTE> EnumPrinterRecords(DWORD flags, DWORD level, DWORD& count) {
  count = 0;
  const auto enumPrinters = LateBound<decltype(&EnumPrintersA)>(kSpoolerLibrary, "EnumPrintersA");
  if (!enumPrinters) return {};
  DWORD needed = 0;
  // This sizing call passes no buffer and only reports the number of bytes needed.
  enumPrinters(flags, nullptr, level, nullptr, 0, &needed, &count);
  // If no bytes are needed there are no records, and the function returns an empty buffer with
  // count 0.
  if (needed == 0) return {};
  std::vector<BYTE> records(needed);
  // Setting count to 0 on failure stops the callers from walking records that were never filled.
  if (!enumPrinters(flags, nullptr, level, records.data(), needed, &needed, &count)) count = 0;
  return records;
}

std::vector<PrinterInfo> NtPrinters() {
  DWORD count = 0;
  const std::vector<BYTE> records =
      EnumPrinterRecords(PRINTER_ENUM_CONNECTIONS | PRINTER_ENUM_LOCAL, 4, count);
  // The names are copied out with TextOf while records is still alive in this scope.
  const auto* printers = reinterpret_cast<const PRINTER_INFO_4A*>(records.data());
  std::vector<PrinterInfo> result;
  for (DWORD i = 0; i < count; ++i) result.push_back({TextOf(printers[i].pPrinterName), ""});
  return result;
}

std::vector<PrinterInfo> LocalPrintersWithPorts() {
  DWORD count = 0;
  const std::vector<BYTE> records = EnumPrinterRecords(PRINTER_ENUM_LOCAL, 5, count);
  const auto* printers = reinterpret_cast<const PRINTER_INFO_5A*>(records.data());
  std::vector<PrinterInfo> result;
  for (DWORD i = 0; i < count; ++i)
    result.push_back({TextOf(printers[i].pPrinterName), TextOf(printers[i].pPortName)});
  return result;
}

}  // namespace

std::vector<PrinterInfo> EnumeratePrinters(bool ntFamily) {
  return ntFamily ? NtPrinters() : LocalPrintersWithPorts();
}

std::string ReadProfileDevice() {
  char device[kProfileDeviceSize] = {};
  // The empty default makes a missing entry come back as length 0, which gives empty text.
  const DWORD length = GetProfileStringA("windows", "device", "", device, kProfileDeviceSize);
  return std::string(device, length);
}

std::vector<std::string> GetPrinterList(bool ntFamily) {
  const std::vector<PrinterInfo> printers = EnumeratePrinters(ntFamily);
  // With no printers, the profile is never read.
  if (printers.empty()) return {};
  return PrinterListLines(printers, ntFamily, DefaultPrinterName(ReadProfileDevice()));
}

}  // namespace corvane
