/*
 * Checks that a collected report is mapped to a GLPI inventory document. Two sample machines are
 * compared value by value at JSON pointers, and the remaining tests push edge cases through single
 * fields. ExpectInventory takes rows of pointers: a null json means the pointer must be absent,
 * and anything else must equal the parsed text. Placeholder texts, values that were never measured
 * and unreadable values must be left out, not written.
 */
#include "report/glpi_inventory.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "report/placeholders.h"
#include "sample_reports.h"

namespace corvane {
namespace {

using Json = nlohmann::ordered_json;

// One value of the inventory, by its JSON pointer; nullptr where the value
// must be left out.
struct InventoryRow {
  const char* pointer;
  const char* json;
};

void ExpectInventory(const Json& inventory, const std::vector<InventoryRow>& rows) {
  for (const InventoryRow& row : rows) {
    SCOPED_TRACE(row.pointer);
    const Json::json_pointer pointer(row.pointer);
    if (!row.json) {
      // The streamed dump is evaluated only when the expectation fails, which is exactly when the
      // pointer exists, so at() cannot throw here.
      EXPECT_FALSE(inventory.contains(pointer)) << inventory.at(pointer).dump();
      continue;
    }
    // On a missing value, ASSERT returns from this helper; the at() below would otherwise throw.
    ASSERT_TRUE(inventory.contains(pointer)) << "missing, expected " << row.json;
    // Compared as values: the order of an object's keys means nothing to GLPI.
    EXPECT_EQ(nlohmann::json::parse(row.json), nlohmann::json::parse(inventory.at(pointer).dump()));
  }
}

TEST(GlpiInventory, MapsTheReportOfAnNtMachine) {
  // Each listed pointer is checked on its own, so pointers not listed may hold anything. The
  // device id is the machine name followed by the collection time.
  ExpectInventory(
      GlpiInventory(SampleNtReport()),
      {
          {"/deviceid", R"j("LAB-PC7-2026-12-13-09-05-03")j"},
          {"/itemtype", R"j("Computer")j"},
          {"/action", R"j("inventory")j"},
          {"/content/versionclient", R"j("Corvane v0.99")j"},
          {"/content/hardware", R"j({"name": "LAB-PC7", "memory": 255, "lastloggeduser": "operator",
                                   "winowner": "Lab Operator", "wincompany": "Acme Instruments",
                                   "winprodid": "51873-OEM-0012345-67890"})j"},
          {"/content/operatingsystem",
           R"j({"name": "Windows 2000", "full_name": "Microsoft Windows 2000", "arch": "32-bit",
               "version": "5.0", "service_pack": "Service Pack 4",
               "boot_time": "2026-12-13 07:03:56",
               "timezone": {"name": "W. Europe Standard Time", "offset": "+0100"}})j"},
          // The registry's BIOS version is the copyright row; the description
          // row is the machine's type, and no row names the maker.
          {"/content/bios",
           R"j({"bdate": "1999-01-13", "bversion": "Award Medallion BIOS v6.0"})j"},
          {"/content/cpus", R"j([{"name": "Intel Pentium III (Katmai)", "manufacturer": "Intel",
                                 "speed": 551, "stepping": 3}])j"},
          {"/content/drives", R"j([{"letter": "A:", "type": "Removable Disk"},
                                  {"letter": "C:", "type": "Local Disk", "label": "SYSTEM",
                                   "filesystem": "NTFS", "total": 4096, "free": 1536}])j"},
          {"/content/networks", R"j([{"description": "TCP/IP", "ipaddress": "192.168.10.7"}])j"},
          {"/content/videos",
           R"j([{"name": "Matrox Millennium G400", "resolution": "1024x768"}])j"},
          {"/content/monitors", R"j([{"caption": "Plug and Play Monitor"}])j"},
          // The NT family's printer list names no port: the line is the printer's name.
          {"/content/printers", R"j([{"name": "HP LaserJet 4 on LPT1:"}])j"},
          {"/content/ports",
           R"j([{"caption": "Communications Port (COM1)", "name": "COM1", "type": "Serial"},
               {"caption": "Printer Port (LPT1)", "name": "LPT1", "type": "Parallel"}])j"},
          {"/content/sounds",
           R"j([{"name": "Creative SB Live!"}, {"name": "Game Port for Creative"}])j"},
          {"/content/inputs",
           R"j([{"name": "Standard 101/102-Key or Microsoft Natural PS/2 Keyboard",
                 "type": "Keyboard"},
               {"name": "PS/2 Compatible Mouse", "type": "Mouse"}])j"},
      });
}

