/*
 * Turns a device key path into a keyboard or mouse line. A missing or unopenable key gives
 * "Unknown?!"; otherwise the capped DriverDesc is read, with read errors left to
 * NothingOnReadError.
 */
#include "probes/devices/classes/input_devices.h"

#include "probes/devices/classes/device_class.h"
#include "probes/placeholders.h"

namespace corvane {

ProbedText DeviceDescriptionLine(Registry& registry, const std::string& path) {
  if (path.empty() || !registry.OpenKey(path)) return std::string(kUnknown);
  ProbedText line = NothingOnReadError(
      [&] { return registry.ReadText("DriverDesc").substr(0, kDeviceDescriptionCapacity); });
  registry.CloseKey();
  return line;
}

}  // namespace corvane
