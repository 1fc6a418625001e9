// Runs every registry and BIOS probe of both platform families once and prints
// what each line would show; the wrapper script checks that nothing changed.
#include <cstdio>
#include <string>
#include <vector>

#include "app/report_fields.h"
#include "probes/devices/classes/device_class.h"
#include "probes/devices/classes/display_lists.h"
#include "probes/devices/classes/input_devices.h"
#include "probes/os/bios.h"
#include "probes/os/environment.h"
#include "probes/os/registry_reader.h"
#include "probes/os/uptime.h"

namespace corvane {
namespace {

// The fields one section of the run writes from these findings.
void Print(const RunFindings& findings, RunSection section) {
  // ReportFieldSources lists each field with its section and the way to get its line from the
  // findings; only this section's entries are printed, in list order.
  for (const ReportFieldSource& source : ReportFieldSources()) {
    if (source.section != section) continue;
    const ProbedText line = source.line(findings);
    const FieldInfo& field = Describe(source.field);
    // A field whose line is unset prints "(kept)", which marks a line the probe leaves as it was.
    std::printf("%s/%s %s\n", SectionCaption(field.section), field.caption,
                line ? line->c_str() : "(kept)");
  }
}

void PrintList(const char* name, const std::vector<std::string>& list) {
  std::printf("%s:", name);
  for (const std::string& entry : list) std::printf(" [%s]", entry.c_str());
  std::printf("\n");
}

void RunFamily(bool ntFamily) {
  std::printf("-- %s family\n", ntFamily ? "NT" : "other");
  RegistryReader registry;
  RunFindings findings;
  findings.environment = ReadEnvironmentLines(ReadVersionRecord());
  // The registry reading fills into the same lines that ReadEnvironmentLines produced above.
  ReadRegistryEnvironment(registry, ntFamily, findings.environment);
  // The NT family takes its BIOS lines from the registry, the other family from the BIOS memory
  // area.
  findings.bios = ntFamily ? ReadRegistryBios(registry) : ReadBiosArea();
  Print(findings, RunSection::Environment);
  Print(findings, RunSection::Bios);

  const DeviceClassRoot root = DeviceClassRootFor(ntFamily);
  std::vector<std::string> list;
  for (DeviceClass kind : {DeviceClass::Monitor, DeviceClass::DisplayAdapter, DeviceClass::Port,
                           DeviceClass::Media}) {
    const char* name = DeviceClassName(kind, ntFamily);
    // The same list object is handed to FindDeviceList for each class and printed right after.
    FindDeviceList(registry, root, name, list);
    PrintList(name, list);
  }
  for (DeviceClass kind : {DeviceClass::Keyboard, DeviceClass::Mouse}) {
    // The key path found for the keyboard or mouse class is handed to DeviceDescriptionLine, and
    // an unset result prints "(kept)".
    const std::string path = FindDeviceKey(registry, root, DeviceClassName(kind, ntFamily), "");
    const ProbedText line = DeviceDescriptionLine(registry, path);
    std::printf("%s: %s\n", DeviceClassName(kind, ntFamily), line ? line->c_str() : "(kept)");
  }
}

void Run() {
  RunFamily(true);
  RunFamily(false);
  RegistryReader registry;
  std::vector<std::string> list;
  CollectVideoMapAdapter(registry, list);
  PrintList("video map adapter", list);
  RunFindings findings;
  // Fixed inputs, 3600 ticks at one tick per second, make the active-time line print one hour, so
  // only the boot date and time vary with the clock.
  findings.uptime = ReadUptimeLines(3600, 1);
  Print(findings, RunSection::TimeSinceBoot);
}

}  // namespace
}  // namespace corvane

int main() {
  corvane::Run();
  return 0;
}