TEST(GlpiInventory, MapsTheReportOfAWindows98Machine) {
  Report report = SampleWin98Report();
  // This list names ports, so each line is split at " on " into name and port, and the trailing "
  // (Default)" is dropped.
  report.SetLines(Field::Printers, {"HP DeskJet 690C on LPT1: (Default)", "Fax on Desk on FAX:"});
  // A report without sounds must leave out the sounds key itself, not write an empty array.
  ExpectInventory(
      GlpiInventory(report),
      {
          {"/deviceid", R"j("STORE-2026-12-13-14-30-00")j"},
          // "Unknown?!" company left out.
          {"/content/hardware", R"j({"name": "STORE", "memory": 64, "lastloggeduser": "clerk",
                                   "winowner": "Clerk", "winprodid": "12345-OEM-0012345-12345"})j"},
          // An empty service pack is no service pack.
          {"/content/operatingsystem",
           R"j({"name": "Windows 98 SE", "full_name": "Microsoft Windows 98 SE", "arch": "32-bit",
               "version": "4.10", "boot_time": "2026-12-13 14:28:58",
               "timezone": {"name": "GMT Standard Time", "offset": "+0000"}})j"},
          {"/content/bios", R"j({"bdate": "1998-07-15", "bversion": "Award Modular BIOS v4.51PG",
                                "bmanufacturer": "Copyright (C) 1984-98, Award Software, Inc."})j"},
          {"/content/cpus", R"j([{"name": "AMD K6-2", "manufacturer": "AMD", "speed": 351,
                                 "stepping": 0}])j"},
          {"/content/drives", R"j([{"letter": "C:", "type": "Local Disk", "label": "DISK1",
                                   "filesystem": "FAT32", "total": 2048, "free": 500},
                                  {"letter": "D:", "type": "Compact Disc"}])j"},
          {"/content/networks", R"j([{"description": "TCP/IP", "ipaddress": "10.0.0.12"}])j"},
          {"/content/videos", R"j([{"name": "S3 Trio64V2", "resolution": "800x600"}])j"},
          {"/content/printers", R"j([{"name": "HP DeskJet 690C", "port": "LPT1:"},
                                    {"name": "Fax on Desk", "port": "FAX:"}])j"},
          {"/content/ports",
           R"j([{"caption": "Communications Port (COM1)", "name": "COM1", "type": "Serial"}])j"},
          {"/content/sounds", nullptr},
      });
}

// Every text and list the page shows as a placeholder, empty or blank: the
// inventory has its client's version and nothing else, and is named after
// the program.
TEST(GlpiInventory, LeavesOutEveryPlaceholder) {
  // Each pass gives every Text and Lines field in FieldTable the same shown value, two lines of it
  // for a list, so no field escapes the check.
  for (const char* shown : {kFieldPlaceholder, kUnknown, kUnavailable, "", "   "}) {
    SCOPED_TRACE(std::string("\"") + shown + "\"");
    Report report;
    // Only the collection time is real. The machine name is a placeholder, so the device id falls
    // back to the program's name in lower case, followed by the time zero-padded: 9, 5, 3 become
    // 09-05-03.
    report.collected = {2026, 12, 13, 9, 5, 3};
    for (const FieldInfo& info : FieldTable()) {
      if (info.kind == FieldKind::Text) report.SetText(info.field, shown);
      if (info.kind == FieldKind::Lines) report.SetLines(info.field, {shown, shown});
    }
    const Json inventory = GlpiInventory(report);
    // content must hold versionclient alone; any other key means a placeholder leaked through.
    EXPECT_EQ(R"j({"versionclient":"Corvane v0.99"})j", inventory.at("content").dump());
    EXPECT_EQ("corvane-2026-12-13-09-05-03", inventory.at("deviceid").get<std::string>());
  }
}

// The line's address when it begins with one, tags and all; nothing else.
TEST(GlpiInventory, GivesTheNetworkOnlyAnAddress) {
  // Only a dotted address at the start of the line counts, and the tag after the blank is ignored.
  // An empty line, a host name or an octet above 255 leaves the networks list out entirely.
  const struct {
    const char* line;
    const char* json;
  } rows[] = {
      {"192.168.10.7 [private network]",
       R"j([{"description": "TCP/IP", "ipaddress": "192.168.10.7"}])j"},
      {"169.254.3.4 [windows default]",
       R"j([{"description": "TCP/IP", "ipaddress": "169.254.3.4"}])j"},
      {"", nullptr},
      {"localhost", nullptr},
      {"192.168.1.300", nullptr},
  };
  for (const auto& row : rows) {
    Report report = SampleNtReport();
    // Only the IPAddress text differs from the sample, so each row isolates the address parsing.
    report.SetText(Field::IPAddress, row.line);
    SCOPED_TRACE(row.line);
    ExpectInventory(GlpiInventory(report), {{"/content/networks", row.json}});
  }
}

