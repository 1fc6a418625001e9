/*
 * Tests the helpers that turn registry data into report text. ResolveKeyPath splits a path into a
 * from-root flag and the rest. TextOfValue and RawOfValue check a value's type before handing back
 * its bytes, and DirectXFromInstalledVersion builds a two-part version from raw bytes.
 * TextUpToFirstZero cuts at the first zero byte. Refusals are expected as RegistryError, carrying
 * the value's name.
 */
#include "probes/os/registry_value.h"

#include <gtest/gtest.h>

#include "probes/os/bios.h"
#include "probes/os/environment.h"
#include "probes/os/registry.h"

namespace corvane {
namespace {

// Builds a RegistryValue aggregate from a type code and its raw data bytes.
RegistryValue Value(uint32_t type, std::vector<uint8_t> data) { return RegistryValue{type, data}; }

// Copies each char into one byte; callers pass strings built with an explicit length so embedded
// zeros survive.
std::vector<uint8_t> Bytes(const std::string& text) { return {text.begin(), text.end()}; }

TEST(ResolveKeyPath, TakesALeadingBackslashOrNoOpenKeyAsTheRoot) {
  struct Case {
    const char* path;
    bool keyIsOpen;
    bool fromRoot;
    const char* rest;
  };
  // A path counts from the root when it starts with a backslash, which is then dropped, or when no
  // key is open; otherwise it is relative to the open key. An empty path with a key open stays
  // relative and empty.
  constexpr Case kCases[] = {
      {"SOFTWARE\\Microsoft", false, true, "SOFTWARE\\Microsoft"},
      {"SOFTWARE\\Microsoft", true, false, "SOFTWARE\\Microsoft"},
      {"\\SOFTWARE\\Microsoft", true, true, "SOFTWARE\\Microsoft"},
      {"\\SOFTWARE", false, true, "SOFTWARE"},
      {"", true, false, ""},
  };
  for (const Case& c : kCases) {
    SCOPED_TRACE(testing::Message() << c.path << (c.keyIsOpen ? " (key open)" : ""));
    const KeyPathRequest request = ResolveKeyPath(c.path, c.keyIsOpen);
    EXPECT_EQ(c.fromRoot, request.fromRoot);
    EXPECT_EQ(c.rest, request.path);
  }
}

TEST(TextOfValue, ReadsBothTextTypesUpToTheFirstZero) {
  // The length 13 keeps the terminating zero in the data. The 8-byte case has a byte after the
  // zero that must not appear in the result. Data with no zero is read to its end, and empty data
  // gives an empty string.
  const RegistryValue version = Value(kRegSz, Bytes(std::string("4.09.00.0904\0", 13)));
  EXPECT_EQ("4.09.00.0904", TextOfValue("Version", version));
  const RegistryValue path = Value(kRegExpandSz, Bytes(std::string("%TEMP%\0x", 8)));
  EXPECT_EQ("%TEMP%", TextOfValue("Path", path));
  EXPECT_EQ("no terminator", TextOfValue("Name", Value(kRegSz, Bytes("no terminator"))));
  EXPECT_EQ("", TextOfValue("Empty", Value(kRegSz, {})));
}

TEST(TextOfValue, RefusesEveryOtherTypeWithTheValueName) {
  // Only the two text types are read as text. Each type here must throw even though its bytes look
  // like text, and the message quotes the value name.
  for (uint32_t type : {kRegNone, kRegBinary, kRegDword, kRegMultiSz}) {
    SCOPED_TRACE(type);
    try {
      TextOfValue("Identifier", Value(type, Bytes(std::string("AT\0", 3))));
      // Reached only when TextOfValue returned instead of throwing.
      ADD_FAILURE() << "a value of type " << type << " was read as text";
    } catch (const RegistryError& error) {
      EXPECT_STREQ("Invalid data type for 'Identifier'", error.what());
    }
  }
}

TEST(RawOfValue, GivesBinaryValuesThatFitTheCapacity) {
  const std::vector<uint8_t> eight = {0, 0, 0, 9, 0, 0, 0, 0};
  // Binary data comes back whole when its size is at most the capacity. Eight bytes against a
  // capacity of 4 throws, as does any non-binary type whatever the capacity.
  EXPECT_EQ(eight, RawOfValue("InstalledVersion", Value(kRegBinary, eight), 8));
  EXPECT_EQ(std::vector<uint8_t>{}, RawOfValue("Empty", Value(kRegBinary, {}), 4));
  EXPECT_THROW(RawOfValue("InstalledVersion", Value(kRegBinary, eight), 4), RegistryError);
  EXPECT_THROW(RawOfValue("SystemBiosVersion", Value(kRegMultiSz, Bytes("A")), 255),
               RegistryError);
  EXPECT_THROW(RawOfValue("Version", Value(kRegSz, Bytes("A")), 255), RegistryError);
}

TEST(DirectXFromInstalledVersion, JoinsTheFirstByteOfEachHalf) {
  // For four bytes the halves start at bytes 0 and 2, so {4, 7, 9, 5} gives 4 and 9. For eight
  // bytes they start at 0 and 4. A half with no byte reads as 0, so {7} gives 7.0 and empty data
  // gives 0.0.
  EXPECT_EQ("4.9", DirectXFromInstalledVersion({4, 7, 9, 5}));
  EXPECT_EQ("0.0", DirectXFromInstalledVersion({0, 0, 0, 9, 0, 0, 0, 0}));
  EXPECT_EQ("8.1", DirectXFromInstalledVersion({8, 0, 0, 0, 1, 0, 0, 0}));
  EXPECT_EQ("7.0", DirectXFromInstalledVersion({7}));
  EXPECT_EQ("0.0", DirectXFromInstalledVersion({}));
}

TEST(TextUpToFirstZero, StopsAtTheFirstZeroOrTheEnd) {
  EXPECT_EQ("Award", TextUpToFirstZero(Bytes(std::string("Award\0BIOS", 10))));
  EXPECT_EQ("no zero", TextUpToFirstZero(Bytes("no zero")));
  EXPECT_EQ("", TextUpToFirstZero(Bytes(std::string("\0x", 2))));
}

}  // namespace
}  // namespace corvane
