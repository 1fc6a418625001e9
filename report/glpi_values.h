#pragma once
// The report's texts read as the values of GLPI's inventory format: dates in
// its pattern, names from its agents' vocabulary, numbers. A text that does
// not read as such a value gives nothing, and the value is left out.

#include <cstdint>
#include <optional>
#include <string>

namespace corvane {

// "1999-01-13" from a BIOS date "01/13/99": month/day/year as BIOSes write
// it, or day/month/year when the first number cannot be a month. A two-digit
// year 80-99 is 19xx, 00-79 20xx; a four-digit year is taken from 1900 to
// 2099. Nothing for any other text or a day the month does not have.
std::optional<std::string> GlpiBiosDate(const std::string& text);

// "+0100", "-0530" for an offset from UTC in minutes; nothing from a day on.
std::optional<std::string> GlpiUtcOffset(int minutes);

// The dotted address that begins the address line ("10.0.0.12 [private
// network]"); nothing when the line begins with no IPv4 address.
std::optional<std::string> GlpiIpv4Address(const std::string& addressLine);

struct GlpiPrinter {
  std::string name;
  std::string port;  // empty when the line names none
};

// A line of the printer list, its " (Default)" mark taken off. The list of
// the Windows 95 family names a port ("<printer> on <port>"); the NT
// family's holds the printer's name alone.
GlpiPrinter GlpiPrinterOfLine(std::string line, bool namesPort);

struct GlpiPort {
  std::string name;  // "COM1"; the whole line when it names no such port
  const char* type;  // "Serial", "Parallel" or "Other"
};

// A line of the port list, such as "Communications Port (COM1)".
GlpiPort GlpiPortOfLine(const std::string& line);

// "Intel", "AMD", ... for the processor's vendor text ("GenuineIntel"); the
// text itself for a vendor the table does not know.
std::string GlpiCpuManufacturer(const std::string& vendor);

// "Local Disk", "Compact Disc", ... as agents name the drive kinds, for the
// drive list's kind ("HARD DISC"); the kind itself for one the table does not know.
std::string GlpiDriveType(const std::string& kind);

// A whole number written in decimal digits alone; nothing for any other text.
std::optional<int64_t> WholeNumber(const std::string& text);

}  // namespace corvane
