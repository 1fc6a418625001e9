/*
 * Checks helpers that turn raw registry data into display text. MultiStringToText flattens a
 * multi-string buffer, and AdapterKeyPath cuts a kernel registry path down to the part below the
 * machine root. AdapterSourceFor picks where adapters are listed from by OS version.
 * DeviceClassName and DeviceClassRootFor give class names and the class root for each OS family.
 */
#include "probes/devices/classes/display_lists.h"

#include <gtest/gtest.h>

#include "probes/devices/classes/device_class.h"

namespace corvane {
namespace {

// Copies every byte; the callers build strings with explicit lengths so that embedded zeros
// survive.
std::vector<uint8_t> Bytes(const std::string& text) { return {text.begin(), text.end()}; }

TEST(MultiStringToText, KeepsNonZeroBytesUpToTwoZerosInARow) {
  struct Case {
    const char* what;
    std::vector<uint8_t> buffer;
    const char* expected;
  };
  // Single zero bytes are dropped, and reading stops at the first two zeros in a row, so bytes
  // after them ("x", "tail") never appear.
  const Case kCases[] = {
      {"UTF-16 string", Bytes(std::string("S\0t\0e\0a\0l\0t\0h\0\0\0x\0", 18)), "Stealth"},
      {"two 8-bit strings", Bytes(std::string("Cirrus\0Logic\0\0tail", 19)), "CirrusLogic"},
      {"leading double zero", Bytes(std::string("\0\0Wine", 6)), ""},
      {"no terminator within the buffer", Bytes(std::string("V\0G\0A", 5)), "VGA"},
      {"single zero at the end", Bytes(std::string("A\0", 2)), "A"},
      {"empty buffer", {}, ""},
  };
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(c.expected, MultiStringToText(c.buffer));
  }
}

TEST(AdapterKeyPath, KeepsWhatFollowsMachine) {
  struct Case {
    std::string value;
    std::string expected;
  };
  // The result starts after the first "Machine\" found, so a later one stays in it. A value
  // shorter than eight characters gives an empty result, and the result is cut to 255 characters.
  const Case kCases[] = {
      {"\\REGISTRY\\Machine\\System\\ControlSet001\\Services\\x\\Device0",
       "System\\ControlSet001\\Services\\x\\Device0"},
      {"\\Registry\\Machine\\A\\Machine\\B", "A\\Machine\\B"},
      // Case-sensitive: without "Machine\" the text from the eighth character on.
      {"\\REGISTRY\\MACHINE\\System\\Video", "RY\\MACHINE\\System\\Video"},
      {"\\Device\\Video\\Key", "\\Video\\Key"},
      {"short", ""},
      {"\\REGISTRY\\Machine\\", ""},
      {"\\REGISTRY\\Machine\\" + std::string(300, 'k'), std::string(255, 'k')},
  };
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.value);
    EXPECT_EQ(c.expected, AdapterKeyPath(c.value));
  }
}

TEST(AdapterSourceFor, UsesTheVideoMapOnlyBeforeNt5) {
  struct Case {
    uint32_t platform, major;
    AdapterSource expected;
  };
  // Only platform 2 with a major version below 5 reads the video device map; platform 1 and NT 5
  // or later use the display class.
  constexpr Case kCases[] = {
      {2, 3, AdapterSource::VideoDeviceMap},
      {2, 4, AdapterSource::VideoDeviceMap},
      {2, 5, AdapterSource::DisplayClass},
      {2, 6, AdapterSource::DisplayClass},
      {1, 4, AdapterSource::DisplayClass},
  };
  for (const Case& c : kCases) {
    SCOPED_TRACE(testing::Message() << "platform " << c.platform << ", major " << c.major);
    VersionRecord version;
    version.platform = c.platform;
    version.major = c.major;
    EXPECT_EQ(c.expected, AdapterSourceFor(version));
  }
}

TEST(DeviceClassName, DiffersByFamilyWhereTheOtherFamilyStoresDisplayNames) {
  struct Case {
    DeviceClass kind;
    const char* nt;
    const char* other;
  };
  // nt is what DeviceClassName returns when passed true, other when passed false; they differ for
  // monitors, adapters, ports and media.
  constexpr Case kCases[] = {
      {DeviceClass::Keyboard, "Keyboard", "Keyboard"},
      {DeviceClass::Mouse, "Mouse", "Mouse"},
      {DeviceClass::Monitor, "Monitor", "Monitors"},
      {DeviceClass::DisplayAdapter, "Display", "Display adapters"},
      {DeviceClass::Port, "Ports", "Ports (COM & LPT)"},
      {DeviceClass::Media, "MEDIA", "Sound, video and game controllers"},
  };
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.nt);
    EXPECT_STREQ(c.nt, DeviceClassName(c.kind, true));
    EXPECT_STREQ(c.other, DeviceClassName(c.kind, false));
  }
  // The true family matches a "Class" value under Control\Class; the other family uses
  // Services\Class with an empty match value.
  EXPECT_STREQ("System\\CurrentControlSet\\Control\\Class", DeviceClassRootFor(true).path);
  EXPECT_STREQ("Class", DeviceClassRootFor(true).matchValue);
  EXPECT_STREQ("System\\CurrentControlSet\\Services\\Class", DeviceClassRootFor(false).path);
  EXPECT_STREQ("", DeviceClassRootFor(false).matchValue);
}

}  // namespace
}  // namespace corvane