// A number field gets a whole number or nothing: never text, never a guess.
TEST(GlpiInventory, WritesNumbersOnlyWhereTheyWereMeasured) {
  // An otherwise empty report keeps other fields out of the numbers. 350.5 MHz rounds to 351.
  // 1048576 bytes is 1 MiB. 1048575 bytes truncates to 0, which is still written because bytes
  // were counted, while 0 bytes leaves memory out. Steppings "x3", "-1" and "3.0" are not whole
  // numbers and give no stepping. Clocks of 0.0, 0.4 and 1e300 MHz give no speed.
  const struct {
    double clockMHz;
    const char* stepping;
    uint64_t memoryBytes;
    const char* cpu;
    const char* memory;
  } rows[] = {
      {350.5, "12", 1048576, R"j({"speed": 351, "stepping": 12})j", "1"},
      {0.0, "x3", 0, R"j({})j", nullptr},
      {0.4, "-1", 1048575, R"j({})j", "0"},
      {1e300, "3.0", 0, R"j({})j", nullptr},
  };
  for (const auto& row : rows) {
    Report report;
    report.facts.clockMHz = row.clockMHz;
    report.SetText(Field::ProcessorStepping, row.stepping);
    report.SetText(Field::ProcessorDescription, "AMD K6-2");
    report.facts.memoryTotalBytes = row.memoryBytes;
    SCOPED_TRACE(row.stepping);
    // at() throws if no cpu entry is produced. The name comes from the description and is erased,
    // because only speed and stepping are under test.
    Json cpu = GlpiInventory(report).at("/content/cpus/0"_json_pointer);
    cpu.erase("name");
    EXPECT_EQ(nlohmann::json::parse(row.cpu), nlohmann::json::parse(cpu.dump()));
    // The report is mapped a second time to check memory; a null row requires the key to be
    // absent.
    ExpectInventory(GlpiInventory(report), {{"/content/hardware/memory", row.memory}});
  }
}

TEST(GlpiInventory, ListsOneCpuPerProcessorAndOneWhenTheCountIsUnknown) {
  // A count of 0 means unknown and still yields one cpu. Any other count yields one entry per
  // processor, and each entry is an identical copy of the first.
  for (uint32_t count : {0u, 1u, 4u}) {
    Report report = SampleNtReport();
    report.facts.processorCount = count;
    SCOPED_TRACE(count);
    const Json cpus = GlpiInventory(report).at("/content/cpus"_json_pointer);
    ASSERT_EQ(count == 0 ? 1u : count, cpus.size());
    for (const Json& cpu : cpus) EXPECT_EQ(cpus.front(), cpu);
  }
}

// The time zone needs its name and its offset; with either unknown it is left out.
TEST(GlpiInventory, GivesTheTimeZoneOnlyWithNameAndOffset) {
  // The offset is written as sign, hours and minutes: -300 gives -0500 and 330 gives +0530. A
  // missing offset, a placeholder name or an offset of a full 1440 minutes drops the whole
  // timezone object.
  const struct {
    const char* name;
    std::optional<int> offset;
    const char* json;
  } rows[] = {
      {"Eastern Standard Time", -300, R"j({"name": "Eastern Standard Time", "offset": "-0500"})j"},
      {"India Standard Time", 330, R"j({"name": "India Standard Time", "offset": "+0530"})j"},
      {"Eastern Standard Time", std::nullopt, nullptr},
      {kUnknown, 60, nullptr},
      {"Broken", 24 * 60, nullptr},
  };
  for (const auto& row : rows) {
    Report report = SampleNtReport();
    report.SetText(Field::TimeZone, row.name);
    report.facts.utcOffsetMinutes = row.offset;
    SCOPED_TRACE(row.name);
    ExpectInventory(GlpiInventory(report), {{"/content/operatingsystem/timezone", row.json}});
  }
}

TEST(GlpiInventory, LeavesOutTheBiosDateItCannotRead) {
  Report report = SampleWin98Report();
  // A stray byte after the date makes it unreadable, so only bdate goes; the version from the same
  // BIOS stays.
  report.SetText(Field::BiosDate, "07/15/98\xff");
  ExpectInventory(GlpiInventory(report),
                  {{"/content/bios/bdate", nullptr},
                   {"/content/bios/bversion", R"j("Award Modular BIOS v4.51PG")j"}});
}

}  // namespace
}  // namespace corvane
