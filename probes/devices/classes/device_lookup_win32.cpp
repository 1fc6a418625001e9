// The lookups on this machine's registry, through the read-only reader.
#include "probes/devices/classes/device_class.h"
#include "probes/devices/classes/display_lists.h"
#include "probes/devices/classes/input_devices.h"
#include "probes/os/registry_reader.h"

namespace corvane {
namespace {

// The lookups ask the system for the family themselves, once per call.
DeviceClassRoot CurrentClassRoot() {
  return DeviceClassRootFor(ReadVersionRecord().IsNtFamily());
}

// Reads the version record itself, and GetDeviceKey reads it again, so the family is asked twice
// per line.
ProbedText InputDeviceLine(DeviceClass kind) {
  const bool ntFamily = ReadVersionRecord().IsNtFamily();
  // An empty required value takes the last device key of the class that opens.
  const std::string path = GetDeviceKey(DeviceClassName(kind, ntFamily), "");
  RegistryReader registry;
  // An empty path from GetDeviceKey becomes "Unknown?!" inside DeviceDescriptionLine.
  return DeviceDescriptionLine(registry, path);
}

}  // namespace

std::string GetDeviceKey(const std::string& ClassName, const std::string& RequiredValue) {
  // Each lookup builds its own reader for just this call.
  RegistryReader registry;
  return FindDeviceKey(registry, CurrentClassRoot(), ClassName, RequiredValue);
}

std::string GetDeviceList(const std::string& ClassName, std::vector<std::string>& List) {
  RegistryReader registry;
  return FindDeviceList(registry, CurrentClassRoot(), ClassName, List);
}

InputDeviceLines ReadInputDeviceLines() {
  InputDeviceLines lines;
  // The keyboard is read before the mouse, each through its own class lookup.
  lines.keyboard = InputDeviceLine(DeviceClass::Keyboard);
  lines.mouse = InputDeviceLine(DeviceClass::Mouse);
  return lines;
}

void GetMonitorList(const VersionRecord& version, std::vector<std::string>& list) {
  // Only the list is wanted; the class key path that GetDeviceList returns is dropped.
  GetDeviceList(DeviceClassName(DeviceClass::Monitor, version.IsNtFamily()), list);
}

void GetAdapterList(const VersionRecord& version, std::vector<std::string>& list) {
  // NT before major version 5 keeps the adapter in the video device map, not in the display class.
  if (AdapterSourceFor(version) == AdapterSource::VideoDeviceMap) {
    RegistryReader registry;
    CollectVideoMapAdapter(registry, list);
    return;
  }
  GetDeviceList(DeviceClassName(DeviceClass::DisplayAdapter, version.IsNtFamily()), list);
}

}  // namespace corvane
