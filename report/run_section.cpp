/*
 * Names each step of a collection run for messages.
 */
#include "report/run_section.h"

namespace corvane {

const char* RunSectionName(RunSection section) {
  static constexpr const char* kNames[kRunSectionCount] = {
      "drives",  "processor", "feature boxes",      "version",      "operating system",
      "environment", "lock boxes", "memory",        "time since boot", "BIOS",
      "keyboard and mouse", "device lists", "display mode", "media", "multimedia",
      "network",
  };
  // Indexed by the enum's value, so the names' order must match RunSection's; a name left out of
  // the initializer would be a null pointer.
  return kNames[static_cast<size_t>(section)];
}

}  // namespace corvane
