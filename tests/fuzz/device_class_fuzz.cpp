// The device-class lookups over class keys of any content: names, match
// values and descriptions of any type and text. A lookup names only a device
// key of the class asked for, closes every key it opens, and lets no
// exception out.
#include "probes/devices/classes/device_class.h"
#include "probes/devices/classes/input_devices.h"
#include "tests/fuzz/fuzz_check.h"
#include "tests/fuzz/fuzzed_values.h"
#include "tests/fuzz/memory_registry.h"

using namespace corvane;

namespace {

// Includes names that differ only in letter case, and an empty name, so the caseless comparison
// and an empty class name are both exercised.
const std::vector<std::string> kClassNames = {
    "Keyboard", "Mouse",  "Monitor", "Monitors", "Display", "Display adapters",
    "Ports",    "Ports (COM & LPT)", "MEDIA", "Sound, video and game controllers",
    "keyboard", "",
};

// An empty part makes AddKey refuse the key, and the nested name puts a key two levels below its
// parent.
const std::vector<std::string> kSubkeyNames = {"0000", "0001", "{4D36E96B}", "0000\\0001", ""};

constexpr int kMostClasses = 6;
constexpr int kMostDevices = 5;

// Adds one class key under the root, which may carry a match value, plus up to five device keys
// that may carry a description. Value names are fuzzed too, so they often miss what the lookups
// read.
void AddClass(FuzzedDataProvider& input, const DeviceClassRoot& root, MemoryRegistry& registry) {
  const std::string classPath = std::string(root.path) + "\\" + FuzzedText(input, kSubkeyNames);
  if (!registry.AddKey(classPath)) return;
  if (input.ConsumeBool())
    registry.SetValue(classPath, FuzzedText(input, {root.matchValue}),
                      FuzzedValue(input, kClassNames));
  const int devices = input.ConsumeIntegralInRange(0, kMostDevices);
  for (int i = 0; i < devices; ++i) {
    const std::string devicePath = classPath + "\\" + FuzzedText(input, kSubkeyNames);
    if (!registry.AddKey(devicePath)) continue;
    if (input.ConsumeBool())
      registry.SetValue(devicePath, FuzzedText(input, {"DriverDesc"}),
                        FuzzedValue(input, {"Standard 101/102-Key Keyboard"}));
  }
}

bool BeginsWith(const std::string& text, const std::string& prefix) {
  return text.compare(0, prefix.size(), prefix) == 0;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  FuzzedDataProvider input(data, size);
  const DeviceClassRoot root = DeviceClassRootFor(input.ConsumeBool());
  const std::string className = FuzzedText(input, kClassNames);
  // An empty value asks for no particular value, and the value check after the lookup is then
  // skipped.
  const std::string requiredValue = input.ConsumeBool() ? "" : "DriverDesc";
  MemoryRegistry registry;
  // AddKey also adds missing parents, so the root key is absent only when no class key was added
  // either.
  if (input.ConsumeBool()) registry.AddKey(root.path);
  const int classes = input.ConsumeIntegralInRange(0, kMostClasses);
  for (int i = 0; i < classes; ++i) AddClass(input, root, registry);

  const std::string classPrefix = std::string(root.path) + "\\";
  const std::string path = FindDeviceKey(registry, root, className, requiredValue);
  // The lookup must leave no key open, whether it found a device or not.
  FUZZ_CHECK(!registry.HasOpenKey());
  if (!path.empty()) {
    FUZZ_CHECK(BeginsWith(path, classPrefix));
    // With no key open, OpenKey resolves the found path from the root, so the found path must name
    // a real key.
    FUZZ_CHECK(registry.OpenKey(path));
    FUZZ_CHECK(requiredValue.empty() || registry.ValueExists(requiredValue));
    // Closes the key so the next lookup starts with nothing open.
    registry.CloseKey();
  }

  // The stale entry means an empty class path can only pass the check below if FindDeviceList has
  // cleared the list.
  std::vector<std::string> list = {"left over"};
  const std::string classPath = FindDeviceList(registry, root, className, list);
  FUZZ_CHECK(!registry.HasOpenKey());
  FUZZ_CHECK(!classPath.empty() || list.empty());
  FUZZ_CHECK(classPath.empty() || BeginsWith(classPath, classPrefix));
  // A device key found earlier must lie under the class key that FindDeviceList picks.
  FUZZ_CHECK(path.empty() || BeginsWith(path, classPath + "\\"));

  // The path may be empty. Only the fact that no key is left open is checked, and an exception
  // escaping here would end the run as a finding.
  DeviceDescriptionLine(registry, path);
  FUZZ_CHECK(!registry.HasOpenKey());
  return 0;
}
