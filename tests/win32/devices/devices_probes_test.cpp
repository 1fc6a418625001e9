// The device probes against what Wine really reports. run_with_drives.sh maps
// the drives and passes the host's memory, addresses and expected screen lines.
#include <gtest/gtest.h>
#include <windows.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <sstream>
#include <string>
#include <vector>

#include "probes/devices/disk_info.h"
#include "probes/devices/memory.h"
#include "probes/devices/multimedia.h"
#include "probes/devices/network.h"
#include "probes/devices/printers.h"
#include "probes/devices/screen_mode.h"
#include "probes/os/version.h"

namespace corvane {
namespace {

std::string HostFact(const char* name) {
  const char* value = std::getenv(name);
  return value ? value : "";
}

TEST(ScreenMode, ShowsTheXScreen) {
  const std::string resolution = HostFact("CORVANE_EXPECT_RESOLUTION");
  const std::string color = HostFact("CORVANE_EXPECT_COLOR");
  ASSERT_FALSE(resolution.empty()) << "run through run_with_drives.sh";
  const ScreenMode mode = ReadScreenMode();
  EXPECT_EQ(resolution, ResolutionText(mode));
  EXPECT_EQ(color, ColorDepthText(mode.bitsPerPixel));
}

TEST(DriveListLines, ListsTheMappedDrivesOfEveryKind) {
  TDiskInfo info(nullptr);
  const std::vector<std::string> expected = {
      " C: [HARD DISC]  - no label -   NTFS",   // Wine calls every plain folder NTFS
      " D: [COMPACT DISC]  \"DATA\" ",          // and a CD-ROM drive's volume CDFS
      " E: [NETWORK DRIVE]  \"SHARE\"   NTFS",  // the label file's line end is dropped
      " F: [DISC DRIVE]",                       // no medium: the size query fails
      " G: [HARD DISC]  - no label -   NTFS",
      " H: [DISC DRIVE]  - no label -   NTFS",
      " R: [RAM DRIVE]  - no label -   NTFS",
      " Z: [HARD DISC]  - no label -   NTFS",  // Wine's mapping of the host's root
  };
  EXPECT_EQ(expected, DriveListLines(info));
  EXPECT_EQ('Z', info.Disk());
}

TEST(TDiskInfo, DescribesDriveCWhenCreated) {
  TDiskInfo info(nullptr);
  EXPECT_EQ('C', info.Disk());
  EXPECT_EQ(dtFixed, info.DriveType());
  EXPECT_EQ("NTFS", info.FileSystem());
  EXPECT_GT(info.DiskSize(), 0);
  EXPECT_GE(info.DiskFree(), 0);
  EXPECT_LE(info.DiskFree(), info.DiskSize());
}

TEST(TDiskInfo, ReadsLabelAndSerialNumberOfTheVolume) {
  TDiskInfo info(nullptr);
  info.SetDisk('d');
  EXPECT_EQ('D', info.Disk());
  EXPECT_EQ(dtCDROM, info.DriveType());
  EXPECT_EQ("DATA", info.VolumeLabel());
  EXPECT_EQ("CDFS", info.FileSystem());
  EXPECT_EQ(0x1A2B3C4Du, info.SerialNumber());
  EXPECT_EQ("1A2B-3C4D", info.SerialNumberStr());
}

TEST(TDiskInfo, MarksADriveWithoutMediumAndAnUnusedLetter) {
  TDiskInfo info(nullptr);
  info.SetDisk('F');
  EXPECT_EQ(dtFloppy, info.DriveType());
  EXPECT_EQ(-1, info.DiskSize());
  EXPECT_EQ(-1, info.DiskFree());
  info.SetDisk('Q');
  EXPECT_EQ(dtNoDrive, info.DriveType());
}

TEST(ProbeVolume, RestoresTheErrorModeItFound) {
  const UINT original = SetErrorMode(SEM_NOOPENFILEERRORBOX);
  ProbeVolume('F');
  const UINT after = SetErrorMode(original);
  EXPECT_EQ(static_cast<UINT>(SEM_NOOPENFILEERRORBOX), after);
}

TEST(Memory, CountsTheHostsPhysicalMemory) {
  const std::string memTotalKb = HostFact("CORVANE_HOST_MEMTOTAL_KB");
  ASSERT_FALSE(memTotalKb.empty()) << "run through run_with_drives.sh";
  const uint64_t hostTotal = std::stoull(memTotalKb) * 1024;
  const MemoryCounts counts = ReadMemoryCounts();
  // Wine counts whole pages and may leave a few out.
  constexpr uint64_t kSlack = 1024 * 1024;
  EXPECT_LE(counts.total, hostTotal);
  EXPECT_GE(counts.total + kSlack, hostTotal);
  EXPECT_GT(counts.available, 0u);
  EXPECT_LE(counts.available, counts.total);

  const std::string line = MemoryLineText(counts);
  const std::string totalPart = MemoryAmountText(hostTotal) + " [";
  EXPECT_EQ(totalPart, line.substr(0, totalPart.size())) << line;
  EXPECT_EQ(" free]", line.substr(line.size() - 6)) << line;
  EXPECT_LE(MemoryGaugePercent(counts), 100);
}

// Wine's GlobalMemoryStatus holds the counts below 2 GB for a program that is
// not marked large-address aware.
TEST(Memory, OlderCallCapsTheTotalAtTwoGigabytes) {
  const MemoryCounts wide = ReadMemoryCounts();
  const MemoryCounts narrow = ReadMemoryCountsOfMemoryStatus();
  EXPECT_EQ(std::min<uint64_t>(wide.total, 0x7FFFFFFF), narrow.total);
}

TEST(GetIPAddress, GivesOneOfTheHostsAddresses) {
  std::istringstream listed(HostFact("CORVANE_HOST_ADDRESSES"));
  std::vector<std::string> hostAddresses;
  for (std::string address; listed >> address;) hostAddresses.push_back(address);
  ASSERT_FALSE(hostAddresses.empty()) << "run through run_with_drives.sh";

  const std::string address = GetIPAddress();
  EXPECT_NE(hostAddresses.end(), std::find(hostAddresses.begin(), hostAddresses.end(), address))
      << "Wine gave " << address << ", the host has " << HostFact("CORVANE_HOST_ADDRESSES");
  EXPECT_EQ(address, GetIPAddress());
}

// This Wine has no printer and no default printer.
TEST(Printers, ListNoneOnEitherFamily) {
  EXPECT_TRUE(EnumeratePrinters(true).empty());
  EXPECT_TRUE(EnumeratePrinters(false).empty());
  EXPECT_EQ("", ReadProfileDevice());
  EXPECT_TRUE(GetPrinterList(ReadVersionRecord().IsNtFamily()).empty());
}

// Without a sound driver Wine answers every capability query with "bad device id".
TEST(Multimedia, ShowsEveryKindUnavailable) {
  const MultimediaLines lines = ReadMultimediaLines();
  EXPECT_EQ("UnAvailable?!", lines.waveOut);
  EXPECT_EQ("UnAvailable?!", lines.waveIn);
  EXPECT_EQ("UnAvailable?!", lines.midiOut);
  EXPECT_EQ("UnAvailable?!", lines.midiIn);
  EXPECT_EQ("UnAvailable?!", lines.mixer);
}

// The drivers are woken ahead of the first run; that must leave every answer as it was.
TEST(Multimedia, WakingTheDriversChangesNoAnswer) {
  WakeMultimediaDrivers();
  const MultimediaLines lines = ReadMultimediaLines();
  for (const std::string* line :
       {&lines.waveOut, &lines.waveIn, &lines.midiOut, &lines.midiIn, &lines.mixer}) {
    EXPECT_EQ("UnAvailable?!", *line);
  }
}

}  // namespace
}  // namespace corvane
