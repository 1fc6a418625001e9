#pragma once
// The keyboard and mouse lines of the "Devices" section.

#include <string>

#include "probes/os/registry.h"
#include "probes/probed_text.h"

namespace corvane {

struct InputDeviceLines {
  ProbedText keyboard;
  ProbedText mouse;
};

// The "DriverDesc" text of the device key at path, cut to
// kDeviceDescriptionCapacity characters (empty text when it has none), or
// "Unknown?!" when there is no path or the key does not open. A
// description that is not text gives nothing.
ProbedText DeviceDescriptionLine(Registry& registry, const std::string& path);

// Both lines on this machine, keyboard first.
InputDeviceLines ReadInputDeviceLines();

}  // namespace corvane
