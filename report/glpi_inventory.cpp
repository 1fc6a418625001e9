/*
 * Builds the inventory document from a report. Each section builder reads the report's texts and
 * measured facts and converts them with the value helpers. PutText leaves out placeholders and
 * blank texts, and PutSection leaves out empty sections. GlpiInventory then wraps the content with
 * the action, device id and item type. Keys keep the order they are written in, because the
 * document is an ordered_json.
 */
#include "report/glpi_inventory.h"

#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "report/glpi_values.h"
#include "report/placeholders.h"

namespace corvane {
namespace {

using Json = nlohmann::ordered_json;

constexpr int64_t kBytesPerMegabyte = 1024 * 1024;
constexpr double kHighestClockMHz = 1e7;  // beyond it a measurement went wrong
constexpr char kNtPlatform[] = "Windows NT";  // the platform line of the NT family
// The editions the program names are all 32-bit systems.
constexpr char kOsArchitecture[] = "32-bit";
// The address is the one the sockets layer gives for the computer's name.
constexpr char kNetworkDescription[] = "TCP/IP";
// Names the inventory when the report has no computer name.
constexpr char kDeviceIdWithoutName[] = "corvane";

// Empty or all-blank text has no character other than a blank, so it counts as no data, just like
// a placeholder.
bool IsData(const std::string& text) {
  return !IsPlaceholder(text) && text.find_first_not_of(' ') != std::string::npos;
}

// The key is written only when the text is data; otherwise the object stays without it.
void PutText(Json& object, const char* key, const std::string& text) {
  if (IsData(text)) object[key] = text;
}

void PutText(Json& object, const char* key, const std::optional<std::string>& text) {
  if (text) PutText(object, key, *text);
}

void PutNumber(Json& object, const char* key, std::optional<int64_t> number) {
  if (number) object[key] = *number;
}

// An empty object or array is dropped, so the document never holds a section with nothing in it.
void PutSection(Json& content, const char* key, Json section) {
  if (!section.empty()) content[key] = std::move(section);
}

// Whole mebibytes, truncated: 1,572,864 bytes give 1. A negative count gives nothing, so the key
// is left out.
std::optional<int64_t> Megabytes(int64_t bytes) {
  if (bytes < 0) return std::nullopt;
  return bytes / kBytesPerMegabyte;
}

std::vector<std::string> DataLines(const Report& report, Field field) {
  std::vector<std::string> lines;
  for (const std::string& line : report.Lines(field))
    if (IsData(line)) lines.push_back(line);
  return lines;
}

// An exact comparison with the platform line; any other text counts as the other family.
bool IsNtFamily(const Report& report) { return report.Text(Field::OSPlatform) == kNtPlatform; }

Json Hardware(const Report& report) {
  Json hardware = Json::object();
  PutText(hardware, "name", report.Text(Field::Computer));
  // A zero total is not converted, so no memory of 0 is written.
  if (report.facts.memoryTotalBytes > 0)
    PutNumber(hardware, "memory",
              Megabytes(static_cast<int64_t>(report.facts.memoryTotalBytes)));
  PutText(hardware, "lastloggeduser", report.Text(Field::LoginName));
  PutText(hardware, "winowner", report.Text(Field::RegisteredName));
  PutText(hardware, "wincompany", report.Text(Field::Company));
  PutText(hardware, "winprodid", report.Text(Field::OSSerial));
  return hardware;
}

Json TimeZone(const Report& report) {
  const std::string& name = report.Text(Field::TimeZone);
  const auto offset = report.facts.utcOffsetMinutes
                          ? GlpiUtcOffset(*report.facts.utcOffsetMinutes)
                          : std::nullopt;
  // The zone is written only with both its name and its offset; otherwise the empty object makes
  // PutSection drop it. For example, an offset of -330 minutes becomes "-0530".
  if (!IsData(name) || !offset) return Json::object();
  return Json{{"name", name}, {"offset", *offset}};
}

Json OperatingSystem(const Report& report) {
  Json os = Json::object();
  const std::string& edition = report.Text(Field::OSDescription);
  if (IsData(edition)) {
    os["name"] = edition;
    // An edition of "Windows 98" gives the full name "Microsoft Windows 98". The architecture is
    // written only with the name.
    os["full_name"] = "Microsoft " + edition;
    os["arch"] = kOsArchitecture;
  }
  PutText(os, "version", report.Text(Field::OSVersion));
  PutText(os, "service_pack", report.Text(Field::ServicePack));
  if (report.facts.bootMoment) os["boot_time"] = FormatReportTime(*report.facts.bootMoment);
  PutSection(os, "timezone", TimeZone(report));
  return os;
}

// On the NT family the BIOS rows come from the registry: the description row
// is the machine's type ("AT/AT COMPATIBLE"), the copyright row the BIOS's
// version text. On the other family they are the texts of the BIOS itself.
Json Bios(const Report& report) {
  Json bios = Json::object();
  PutText(bios, "bdate", GlpiBiosDate(report.Text(Field::BiosDate)));
  // On the NT family the description row is not used, and no manufacturer is written.
  if (IsNtFamily(report)) {
    PutText(bios, "bversion", report.Text(Field::BiosCopyright));
  } else {
    PutText(bios, "bversion", report.Text(Field::BiosName));
    PutText(bios, "bmanufacturer", report.Text(Field::BiosCopyright));
  }
  return bios;
}

// One entry per processor; a machine has one at least, also when the count
// is not known.
Json Cpus(const Report& report) {
  Json cpu = Json::object();
  PutText(cpu, "name", report.Text(Field::ProcessorDescription));
  const std::string& vendor = report.Text(Field::ProcessorVendor);
  if (IsData(vendor)) cpu["manufacturer"] = GlpiCpuManufacturer(vendor);
  const double clockMHz = report.facts.clockMHz;
  // The lower bound keeps rounding from giving 0; 233.4 gives 233. A NaN fails both comparisons
  // and is left out.
  if (clockMHz >= 0.5 && clockMHz < kHighestClockMHz) cpu["speed"] = std::llround(clockMHz);
  PutNumber(cpu, "stepping", WholeNumber(report.Text(Field::ProcessorStepping)));
  Json cpus = Json::array();
  // Without a name, manufacturer, speed or stepping there is no entry, and the section is dropped.
  if (cpu.empty()) return cpus;
  // A count of 0 still gives one entry. The same object is copied once per processor.
  const uint32_t count = std::max<uint32_t>(1, report.facts.processorCount);
  for (uint32_t i = 0; i < count; ++i) cpus.push_back(cpu);
  return cpus;
}

Json Drives(const Report& report) {
  Json drives = Json::array();
  for (const ReportDrive& drive : report.facts.drives) {
    Json item = Json::object();
    // The letter is always written, so every drive gives an entry even when the rest is left out;
    // drive C gives "C:".
    item["letter"] = std::string(1, drive.letter) + ":";
    PutText(item, "type", GlpiDriveType(drive.kind));
    PutText(item, "label", drive.label);
    PutText(item, "filesystem", drive.fileSystem);
    PutNumber(item, "total", Megabytes(drive.totalBytes));
    PutNumber(item, "free", Megabytes(drive.freeBytes));
    drives.push_back(std::move(item));
  }
  return drives;
}

Json Networks(const Report& report) {
  const auto address = GlpiIpv4Address(report.Text(Field::IPAddress));
  // Only a valid dotted address gives an entry; otherwise the empty array drops the section.
  if (!address) return Json::array();
  return Json::array({Json{{"description", kNetworkDescription}, {"ipaddress", *address}}});
}

// The screen mode is the primary display's, which the first adapter drives.
Json Videos(const Report& report) {
  const ReportFacts& facts = report.facts;
  Json videos = Json::array();
  for (const std::string& line : DataLines(report, Field::Adapters)) {
    Json video{{"name", line}};
    // Only the first entry gets the resolution, since videos is empty only for the first line, and
    // only when both dimensions are positive, as in "1024x768".
    if (videos.empty() && facts.screenWidth > 0 && facts.screenHeight > 0)
      video["resolution"] =
          std::to_string(facts.screenWidth) + "x" + std::to_string(facts.screenHeight);
    videos.push_back(std::move(video));
  }
  return videos;
}

// One entry per line of a list, under one key.
Json Named(const Report& report, Field field, const char* key) {
  Json items = Json::array();
  for (const std::string& line : DataLines(report, field)) items.push_back(Json{{key, line}});
  return items;
}

Json Printers(const Report& report) {
  Json printers = Json::array();
  for (const std::string& line : DataLines(report, Field::Printers)) {
    // The " on PORT" split is done only outside the NT family.
    const GlpiPrinter printer = GlpiPrinterOfLine(line, !IsNtFamily(report));
    Json item = Json::object();
    PutText(item, "name", printer.name);
    PutText(item, "port", printer.port);
    // A line that is only " (Default)" leaves an empty name, which PutText skips, so the line
    // gives no entry.
    if (item.contains("name")) printers.push_back(std::move(item));
  }
  return printers;
}

Json Ports(const Report& report) {
  Json ports = Json::array();
  for (const std::string& line : DataLines(report, Field::Ports)) {
    const GlpiPort port = GlpiPortOfLine(line);
    // The port's name and type are written as GlpiPortOfLine gives them, without the data check.
    ports.push_back(Json{{"caption", line}, {"name", port.name}, {"type", port.type}});
  }
  return ports;
}

Json Inputs(const Report& report) {
  struct InputRow {
    Field field;
    const char* type;
  };
  static constexpr InputRow kInputs[] = {{Field::Keyboard, "Keyboard"}, {Field::Mouse, "Mouse"}};
  Json inputs = Json::array();
  for (const InputRow& row : kInputs) {
    const std::string& name = report.Text(row.field);
    if (IsData(name)) inputs.push_back(Json{{"name", name}, {"type", row.type}});
  }
  return inputs;
}

}  // namespace

std::string GlpiVersionClient() { return std::string("Corvane v") + kProgramVersion; }

std::string GlpiDeviceId(const Report& report) {
  const std::string& computer = report.Text(Field::Computer);
  std::string moment = FormatReportTime(report.collected);
  // Blanks and colons in the time become hyphens, so the id holds neither.
  std::replace(moment.begin(), moment.end(), ' ', '-');
  std::replace(moment.begin(), moment.end(), ':', '-');
  // A computer name that is no data is replaced by the fixed name; the time follows after a
  // hyphen.
  return (IsData(computer) ? computer : std::string(kDeviceIdWithoutName)) + "-" + moment;
}

nlohmann::ordered_json GlpiInventory(const Report& report) {
  Json content = Json::object();
  content["versionclient"] = GlpiVersionClient();
  PutSection(content, "hardware", Hardware(report));
  PutSection(content, "operatingsystem", OperatingSystem(report));
  PutSection(content, "bios", Bios(report));
  PutSection(content, "cpus", Cpus(report));
  PutSection(content, "drives", Drives(report));
  PutSection(content, "networks", Networks(report));
  PutSection(content, "videos", Videos(report));
  PutSection(content, "monitors", Named(report, Field::Monitors, "caption"));
  PutSection(content, "printers", Printers(report));
  PutSection(content, "ports", Ports(report));
  PutSection(content, "sounds", Named(report, Field::Media, "name"));
  PutSection(content, "inputs", Inputs(report));
  // The envelope holds the three fixed keys, with the content last.
  Json document = Json::object();
  document["action"] = "inventory";
  document["deviceid"] = GlpiDeviceId(report);
  document["itemtype"] = "Computer";
  document["content"] = std::move(content);
  return document;
}

}  // namespace corvane
