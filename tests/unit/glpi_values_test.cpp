/*
 * Checks the small conversions the inventory uses to turn report texts into GLPI values. Most of
 * them return a value or nothing, and the rows mark where readable input ends. The printer and
 * port parsers always return a name, with the port or type taken from the line's shape.
 */
#include "report/glpi_values.h"

#include <gtest/gtest.h>

namespace corvane {
namespace {

// The value a row expects; nullptr where the value is left out.
std::optional<std::string> Expected(const char* text) {
  // A null pointer becomes nullopt while "" stays an empty string, so a row can tell an empty
  // value from none.
  return text ? std::optional<std::string>(text) : std::nullopt;
}

// Two-digit years split at 80: 79 is 2079 and 80 is 1980. A first number above 12 can only be a
// day, so that date is read day first; otherwise it is read month first. The calendar is checked,
// so 02/29 passes in 2000 but not in 1999, and 04/31 fails. Exactly three slash-separated digit
// fields are needed, and other separators, trailing bytes or words give nothing.
TEST(GlpiBiosDate, ReadsTheDatesBiosesWrite) {
  const struct {
    const char* text;
    const char* date;  // nullptr: left out
  } rows[] = {
      {"13/01/99", "1999-01-13"},    // the first number cannot be a month: day first
      {"01/13/99", "1999-01-13"},    // month first, as BIOSes write it
      {"01/15/2003", "2003-01-15"},  // four-digit year
      {"07/15/98", "1998-07-15"},
      {"02/29/00", "2000-02-29"},    // a leap year
      {"12/31/79", "2079-12-31"},    // 00-79 are 20xx
      {"01/01/80", "1980-01-01"},    // 80-99 are 19xx
      {" 06/30/01 ", "2001-06-30"},  // blanks around
      {"02/29/99", nullptr},         // no leap year
      {"13/13/99", nullptr},
      {"00/10/99", nullptr},
      {"04/31/99", nullptr},
      {"01/15/203", nullptr},        // a three-digit year
      {"01/15/1899", nullptr},
      {"1/2", nullptr},
      {"01/02/99/03", nullptr},
      {"01-15-99", nullptr},
      {"07/15/98\xff\xfc", nullptr},
      {"01/0x/99", nullptr},
      {"00000001/1/99", nullptr},
      {"BIOS", nullptr},
      {"", nullptr},
      {"Unknown?!", nullptr},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.text);
    EXPECT_EQ(Expected(row.date), GlpiBiosDate(row.text));
  }
}

// Within a day means strictly under 1440 minutes either way: 1439 gives +2359, and -570 is 9 hours
// 30 behind, so -0930. 1440 and beyond give nothing.
TEST(GlpiUtcOffset, WritesSignHoursAndMinutesWithinADay) {
  const struct {
    int minutes;
    const char* offset;
  } rows[] = {
      {0, "+0000"},     {60, "+0100"},     {-300, "-0500"},    {330, "+0530"},
      {-570, "-0930"},  {1439, "+2359"},   {-1439, "-2359"},   {1440, nullptr},
      {-1440, nullptr}, {100000, nullptr},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.minutes);
    EXPECT_EQ(Expected(row.offset), GlpiUtcOffset(row.minutes));
  }
}

// The address must start the line and end at the line's end or before the blank that starts the
// tags. Each of the four parts needs digits worth 0 to 255, so 256, 1000, an empty part, a fifth
// part, a trailing letter or a leading blank all give nothing.
TEST(GlpiIpv4Address, TakesTheDottedAddressBeforeTheTags) {
  const struct {
    const char* line;
    const char* address;
  } rows[] = {
      {"10.0.0.12", "10.0.0.12"},
      {"192.168.10.7 [private network]", "192.168.10.7"},
      {"0.0.0.0 [default]", "0.0.0.0"},
      {"255.255.255.255", "255.255.255.255"},
      {"256.1.1.1", nullptr},
      {"1.2.3", nullptr},
      {"1.2.3.4.5", nullptr},
      {"1..3.4", nullptr},
      {"1.2.3.4x", nullptr},
      {"1.2.3.1000", nullptr},
      {" 1.2.3.4", nullptr},
      {"", nullptr},
      {"-", nullptr},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.line);
    EXPECT_EQ(Expected(row.address), GlpiIpv4Address(row.line));
  }
}

