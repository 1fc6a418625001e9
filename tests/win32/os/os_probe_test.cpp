// The operating-system probes against a real registry and a real process.
// Each wine test of CMakeLists.txt imports a few fixtures and runs the tests
// that show them (by filter), so every case keeps its own small fixture.
#include <windows.h>

#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <regex>
#include <string>

#include "probes/os/bios.h"
#include "probes/os/environment.h"
#include "probes/os/uptime.h"
#include "probes/os/version.h"
#include "tests/win32/os/scratch_registry.h"

namespace corvane {
namespace {

// Read directly through SystemText, so the expected time zone does not pass through the probe
// under test.
constexpr char kTimeZoneKey[] = "SYSTEM\\CurrentControlSet\\Control\\TimeZoneInformation";
// Holds the Identifier value compared against the BIOS name line.
constexpr char kSystemKey[] = "HARDWARE\\DESCRIPTION\\System";

// A text value read with plain calls, to hold the probes against.
std::string SystemText(const char* key, const char* value) {
  HKEY opened = nullptr;
  // A key that cannot be opened gives an empty string instead of failing the test.
  if (RegOpenKeyExA(HKEY_LOCAL_MACHINE, key, 0, KEY_READ, &opened) != ERROR_SUCCESS) return {};
  char text[256] = {};
  // One byte is held back so the text always ends with a zero: even a 255-byte value leaves
  // text[255] as zero.
  DWORD size = sizeof text - 1;
  // The status and type are not checked; the result is whatever zero-terminated text the buffer
  // holds afterwards.
  RegQueryValueExA(opened, value, nullptr, nullptr, reinterpret_cast<BYTE*>(text), &size);
  RegCloseKey(opened);
  return text;
}

std::string Environment(const char* name) {
  const char* value = std::getenv(name);
  // An unset variable gives an empty string, so the comparison still has a value.
  return value ? value : "";
}

// Runs only the registry half of the environment probe against a scratch root, starting from a
// default EnvironmentLines.
EnvironmentLines ScratchEnvironment(const std::string& root, bool ntFamily) {
  ScratchRegistry registry("SOFTWARE\\Corvane Test\\" + root);
  EnvironmentLines lines;
  ReadRegistryEnvironment(registry, ntFamily, lines);
  return lines;
}

// Tests tell a line the probe left alone (no value) from one it set to the unknown marker text.
const ProbedText kUnchanged = std::nullopt;
const ProbedText kUnknownLine = std::string("Unknown?!");

TEST(Environment, ShowsPathsAndNamesAsTheSystemGivesThem) {
  const EnvironmentLines lines = ReadEnvironmentLines(ReadVersionRecord());
  EXPECT_EQ(ProbedText("C:\\windows"), lines.windowsPath);
  EXPECT_EQ(ProbedText("C:\\windows\\system32"), lines.systemPath);
  ASSERT_TRUE(lines.tempPath.has_value());
  ASSERT_FALSE(lines.tempPath->empty());
  // The temporary path is expected to end with a backslash and to name something that exists.
  EXPECT_EQ('\\', lines.tempPath->back()) << *lines.tempPath;
  EXPECT_NE(INVALID_FILE_ATTRIBUTES, GetFileAttributesA(lines.tempPath->c_str()));
  EXPECT_EQ(ProbedText(Environment("COMPUTERNAME")), lines.computerName);
  EXPECT_EQ(ProbedText(Environment("USERNAME")), lines.loginName);
  EXPECT_EQ(Environment("USERNAME"), GetLoginName());
  // Wine writes the host's zone into this key whenever a process starts.
  EXPECT_EQ(ProbedText(SystemText(kTimeZoneKey, "StandardName")), lines.timeZone);
}

// The same call expects a different version in each of these cases because each case runs against
// its own imported fixture; run in one process, at most one of them could pass.
TEST(DirectX, ShowsVersionOverInstalledVersion) {
  EXPECT_EQ(ProbedText("4.08.01.0881"), ReadEnvironmentLines(ReadVersionRecord()).directX);
}

TEST(DirectX, ShowsFourByteInstalledVersion) {
  EXPECT_EQ(ProbedText("6.2"), ReadEnvironmentLines(ReadVersionRecord()).directX);
}

TEST(DirectX, ShowsEightByteInstalledVersion) {
  EXPECT_EQ(ProbedText("7.1"), ReadEnvironmentLines(ReadVersionRecord()).directX);
}

TEST(DirectX, AbsentKeyLeavesTheLine) {
  const EnvironmentLines lines = ReadEnvironmentLines(ReadVersionRecord());
  EXPECT_EQ(kUnchanged, lines.directX);
  // The time zone line is still filled, so a missing DirectX key does not stop the rest of the
  // section.
  EXPECT_TRUE(lines.timeZone.has_value());
}

TEST(DirectX, VersionNotTextLeavesTheLineAndTheSectionGoesOn) {
  const EnvironmentLines lines = ReadEnvironmentLines(ReadVersionRecord());
  EXPECT_EQ(kUnchanged, lines.directX);
  EXPECT_EQ(ProbedText(SystemText(kTimeZoneKey, "StandardName")), lines.timeZone);
  EXPECT_TRUE(lines.title.has_value());
  EXPECT_TRUE(lines.serial.has_value());
}

// The title and the three registration lines of this machine's environment.
void ExpectTitleAndRegistration(const ProbedText& title, const char* serial) {
  const EnvironmentLines lines = ReadEnvironmentLines(ReadVersionRecord());
  EXPECT_EQ(title, lines.title);
  // Company and owner are the same in every case; only the title and serial differ.
  EXPECT_EQ(ProbedText("Corvane Test Company"), lines.company);
  EXPECT_EQ(ProbedText("Test Owner"), lines.owner);
  EXPECT_EQ(ProbedText(serial), lines.serial);
}

TEST(Title, NtKeyWithoutCurrentTypeStillGivesTheRegistration) {
  // The unknown marker for the title, alongside filled registration lines, shows that the title
  // falls back alone.
  ExpectTitleAndRegistration(kUnknownLine, "55555-OEM-1234567-00001");
}

TEST(Title, OtherFamilyReadsVersionFromTheWindowsKey) {
  ExpectTitleAndRegistration(ProbedText("Windows 98"), "12345-OEM-0012345-12345");
}

TEST(NtBios, BinaryVersionShowsItsTextUpToTheFirstZero) {
  const BiosLines lines = ReadBiosLines(ReadVersionRecord());
  EXPECT_EQ(ProbedText("AT/AT COMPATIBLE"), lines.name);
  EXPECT_EQ(ProbedText("07/15/95"), lines.date);
  EXPECT_EQ(ProbedText("Award Modular BIOS v4.51PG"), lines.copyright);
  EXPECT_EQ(kUnchanged, lines.extendedInfo);
}

TEST(NtBios, MultiStringVersionLeavesTheCopyright) {
  const BiosLines lines = ReadBiosLines(ReadVersionRecord());
  // The name is compared with the system key's Identifier, read directly, so the expectation
  // follows whatever that key holds.
  EXPECT_EQ(ProbedText(SystemText(kSystemKey, "Identifier")), lines.name);
  EXPECT_EQ(ProbedText("01/02/03"), lines.date);
  EXPECT_EQ(kUnchanged, lines.copyright);
  EXPECT_EQ(kUnchanged, lines.extendedInfo);
}

TEST(NtBios, VersionLongerThanTheBufferLeavesTheCopyright) {
  const BiosLines lines = ReadBiosLines(ReadVersionRecord());
  EXPECT_EQ(ProbedText("02/03/04"), lines.date);
  EXPECT_EQ(kUnchanged, lines.copyright);
}

TEST(NtBios, AbsentKeyWritesNoLine) {
  const BiosLines lines = ReadBiosLines(ReadVersionRecord());
  // Each kBiosTexts entry pairs an address with a pointer to a BiosLines member; lines.*text.line
  // picks that member, so the loop covers every line the table lists.
  for (const BiosText& text : kBiosTexts) {
    // The address, printed in hex, ties a failure to the line it belongs to.
    SCOPED_TRACE(testing::Message() << std::hex << text.address);
    EXPECT_EQ(kUnchanged, lines.*text.line);
  }
}

TEST(NtBios, BinaryIdentifierLeavesOnlyTheNameLine) {
  const BiosLines lines = ReadBiosLines(ReadVersionRecord());
  EXPECT_EQ(kUnchanged, lines.name);
  EXPECT_EQ(ProbedText("Phoenix BIOS 4.0"), lines.copyright);
  EXPECT_EQ(ProbedText("12/31/99"), lines.date);
}

// Wine rewrites the time zone key and keeps the title key open in its own
// processes, so these cases are shown on scratch keys that mirror the paths.
TEST(ScratchKeys, TimeZoneWithoutStandardNameIsUnknown) {
  // Passing true selects the NT-family reading of the scratch keys.
  EXPECT_EQ(kUnknownLine, ScratchEnvironment("Time zone without StandardName", true).timeZone);
}

TEST(ScratchKeys, AbsentTimeZoneKeyLeavesTheLine) {
  EXPECT_EQ(kUnchanged, ScratchEnvironment("Time zone absent", true).timeZone);
}

TEST(ScratchKeys, AbsentTitleKeyGivesFourUnknownLines) {
  // Both families must turn an absent title key into the unknown marker on all four lines.
  for (bool ntFamily : {true, false}) {
    SCOPED_TRACE(ntFamily ? "NT family" : "other family");
    const EnvironmentLines lines = ScratchEnvironment("Title key absent", ntFamily);
    EXPECT_EQ(kUnknownLine, lines.title);
    EXPECT_EQ(kUnknownLine, lines.company);
    EXPECT_EQ(kUnknownLine, lines.owner);
    EXPECT_EQ(kUnknownLine, lines.serial);
  }
}

TEST(ScratchKeys, InstalledVersionLongerThanEightBytesLeavesTheLine) {
  EXPECT_EQ(kUnchanged, ScratchEnvironment("DirectX installed version too long", true).directX);
}

// Wine keeps the first megabyte committed but without access, and a guarded
// read fails there too, so there the lines show "UnAvailable?!"; where the
// pages can be read, each line is the text found there.
TEST(BiosArea, EachLineIsTheTextThereOrUnAvailable) {
  const BiosLines lines = ReadBiosLines(ReadVersionRecord());
  for (const BiosText& text : kBiosTexts) {
    SCOPED_TRACE(testing::Message() << std::hex << text.address);
    // Each table address is used as a pointer in this process, so reading it directly gives the
    // expected text wherever it is readable.
    const char* there = reinterpret_cast<const char*>(static_cast<uintptr_t>(text.address));
    // IsBadReadPtr checks one byte to choose which expectation applies.
    if (!IsBadReadPtr(there, 1)) {
      // The expected text stops at the first zero or after kBiosTextCapacity bytes, whichever
      // comes first.
      const std::string expected(there, strnlen(there, kBiosTextCapacity));
      EXPECT_EQ(ProbedText(expected), lines.*text.line);
    } else {
      EXPECT_EQ(ProbedText("UnAvailable?!"), lines.*text.line);
    }
  }
}

// Three pages: the first readable, the second without access, the third
// reserved and never committed.
class MemoryText : public testing::Test {
 protected:
  void SetUp() override {
    SYSTEM_INFO info;
    GetSystemInfo(&info);
    page_ = info.dwPageSize;
    // Reserving all three pages in one call keeps them contiguous, so the readable page is
    // followed directly by the one without access and then by the uncommitted one.
    base_ = static_cast<char*>(VirtualAlloc(nullptr, 3 * page_, MEM_RESERVE, PAGE_NOACCESS));
    ASSERT_NE(nullptr, base_);
    // Only the first two pages are committed; the third stays reserved.
    ASSERT_NE(nullptr, VirtualAlloc(base_, 2 * page_, MEM_COMMIT, PAGE_READWRITE));
    // The readable page is filled with 'x' and holds no zero, so a read near its end runs up to
    // the next page.
    std::memset(base_, 'x', page_);
    DWORD old = 0;
    // The second page stays committed but loses all access, which keeps 'no access' apart from
    // 'not committed' as failure cases.
    ASSERT_TRUE(VirtualProtect(base_ + page_, page_, PAGE_NOACCESS, &old));
  }
  void TearDown() override {
    if (base_) VirtualFree(base_, 0, MEM_RELEASE);
  }
  // Turns an offset in the block into an address in the form the probe takes.
  uintptr_t At(size_t offset) const { return reinterpret_cast<uintptr_t>(base_ + offset); }

