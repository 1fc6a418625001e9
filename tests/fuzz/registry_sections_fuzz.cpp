// The registry sections of the run over a registry of any content: the
// environment lines, the NT family's BIOS lines, the NT 4 adapter string and
// a device description. Whatever the values hold, no exception leaves them
// and every key they open is closed again.
#include "probes/devices/classes/display_lists.h"
#include "probes/devices/classes/input_devices.h"
#include "probes/os/bios.h"
#include "probes/os/environment.h"
#include "tests/fuzz/fuzz_check.h"
#include "tests/fuzz/fuzzed_values.h"
#include "tests/fuzz/memory_registry.h"

using namespace corvane;

namespace {

// The keys a fuzzed value can be stored under; the last one is also the single choice offered for
// the device path below, so DeviceDescriptionLine can find values under the key it is given.
const std::vector<std::string> kKeys = {
    "SOFTWARE\\Microsoft\\DirectX",
    "SYSTEM\\CurrentControlSet\\Control\\TimeZoneInformation",
    "SOFTWARE\\Microsoft\\Windows NT\\CurrentVersion",
    "SOFTWARE\\Microsoft\\Windows\\CurrentVersion",
    "HARDWARE\\DESCRIPTION\\System",
    "HARDWARE\\DEVICEMAP\\VIDEO",
    "System\\ControlSet001\\Services\\x\\Device0",
    "System\\CurrentControlSet\\Control\\Class\\{4D36E96B}\\0000",
};

// Value names a fuzzed value can be stored as; the empty name is one of them.
const std::vector<std::string> kValueNames = {
    "Version",         "InstalledVersion",  "StandardName",      "CurrentType",
    "RegisteredOrganization", "RegisteredOwner", "ProductID",     "Identifier",
    "SystemBiosVersion", "SystemBiosDate",  "\\Device\\Video0",
    "HardwareInformation.AdapterString",    "DriverDesc",        "",
};

// Texts FuzzedValue can choose from for a value's content.
const std::vector<std::string> kTexts = {
    "\\REGISTRY\\Machine\\System\\ControlSet001\\Services\\x\\Device0",
    "\\REGISTRY\\Machine\\",
    "4.08.01.0881",
    "Award Modular BIOS v4.51PG",
};

// The most values one input can store.
constexpr int kMostValues = 32;
constexpr size_t kAdapterStringCapacity = 255;

MemoryRegistry FuzzedRegistry(FuzzedDataProvider& input) {
  MemoryRegistry registry;
  // Stops after kMostValues stores or once the input is spent, whichever comes first; an empty
  // input gives an empty registry.
  for (int i = 0; i < kMostValues && input.remaining_bytes() > 0; ++i) {
    const std::string key = FuzzedText(input, kKeys);
    const std::string name = FuzzedText(input, kValueNames);
    registry.SetValue(key, name, FuzzedValue(input, kTexts));
  }
  return registry;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  FuzzedDataProvider input(data, size);
  const bool ntFamily = input.ConsumeBool();
  const std::string devicePath = FuzzedText(input, {kKeys.back()});
  MemoryRegistry registry = FuzzedRegistry(input);

  EnvironmentLines environment;
  ReadRegistryEnvironment(registry, ntFamily, environment);
  // Checked after each section, so a key left open is traced to the section that opened it.
  FUZZ_CHECK(!registry.HasOpenKey());

  const BiosLines bios = ReadRegistryBios(registry);
  FUZZ_CHECK(!registry.HasOpenKey());
  FUZZ_CHECK(!bios.copyright || bios.copyright->size() <= kBiosTextCapacity);
  // For any registry content, ReadRegistryBios must leave extendedInfo empty.
  FUZZ_CHECK(!bios.extendedInfo);

  // Starts with one entry, so the size check after the call fails if the call adds to what was
  // there rather than leaving at most one entry.
  std::vector<std::string> adapters = {"left over"};
  CollectVideoMapAdapter(registry, adapters);
  FUZZ_CHECK(!registry.HasOpenKey());
  FUZZ_CHECK(adapters.size() <= 1);
  FUZZ_CHECK(adapters.empty() || adapters.front().size() <= kAdapterStringCapacity);

  // Its line is not checked; only that it returns with every key it opened closed.
  DeviceDescriptionLine(registry, devicePath);
  FUZZ_CHECK(!registry.HasOpenKey());
  return 0;
}
