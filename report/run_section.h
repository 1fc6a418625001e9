#pragma once
// The steps of a collection run, in the order it takes them. The report
// records the ones that failed.

#include <cstddef>
#include <cstdint>

namespace corvane {

enum class RunSection : uint8_t {
  Drives,
  Processor,
  FeatureBoxes,
  Version,
  OperatingSystem,
  Environment,
  LockBoxes,
  Memory,
  TimeSinceBoot,
  Bios,
  KeyboardAndMouse,
  DeviceLists,
  DisplayMode,
  Media,
  Multimedia,
  Network,
};
inline constexpr size_t kRunSectionCount = static_cast<size_t>(RunSection::Network) + 1;

// "drives", "processor", ... as a message names the step.
const char* RunSectionName(RunSection section);

}  // namespace corvane
