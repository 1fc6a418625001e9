/*
 * Checks MultimediaLineText. It takes the major version from the high byte and the minor from the
 * low byte of the version's low 16 bits, so 0x0105 gives v1.5. Any non-zero result code gives
 * "UnAvailable?!" instead.
 */
#include <gtest/gtest.h>

#include <cstdint>

#include "probes/devices/multimedia.h"

namespace corvane {
namespace {

struct MediaCase {
  uint32_t result;
  const char* productName;
  uint32_t driverVersion;
  const char* line;
};

constexpr MediaCase kMediaCases[] = {
    {0, "WaveCard", 0x0105, "WaveCard v1.5"},
    {0, "Synth", 0x0A00, "Synth v10.0"},
    {0, "Mixer", 0, "Mixer v0.0"},
    {0, "Wide", 0xFFFF, "Wide v255.255"},
    {0, "High bits", 0xABCD0302, "High bits v3.2"},  // only bits 0-15 count
    {0, "", 0x0400, " v4.0"},
    {2, "WaveCard", 0x0105, "UnAvailable?!"},  // no such device
    {1, "", 0, "UnAvailable?!"},
    {0xFFFFFFFFu, "", 0, "UnAvailable?!"},
};

TEST(MultimediaLineText, NamesTheDeviceAndItsDriverVersion) {
  for (const MediaCase& c : kMediaCases) {
    SCOPED_TRACE(c.line);
    EXPECT_EQ(c.line, MultimediaLineText(c.result, c.productName, c.driverVersion));
  }
}

}  // namespace
}  // namespace corvane