  size_t page_ = 0;
  char* base_ = nullptr;
};

TEST_F(MemoryText, ReadsOnlyWhatTheProcessCanRead) {
  // Copying 11 bytes takes the ten letters and their terminating zero.
  std::memcpy(base_, "Award BIOS", 11);
  // Both read modes must agree in every case below.
  for (bool guarded : {false, true}) {
    SCOPED_TRACE(guarded ? "with the guarded check" : "memory query only");
    EXPECT_EQ(ProbedText("Award BIOS"), ReadMemoryText(At(0), guarded));
    // From offset 100 no zero comes before the page ends, so the text is cut at kBiosTextCapacity
    // characters.
    EXPECT_EQ(ProbedText(std::string(kBiosTextCapacity, 'x')), ReadMemoryText(At(100), guarded));
    // Starting three bytes before the readable page ends, the text stops at the page boundary with
    // three x's instead of reading into the inaccessible page.
    EXPECT_EQ(ProbedText("xxx"), ReadMemoryText(At(page_ - 3), guarded));
    // A start on the no-access page, on the uncommitted page or at address zero each gives the
    // unavailable marker.
    EXPECT_EQ(ProbedText("UnAvailable?!"), ReadMemoryText(At(page_), guarded));
    EXPECT_EQ(ProbedText("UnAvailable?!"), ReadMemoryText(At(2 * page_), guarded));
    EXPECT_EQ(ProbedText("UnAvailable?!"), ReadMemoryText(0, guarded));
  }
}

TEST(Uptime, TakesTheLocaleNamesSundayFirst) {
  const LocaleNames names = ReadLocaleNames();
  // Index 0 is Sunday, so index 6 is Saturday.
  EXPECT_EQ("Sun", names.shortDayNames[0]);
  EXPECT_EQ("Mon", names.shortDayNames[1]);
  EXPECT_EQ("Sat", names.shortDayNames[6]);
  EXPECT_EQ("January", names.longMonthNames[0]);
  EXPECT_EQ("December", names.longMonthNames[11]);
  EXPECT_EQ(":", names.timeSeparator);
}

TEST(Uptime, WritesBootDateTimeAndActiveTime) {
  const int64_t rate = 1000;
  // The rate is ticks per second: 3600 * 1000 ticks at 1000 per second is one hour, which gives
  // the active-time line checked below.
  const UptimeLines lines = ReadUptimeLines(3600 * rate, rate);
  ASSERT_TRUE(lines.bootDate && lines.bootTime);
  // Boot date and time depend on the clock, so only their shape is checked: day name, day of month
  // without a leading zero, month name and a four-digit year.
  EXPECT_TRUE(std::regex_match(*lines.bootDate,
                               std::regex("(Sun|Mon|Tue|Wed|Thu|Fri|Sat), [1-9][0-9]? [A-Z][a-z]+ "
                                          "[0-9]{4}")))
      << *lines.bootDate;
  EXPECT_TRUE(
      std::regex_match(*lines.bootTime, std::regex("[0-2][0-9]:[0-5][0-9]:[0-5][0-9]")))
      << *lines.bootTime;
  EXPECT_EQ(ProbedText("1 Hour, 0 Minutes, 0 Seconds."), lines.activeTime);
  // With a rate of zero there is nothing to divide by, and the active time is expected to be the
  // unknown marker.
  EXPECT_EQ(kUnknownLine, ReadUptimeLines(3600, 0).activeTime);
}

}  // namespace
}  // namespace corvane
