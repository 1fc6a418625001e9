#pragma once
// The registry's device classes: where each platform family keeps them, how a
// class key is recognised, and the two lookups that walk them.

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "probes/os/registry.h"

namespace corvane {

// Where a family keeps its class keys (under HKEY_LOCAL_MACHINE), and the value
// of a class key that holds its class name ("" is the key's default value).
struct DeviceClassRoot {
  const char* path;
  const char* matchValue;
};

DeviceClassRoot DeviceClassRootFor(bool ntFamily);

enum class DeviceClass { Keyboard, Mouse, Monitor, DisplayAdapter, Port, Media };

// The class name a family stores for a kind of device, such as "Monitor" on the
// NT family and "Monitors" on the other.
const char* DeviceClassName(DeviceClass kind, bool ntFamily);

// The path of the last device key of the first class key named className that
// opens and, when requiredValue is not empty, has that value; empty when none
// qualifies. Class names match whole, case-sensitive. A class key whose class
// name is not text is skipped. The registry must have no key open.
std::string FindDeviceKey(Registry& registry, const DeviceClassRoot& root,
                          const std::string& className, const std::string& requiredValue);

// The most characters of a "DriverDesc" that are shown: the longest description
// the system's device installer writes. A longer one, made by hand, is cut: a
// memo line tens of thousands of characters long stalls the window for seconds.
inline constexpr size_t kDeviceDescriptionCapacity = 255;

// Empties list, then adds the "DriverDesc" text of every device key of the first
// class key named className, in enumeration order, each cut to
// kDeviceDescriptionCapacity characters; a device key without a text
// "DriverDesc" is skipped. Gives the class key's path, or empty text when no
// class key matches.
std::string FindDeviceList(Registry& registry, const DeviceClassRoot& root,
                           const std::string& className, std::vector<std::string>& list);

// The same two lookups on this machine: the family from GetVersionEx, the
// registry through a read-only reader.
std::string GetDeviceKey(const std::string& ClassName, const std::string& RequiredValue);
std::string GetDeviceList(const std::string& ClassName, std::vector<std::string>& List);

}  // namespace corvane
