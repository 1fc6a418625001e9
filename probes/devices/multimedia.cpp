/*
 * Formats one multimedia device line from a capability query's result code, the product name and
 * the two low bytes of the driver version.
 */
#include "probes/devices/multimedia.h"

#include "probes/placeholders.h"

namespace corvane {

std::string MultimediaLineText(uint32_t result, const std::string& productName,
                               uint32_t driverVersion) {
  if (result != 0) return kUnavailable;
  // A driver version of 0x0105 gives major 1 and minor 5, so "v1.5"; bits above 15 are dropped.
  const uint32_t major = (driverVersion >> 8) & 0xFF;
  const uint32_t minor = driverVersion & 0xFF;
  return productName + " v" + std::to_string(major) + "." + std::to_string(minor);
}

}  // namespace corvane
