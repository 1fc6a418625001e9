/*
 * TDiskInfo holds one drive's facts at a time. SetDisk turns the letter to upper case, runs the
 * injected probe, then derives the serial text and the drive type. ReadDrives moves the component
 * over A to Z and turns each drive into DriveFacts and a line; a letter without a drive gives no
 * line and is dropped. VolumeBytes works out sizes and holds them at INT64_MAX rather than
 * wrapping.
 */
#include "probes/devices/disk_info.h"

#include <limits>
#include <utility>

namespace corvane {
namespace {

bool ToDriveLetter(char letter, char& upper) {
  if (letter >= 'a' && letter <= 'z') letter = static_cast<char>(letter - 'a' + 'A');
  if (letter < 'A' || letter > 'Z') return false;
  upper = letter;
  return true;
}

}  // namespace

int64_t VolumeBytes(uint32_t sectorsPerCluster, uint32_t bytesPerSector, uint32_t clusters) {
  constexpr uint64_t kMax = std::numeric_limits<int64_t>::max();
  // Two 32-bit factors multiplied in 64 bits cannot overflow uint64.
  const uint64_t clusterBytes = uint64_t{sectorsPerCluster} * bytesPerSector;
  // Tests the product against the limit by division, so nothing overflows. Zero clusters skip the
  // division and give 0. Example: 8 sectors of 512 bytes is 4096 per cluster; 1,000,000 clusters
  // give 4,096,000,000.
  if (clusters != 0 && clusterBytes > kMax / clusters) return static_cast<int64_t>(kMax);
  return static_cast<int64_t>(clusterBytes * clusters);
}

TDiskInfo::TDiskInfo(TComponent* owner, VolumeProbe probe)
    : TComponent(owner), probe_(std::move(probe)) {
  // The component probes drive C as soon as it is built.
  SetDisk('C');
}

void TDiskInfo::SetDisk(char letter) {
  char upper = 0;
  // A letter outside A to Z leaves the previous drive and all its facts in place.
  if (!ToDriveLetter(letter, upper)) return;
  disk_ = upper;
  facts_ = probe_(upper);
  serialNumberStr_ = SerialNumberText(facts_.serialNumber);
  driveType_ = DriveTypeFromPlatform(facts_.driveType);
}

DriveFacts DriveFactsOf(const TDiskInfo& info) {
  return DriveFacts{info.Disk(), info.DriveType(), info.VolumeLabel(), info.FileSystem(),
                    info.DiskSize() >= 0};
}

std::vector<DriveReading> ReadDrives(TDiskInfo& info) {
  std::vector<DriveReading> drives;
  for (char letter = 'A'; letter <= 'Z'; ++letter) {
    info.SetDisk(letter);
    DriveFacts facts = DriveFactsOf(info);
    // dtNoDrive gives nullopt, so such letters add no reading.
    if (auto line = DriveLineText(facts)) {
      drives.push_back({std::move(facts), std::move(*line), info.DiskSize(), info.DiskFree()});
    }
  }
  return drives;
}

std::vector<std::string> DriveListLines(TDiskInfo& info) {
  std::vector<std::string> lines;
  for (DriveReading& drive : ReadDrives(info)) lines.push_back(std::move(drive.line));
  return lines;
}

}  // namespace corvane
