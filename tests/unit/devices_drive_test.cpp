/*
 * Checks drive reporting. DriveLineText and DriveKindText format one drive, DriveTypeFromPlatform
 * and SerialNumberText convert raw numbers, and VolumeBytes computes sizes. TDiskInfo and
 * DriveListLines read drives through an injected VolumeProbe. FakeVolumes answers that probe from
 * a table and logs each letter asked, so the cases can check when and how often a drive is
 * queried.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "probes/devices/disk_info.h"
#include "probes/devices/drive_line.h"

namespace corvane {
namespace {

struct DriveLineCase {
  DriveFacts drive;
  const char* expected;
};

// Each case gives letter, kind, label, file system, and whether the size query answered. An empty
// label reads "- no label -". The file system is left out only for exactly "CDFS" on a CD drive,
// which leaves a trailing blank; "cdfs" and "UDF" are shown.
const DriveLineCase kDriveLineCases[] = {
    {{'C', dtFixed, "SYSTEM", "FAT32", true}, " C: [HARD DISC]  \"SYSTEM\"   FAT32"},
    {{'C', dtFixed, "", "FAT32", true}, " C: [HARD DISC]  - no label -   FAT32"},
    {{'D', dtCDROM, "DATA", "CDFS", true}, " D: [COMPACT DISC]  \"DATA\" "},
    {{'D', dtCDROM, "DATA", "cdfs", true}, " D: [COMPACT DISC]  \"DATA\"   cdfs"},
    {{'D', dtCDROM, "DATA", "UDF", true}, " D: [COMPACT DISC]  \"DATA\"   UDF"},
    {{'D', dtCDROM, "", "CDFS", true}, " D: [COMPACT DISC]  - no label - "},
    // Without an answer to the size query only the letter and the kind are shown.
    {{'A', dtFloppy, "", "", false}, " A: [DISC DRIVE]"},
    {{'N', dtNetwork, "SHARE", "NTFS", false}, " N: [NETWORK DRIVE]"},
    {{'N', dtNetwork, "SHARE", "NTFS", true}, " N: [NETWORK DRIVE]  \"SHARE\"   NTFS"},
    {{'R', dtRAM, "", "", true}, " R: [RAM DRIVE]  - no label -   "},
    {{'U', dtUnknown, "", "", false}, " U: [UNKNOWN DRIVE]"},
};

TEST(DriveLineText, JoinsLetterKindLabelAndFileSystem) {
  for (const DriveLineCase& c : kDriveLineCases) {
    SCOPED_TRACE(c.expected);
    const auto line = DriveLineText(c.drive);
    ASSERT_TRUE(line.has_value());
    EXPECT_EQ(c.expected, *line);
  }
}

TEST(DriveLineText, GivesNoLineForALetterWithoutADrive) {
  // dtNoDrive gives no line even when the other facts are filled in.
  EXPECT_FALSE(DriveLineText({'Q', dtNoDrive, "LABEL", "FAT", true}).has_value());
}

TEST(DriveKindText, NamesEveryKind) {
  const std::pair<TDriveType, const char*> kinds[] = {
      {dtUnknown, ": [UNKNOWN DRIVE]"}, {dtNoDrive, ""},
      {dtFloppy, ": [DISC DRIVE]"},     {dtFixed, ": [HARD DISC]"},
      {dtNetwork, ": [NETWORK DRIVE]"}, {dtCDROM, ": [COMPACT DISC]"},
      {dtRAM, ": [RAM DRIVE]"},
  };
  for (const auto& [driveType, text] : kinds) {
    SCOPED_TRACE(static_cast<int>(driveType));
    EXPECT_EQ(text, DriveKindText(driveType));
  }
}

TEST(DriveTypeFromPlatform, TakesThePlatformNumberAsIsUpToSix) {
  // Values 0 to 6 pass through as TDriveType values; 7 and above, up to the 32-bit maximum, become
  // dtUnknown.
  for (uint32_t number = 0; number <= 6; ++number) {
    SCOPED_TRACE(number);
    EXPECT_EQ(number, static_cast<uint32_t>(DriveTypeFromPlatform(number)));
  }
  EXPECT_EQ(dtUnknown, DriveTypeFromPlatform(7));
  EXPECT_EQ(dtUnknown, DriveTypeFromPlatform(0xFFFFFFFFu));
}

TEST(SerialNumberText, GivesEightHexDigitsSplitInTheMiddle) {
  // Each 16-bit half becomes four zero-padded, upper-case hex digits.
  EXPECT_EQ("1A2B-3C4D", SerialNumberText(0x1A2B3C4Du));
  EXPECT_EQ("0000-0000", SerialNumberText(0));
  EXPECT_EQ("0000-ABCD", SerialNumberText(0xABCDu));
  EXPECT_EQ("FFFF-FFFF", SerialNumberText(0xFFFFFFFFu));
}

TEST(VolumeBytes, MultipliesInSixtyFourBits) {
  // The three counts are multiplied in 64 bits. A product above INT64_MAX, as with three 32-bit
  // maxima, comes back as INT64_MAX.
  EXPECT_EQ(270553174016, VolumeBytes(8, 512, 66053021));  // beyond 32 bits
  EXPECT_EQ(2147450880, VolumeBytes(64, 512, 65535));
  EXPECT_EQ(0, VolumeBytes(8, 512, 0));
  EXPECT_EQ(INT64_MAX, VolumeBytes(0xFFFFFFFFu, 0xFFFFFFFFu, 0xFFFFFFFFu));
}

// Stands in for the system: answers from a table and records every letter asked.
class FakeVolumes {
 public:
  explicit FakeVolumes(std::map<char, VolumeFacts> drives) : drives_(std::move(drives)) {}

  VolumeProbe Probe() {
    // Captures this, so the FakeVolumes must outlive any TDiskInfo holding the probe. Letters
    // missing from the table come back as default VolumeFacts with driveType dtNoDrive.
    return [this](char letter) {
      asked_ += letter;
      const auto found = drives_.find(letter);
      if (found != drives_.end()) return found->second;
      VolumeFacts none;
      none.driveType = dtNoDrive;
      return none;
    };
  }
  const std::string& Asked() const { return asked_; }

 private:
  std::map<char, VolumeFacts> drives_;
  std::string asked_;
};

VolumeFacts Volume(uint32_t serial, const char* label, const char* fileSystem, TDriveType type,
                   int64_t size, int64_t free) {
  return VolumeFacts{serial, label, fileSystem, type, size, free};
}

// A machine with drives A, C, D and M. A has -1 for size and free space.
const std::map<char, VolumeFacts> kMachine = {
    {'A', Volume(0, "", "", dtFloppy, -1, -1)},
    {'C', Volume(0x1A2B3C4Du, "SYSTEM", "FAT32", dtFixed, 4000000000, 1000000000)},
    {'D', Volume(0x00C0FFEEu, "DATA", "CDFS", dtCDROM, 650000000, 0)},
    {'M', Volume(7, "", "NTFS", dtNetwork, 10, 5)},
};

TEST(TDiskInfo, ProbesDriveCWhenCreated) {
  FakeVolumes volumes(kMachine);
  TDiskInfo info(nullptr, volumes.Probe());
  // Constructing TDiskInfo probes drive C, and only C, exactly once.
  EXPECT_EQ("C", volumes.Asked());
  EXPECT_EQ('C', info.Disk());
  EXPECT_EQ(0x1A2B3C4Du, info.SerialNumber());
  EXPECT_EQ("1A2B-3C4D", info.SerialNumberStr());
  EXPECT_EQ("SYSTEM", info.VolumeLabel());
  EXPECT_EQ("FAT32", info.FileSystem());
  EXPECT_EQ(dtFixed, info.DriveType());
  EXPECT_EQ(4000000000, info.DiskSize());
  EXPECT_EQ(1000000000, info.DiskFree());
}

TEST(TDiskInfo, TakesALowerCaseLetterAsUpperCase) {
  FakeVolumes volumes(kMachine);
  TDiskInfo info(nullptr, volumes.Probe());
  info.SetDisk('d');
  // 'd' is upper-cased before the probe, so the log reads "CD".
  EXPECT_EQ("CD", volumes.Asked());
  EXPECT_EQ('D', info.Disk());
  EXPECT_EQ("00C0-FFEE", info.SerialNumberStr());
  EXPECT_EQ(dtCDROM, info.DriveType());
}

TEST(TDiskInfo, IgnoresAnythingButALetter) {
  FakeVolumes volumes(kMachine);
  TDiskInfo info(nullptr, volumes.Probe());
  info.SetDisk('m');
  // The characters next to 'A'-'Z' and 'a'-'z' in ASCII, plus digits and non-ASCII, leave the
  // current drive and its facts as they were and start no probe.
  for (char notALetter : {'5', '@', '[', '`', '{', ' ', '\0', '\xC4'}) {
    SCOPED_TRACE(static_cast<int>(notALetter));
    info.SetDisk(notALetter);
    EXPECT_EQ('M', info.Disk());
    EXPECT_EQ(dtNetwork, info.DriveType());
    EXPECT_EQ("0000-0007", info.SerialNumberStr());
  }
  EXPECT_EQ("CM", volumes.Asked());
}

TEST(TDiskInfo, KeepsAFailedSizeQueryAsMinusOne) {
  FakeVolumes volumes(kMachine);
  TDiskInfo info(nullptr, volumes.Probe());
  info.SetDisk('A');
  EXPECT_EQ(-1, info.DiskSize());
  EXPECT_EQ(-1, info.DiskFree());
  EXPECT_EQ("0000-0000", info.SerialNumberStr());
}

TEST(DriveListLines, GivesOneLinePerDriveFromAToZ) {
  FakeVolumes volumes(kMachine);
  TDiskInfo info(nullptr, volumes.Probe());
  const std::vector<std::string> expected = {
      " A: [DISC DRIVE]",
      " C: [HARD DISC]  \"SYSTEM\"   FAT32",
      " D: [COMPACT DISC]  \"DATA\" ",
      " M: [NETWORK DRIVE]  - no label -   NTFS",
  };
  EXPECT_EQ(expected, DriveListLines(info));
  // DriveListLines probes A to Z after the constructor's C and skips letters with no drive,
  // leaving the info on 'Z'. A's line shows only letter and kind.
  EXPECT_EQ("CABCDEFGHIJKLMNOPQRSTUVWXYZ", volumes.Asked());
  EXPECT_EQ('Z', info.Disk());
}

TEST(DriveListLines, IsEmptyWithoutDrives) {
  FakeVolumes volumes({});
  TDiskInfo info(nullptr, volumes.Probe());
  EXPECT_TRUE(DriveListLines(info).empty());
}

}  // namespace
}  // namespace corvane
