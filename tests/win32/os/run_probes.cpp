// Runs every registry and BIOS probe of both platform families once and prints
// what each line would show; the wrapper script checks that nothing changed.
#include <cstdio>
#include <string>
#include <vector>

#include "probes/devices/classes/device_class.h"
#include "probes/devices/classes/display_lists.h"
#include "probes/devices/classes/input_devices.h"
#include "probes/os/bios.h"
#include "probes/os/environment.h"
#include "probes/os/registry_reader.h"
#include "probes/os/uptime.h"

namespace corvane {
namespace {

template <typename Fields>
void Print(const Fields& fields) {
  for (const FieldLine& field : fields) {
    const ReportLine& line = *field.line;
    std::printf("%s: %s\n", field.field, line ? line->c_str() : "(kept)");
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
  EnvironmentLines environment = ReadEnvironmentLines(ReadVersionRecord());
  ReadRegistryEnvironment(registry, ntFamily, environment);
  Print(environment.Fields());
  Print((ntFamily ? ReadRegistryBios(registry) : ReadBiosArea()).Fields());

  const DeviceClassRoot root = DeviceClassRootFor(ntFamily);
  std::vector<std::string> list;
  for (DeviceClass kind : {DeviceClass::Monitor, DeviceClass::DisplayAdapter, DeviceClass::Port,
                           DeviceClass::Media}) {
    const char* name = DeviceClassName(kind, ntFamily);
    FindDeviceList(registry, root, name, list);
    PrintList(name, list);
  }
  for (DeviceClass kind : {DeviceClass::Keyboard, DeviceClass::Mouse}) {
    const std::string path = FindDeviceKey(registry, root, DeviceClassName(kind, ntFamily), "");
    const ReportLine line = DeviceDescriptionLine(registry, path);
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
  Print(ReadUptimeLines(3600, 1).Fields());
}

}  // namespace
}  // namespace corvane

int main() {
  corvane::Run();
  return 0;
}