// Where the list names ports, the line splits at its last " on ", so "Printer on Desk" keeps its
// own " on ". A trailing " (Default)" is dropped, while one inside the name stays, and a line with
// no " on " is all name. Without ports, only the trailing " (Default)" goes and the port stays
// empty.
TEST(GlpiPrinterOfLine, SplitsNameAndPortWhereTheListNamesPorts) {
  const struct {
    const char* line;
    bool namesPort;
    const char* name;
    const char* port;
  } rows[] = {
      {"HP LaserJet 4 on LPT1:", true, "HP LaserJet 4", "LPT1:"},
      {"HP LaserJet 4 on LPT1: (Default)", true, "HP LaserJet 4", "LPT1:"},
      {"Printer on Desk on \\\\SERVER\\HP", true, "Printer on Desk", "\\\\SERVER\\HP"},
      {"Generic (Default) on FILE:", true, "Generic (Default)", "FILE:"},
      {"No port", true, "No port", ""},
      {"HP LaserJet 4 on LPT1: (Default)", false, "HP LaserJet 4 on LPT1:", ""},
      {"\\\\SERVER\\Laser (Default)", false, "\\\\SERVER\\Laser", ""},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.line);
    const GlpiPrinter printer = GlpiPrinterOfLine(row.line, row.namesPort);
    EXPECT_EQ(row.name, printer.name);
    EXPECT_EQ(row.port, printer.port);
  }
}

// The name is the text in parentheses when there is one and the whole line otherwise, so "COMPAQ
// Port (COM2)" gives COM2. COM or LPT followed by a number gives Serial or Parallel; a bare "LPT"
// or any other name gives Other.
TEST(GlpiPortOfLine, NamesSerialAndParallelPorts) {
  const struct {
    const char* line;
    const char* name;
    const char* type;
  } rows[] = {
      {"Communications Port (COM1)", "COM1", "Serial"},
      {"ECP Printer Port (LPT1)", "LPT1", "Parallel"},
      {"COM12", "COM12", "Serial"},
      {"COMPAQ Port (COM2)", "COM2", "Serial"},
      {"Infrared Port", "Infrared Port", "Other"},
      {"LPT", "LPT", "Other"},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.line);
    const GlpiPort port = GlpiPortOfLine(row.line);
    EXPECT_EQ(row.name, port.name);
    EXPECT_STREQ(row.type, port.type);
  }
}

// Known vendor strings and drive types map to the agent's words. Matching is case-sensitive, so
// "genuineintel" and unknown names pass through unchanged. The padded "UMC UMC UMC " maps to plain
// UMC.
TEST(GlpiNames, FollowTheAgentsVocabularyAndKeepWhatTheyDoNotKnow) {
  const struct {
    std::string (*rename)(const std::string&);
    const char* from;
    const char* to;
  } rows[] = {
      {GlpiCpuManufacturer, "GenuineIntel", "Intel"},
      {GlpiCpuManufacturer, "AuthenticAMD", "AMD"},
      {GlpiCpuManufacturer, "CyrixInstead", "Cyrix"},
      {GlpiCpuManufacturer, "UMC UMC UMC ", "UMC"},
      {GlpiCpuManufacturer, "genuineintel", "genuineintel"},
      {GlpiCpuManufacturer, "NewVendorXYZ", "NewVendorXYZ"},
      {GlpiDriveType, "HARD DISC", "Local Disk"},
      {GlpiDriveType, "DISC DRIVE", "Removable Disk"},
      {GlpiDriveType, "COMPACT DISC", "Compact Disc"},
      {GlpiDriveType, "NETWORK DRIVE", "Network Drive"},
      {GlpiDriveType, "RAM DRIVE", "RAM Disk"},
      {GlpiDriveType, "ZIP", "ZIP"},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.from);
    EXPECT_EQ(row.to, row.rename(row.from));
  }
}

// Only unsigned decimal digits are accepted; a sign, a point, blanks or any other character give
// nothing. So does a value past int64_t: 18 nines fit, but 19 nines exceed 9223372036854775807.
TEST(WholeNumber, ReadsDecimalDigitsAlone) {
  EXPECT_EQ(std::optional<int64_t>(0), WholeNumber("0"));
  EXPECT_EQ(std::optional<int64_t>(15), WholeNumber("15"));
  EXPECT_EQ(std::optional<int64_t>(999999999999999999), WholeNumber("999999999999999999"));
  for (const char* text : {"", "-1", "+1", "1.0", " 1", "1 ", "x", "9999999999999999999"}) {
    SCOPED_TRACE(text);
    EXPECT_EQ(std::nullopt, WholeNumber(text));
  }
}

}  // namespace
}  // namespace corvane
