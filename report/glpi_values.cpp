/*
 * Converts report texts into inventory values. It renames through fixed tables, formats dates and
 * UTC offsets, parses addresses, printer lines and port lines, and reads digit-only numbers. Each
 * parser returns nothing when the text does not fit, so the caller can leave the key out.
 */
#include "report/glpi_values.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <utility>
#include <vector>

namespace corvane {
namespace {

constexpr char kDefaultMark[] = " (Default)";
constexpr char kPortSeparator[] = " on ";
constexpr int kMinutesPerDay = 24 * 60;

struct NameRow {
  const char* from;
  const char* to;
};

// The twelve characters of CPUID's vendor text, blanks included.
constexpr NameRow kCpuManufacturers[] = {
    {"GenuineIntel", "Intel"},  {"AuthenticAMD", "AMD"},   {"CyrixInstead", "Cyrix"},
    {"CentaurHauls", "Centaur"}, {"NexGenDriven", "NexGen"}, {"RiseRiseRise", "Rise"},
    {"UMC UMC UMC ", "UMC"},    {"GenuineTMx86", "Transmeta"}, {"Geode by NSC", "NSC"},
    {"SiS SiS SiS ", "SiS"},    {"VIA VIA VIA ", "VIA"},
};

// GLPI tells network and removable drives by these names.
constexpr NameRow kDriveTypes[] = {
    {"HARD DISC", "Local Disk"},       {"DISC DRIVE", "Removable Disk"},
    {"COMPACT DISC", "Compact Disc"},  {"NETWORK DRIVE", "Network Drive"},
    {"RAM DRIVE", "RAM Disk"},         {"UNKNOWN DRIVE", "Unknown"},
};

struct PortRow {
  const char* prefix;  // followed by a digit in the port's name
  const char* type;
};

constexpr PortRow kPortTypes[] = {{"COM", "Serial"}, {"LPT", "Parallel"}};

// An exact, case-sensitive match. Text that is not in the table comes back unchanged, so
// "AuthenticAMD" gives "AMD" and an unknown vendor gives itself.
template <size_t N>
std::string Renamed(const std::string& text, const NameRow (&rows)[N]) {
  for (const NameRow& row : rows)
    if (text == row.from) return row.to;
  return text;
}

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

bool IsLeapYear(int year) { return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0; }

int DaysInMonth(int year, int month) {
  static constexpr int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  return month == 2 && IsLeapYear(year) ? 29 : kDays[month - 1];
}

// The numbers of "a/b/c", each of one to four digits.
std::optional<std::vector<std::string>> SlashParts(const std::string& text) {
  // A fifth digit, any other character, an empty part as in 1//2, or a part count other than three
  // all give nothing.
  std::vector<std::string> parts(1);
  for (char c : text) {
    if (c == '/') {
      parts.emplace_back();
    } else if (IsDigit(c) && parts.back().size() < 4) {
      parts.back() += c;
    } else {
      return std::nullopt;
    }
  }
  for (const std::string& part : parts)
    if (part.empty()) return std::nullopt;
  if (parts.size() != 3) return std::nullopt;
  return parts;
}

std::optional<int> FullYear(const std::string& digits) {
  const int year = std::atoi(digits.c_str());
  // Two digits from 80 to 99 fall in the 1900s and the rest in the 2000s, so 99 gives 1999 and 05
  // gives 2005. Four digits must lie from 1900 to 2099, and one or three digits give nothing.
  if (digits.size() == 2) return year >= 80 ? 1900 + year : 2000 + year;
  if (digits.size() == 4 && year >= 1900 && year <= 2099) return year;
  return std::nullopt;
}

std::string Trimmed(const std::string& text) {
  const auto first = text.find_first_not_of(' ');
  if (first == std::string::npos) return std::string();
  return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

// Four parts of one to three digits, each at most 255.
bool IsDottedAddress(const std::string& text) {
  int parts = 0;
  size_t start = 0;
  while (true) {
    const size_t end = text.find('.', start);
    // With no dot left, the length npos takes the rest of the text as the last part.
    const std::string part = text.substr(start, end == std::string::npos ? end : end - start);
    // WholeNumber rejects signs and other characters, so a part such as 256, +1 or an empty one
    // after a trailing dot fails.
    if (part.empty() || part.size() > 3 || !WholeNumber(part) || std::atoi(part.c_str()) > 255)
      return false;
    ++parts;
    if (end == std::string::npos) break;
    start = end + 1;
  }
  // Three parts, or five, are rejected.
  return parts == 4;
}

}  // namespace

std::optional<std::string> GlpiBiosDate(const std::string& text) {
  const auto parts = SlashParts(Trimmed(text));
  if (!parts) return std::nullopt;
  int month = std::atoi((*parts)[0].c_str());
  int day = std::atoi((*parts)[1].c_str());
  // A first part above 12 can only be a day, so the two are exchanged: 13 and 5 become month 5,
  // day 13. When both are 12 or less, the first is taken as the month.
  if (month > 12) std::swap(month, day);
  const std::optional<int> year = FullYear((*parts)[2]);
  // The month range is checked before DaysInMonth, which indexes its table by month. February has
  // 29 days only in a leap year.
  if (!year || month < 1 || month > 12 || day < 1 || day > DaysInMonth(*year, month))
    return std::nullopt;
  char date[32];
  std::snprintf(date, sizeof date, "%04d-%02d-%02d", *year, month, day);
  return std::string(date);
}

std::optional<std::string> GlpiUtcOffset(int minutes) {
  // A whole day or more either way gives nothing. Otherwise -330 gives "-0530", 60 gives "+0100"
  // and 0 gives "+0000".
  if (minutes <= -kMinutesPerDay || minutes >= kMinutesPerDay) return std::nullopt;
  const int size = minutes < 0 ? -minutes : minutes;
  char offset[32];
  std::snprintf(offset, sizeof offset, "%c%02d%02d", minutes < 0 ? '-' : '+', size / 60,
                size % 60);
  return std::string(offset);
}

std::optional<std::string> GlpiIpv4Address(const std::string& addressLine) {
  // Only the text before the first blank is tested; a line without a blank is tested whole.
  const std::string address = addressLine.substr(0, addressLine.find(' '));
  if (!IsDottedAddress(address)) return std::nullopt;
  return address;
}

GlpiPrinter GlpiPrinterOfLine(std::string line, bool namesPort) {
  const size_t markSize = std::strlen(kDefaultMark);
  if (line.size() >= markSize && line.compare(line.size() - markSize, markSize, kDefaultMark) == 0)
    line.resize(line.size() - markSize);
  // The last " on " separates the port, so a name that contains " on " keeps it: "Laser on net on
  // LPT1:" gives the name "Laser on net" and the port "LPT1:".
  const size_t separator = namesPort ? line.rfind(kPortSeparator) : std::string::npos;
  if (separator == std::string::npos) return {line, std::string()};
  return {line.substr(0, separator), line.substr(separator + std::strlen(kPortSeparator))};
}

GlpiPort GlpiPortOfLine(const std::string& line) {
  for (const PortRow& row : kPortTypes) {
    const size_t prefixSize = std::strlen(row.prefix);
    // The search goes on after a prefix without digits: in "COMPORT COM2" the first COM is
    // followed by P, so COM2 is taken, of type Serial. COM is tried over the whole line before
    // LPT.
    for (size_t at = line.find(row.prefix); at != std::string::npos;
         at = line.find(row.prefix, at + 1)) {
      size_t end = at + prefixSize;
      while (end < line.size() && IsDigit(line[end])) ++end;
      if (end > at + prefixSize) return {line.substr(at, end - at), row.type};
    }
  }
  return {line, "Other"};
}

std::string GlpiCpuManufacturer(const std::string& vendor) {
  return Renamed(vendor, kCpuManufacturers);
}

std::string GlpiDriveType(const std::string& kind) {
  return Renamed(kind, kDriveTypes);
}

std::optional<int64_t> WholeNumber(const std::string& text) {
  // Eighteen digits always stay below the largest int64_t, so strtoll cannot overflow. Empty text
  // and any sign or other character give nothing.
  if (text.empty() || text.size() > 18) return std::nullopt;
  for (char c : text)
    if (!IsDigit(c)) return std::nullopt;
  return std::strtoll(text.c_str(), nullptr, 10);
}

}  // namespace corvane
