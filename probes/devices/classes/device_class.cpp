/*
 * Holds two tables: where each platform family keeps its class keys, and what each family calls a
 * kind of device. Both lookups share one walk: scan the root's subkeys for the first class key
 * whose class-name value equals className, then keep its path and its device subkey names. After
 * that they open each device key in turn. The Registry is used with one key open at a time, so
 * every successful OpenKey is paired with a CloseKey before the next one. FindDeviceKey keeps the
 * last device key that qualifies, and FindDeviceList gathers the description texts.
 */
#include "probes/devices/classes/device_class.h"

namespace corvane {
namespace {

struct RootRow {
  bool ntFamily;
  DeviceClassRoot root;
};

// The NT family names a class in its "Class" value; the other family uses the key's default value,
// given as "".
constexpr RootRow kRoots[] = {
    {true, {"System\\CurrentControlSet\\Control\\Class", "Class"}},
    {false, {"System\\CurrentControlSet\\Services\\Class", ""}},
};

struct ClassNameRow {
  DeviceClass kind;
  const char* nt;
  const char* other;  // display names, stored as the class keys' default values
};

constexpr ClassNameRow kClassNames[] = {
    {DeviceClass::Keyboard, "Keyboard", "Keyboard"},
    {DeviceClass::Mouse, "Mouse", "Mouse"},
    {DeviceClass::Monitor, "Monitor", "Monitors"},
    {DeviceClass::DisplayAdapter, "Display", "Display adapters"},
    {DeviceClass::Port, "Ports", "Ports (COM & LPT)"},
    {DeviceClass::Media, "MEDIA", "Sound, video and game controllers"},
};

constexpr char kDriverDesc[] = "DriverDesc";

struct ClassKey {
  std::string path;
  std::vector<std::string> devices;  // subkey names, in enumeration order
};

std::string Join(const std::string& parent, const std::string& child) {
  return parent + "\\" + child;
}

std::vector<std::string> SubkeysOf(Registry& registry, const std::string& path) {
  // A root that does not open gives no subkeys, so neither lookup finds a class key.
  if (!registry.OpenKey(path)) return {};
  std::vector<std::string> names = registry.SubkeyNames();
  registry.CloseKey();
  return names;
}

// The open key's class name, when it has one stored as text.
std::optional<std::string> ClassNameOfOpenKey(const Registry& registry, const char* matchValue) {
  // Checked first so that a missing value is not read; a value that is not text throws
  // RegistryError and the class key is skipped.
  if (!registry.ValueExists(matchValue)) return std::nullopt;
  try {
    return registry.ReadText(matchValue);
  } catch (const RegistryError&) {
    return std::nullopt;
  }
}

// The first class key named className, with its device keys; later class keys
// of the same name are never looked at.
std::optional<ClassKey> FindClassKey(Registry& registry, const DeviceClassRoot& root,
                                     const std::string& className) {
  // Returns on the first match in enumeration order, so a later duplicate class name is ignored.
  for (const std::string& name : SubkeysOf(registry, root.path)) {
    const std::string path = Join(root.path, name);
    // A class key that does not open is passed over, and the scan goes on.
    if (!registry.OpenKey(path)) continue;
    const std::optional<std::string> found = ClassNameOfOpenKey(registry, root.matchValue);
    if (found && *found == className) {
      // The device names are read while the class key is still open, before it is closed.
      ClassKey key{path, registry.SubkeyNames()};
      registry.CloseKey();
      return key;
    }
    registry.CloseKey();
  }
  return std::nullopt;
}

}  // namespace

DeviceClassRoot DeviceClassRootFor(bool ntFamily) {
  for (const RootRow& row : kRoots)
    if (row.ntFamily == ntFamily) return row.root;
  // Both bool values have a row, so this return is never reached.
  return kRoots[0].root;
}

const char* DeviceClassName(DeviceClass kind, bool ntFamily) {
  for (const ClassNameRow& row : kClassNames)
    if (row.kind == kind) return ntFamily ? row.nt : row.other;
  return "";
}

std::string FindDeviceKey(Registry& registry, const DeviceClassRoot& root,
                          const std::string& className, const std::string& requiredValue) {
  std::string path;
  const std::optional<ClassKey> classKey = FindClassKey(registry, root, className);
  if (!classKey) return path;
  // The loop does not stop at a match. If devices 0000 and 0001 both qualify, path ends as the
  // ...\0001 key.
  for (const std::string& device : classKey->devices) {
    const std::string devicePath = Join(classKey->path, device);
    if (!registry.OpenKey(devicePath)) continue;
    // An empty requiredValue makes every device key that opens qualify.
    if (requiredValue.empty() || registry.ValueExists(requiredValue)) path = devicePath;
    registry.CloseKey();
  }
  return path;
}

std::string FindDeviceList(Registry& registry, const DeviceClassRoot& root,
                           const std::string& className, std::vector<std::string>& list) {
  list.clear();
  const std::optional<ClassKey> classKey = FindClassKey(registry, root, className);
  // list was already emptied, so a missing class leaves the caller an empty list and an empty
  // path.
  if (!classKey) return {};
  for (const std::string& device : classKey->devices) {
    if (!registry.OpenKey(Join(classKey->path, device))) continue;
    if (registry.ValueExists(kDriverDesc)) {
      try {
        // Cut to 255 characters: a 300-character description keeps its first 255.
        list.push_back(registry.ReadText(kDriverDesc).substr(0, kDeviceDescriptionCapacity));
      } catch (const RegistryError&) {
        // a description that is not text names no device
      }
    }
    registry.CloseKey();
  }
  // The class path is returned even when no device key had a text description and list stays
  // empty.
  return classKey->path;
}

}  // namespace corvane
