#pragma once
// TDiskInfo: describes one drive at a time; setting Disk probes that drive.

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "framework/Component.h"
#include "probes/devices/drive_line.h"

namespace corvane {

// What the platform says about the volume in one drive.
struct VolumeFacts {
  uint32_t serialNumber = 0;  // 0 when the volume information is not available
  std::string volumeLabel;    // empty then too
  std::string fileSystem;     // empty then too
  uint32_t driveType = 0;     // the platform's drive-type number
  int64_t diskSize = -1;      // bytes; -1 when the size query failed
  int64_t diskFree = -1;      // bytes; -1 when the size query failed
};

using VolumeProbe = std::function<VolumeFacts(char letter)>;

// Asks the system about drive A to Z, with the critical-error prompt for a
// drive without medium suppressed meanwhile. Win32 only.
VolumeFacts ProbeVolume(char letter);

// Bytes of sectorsPerCluster * bytesPerSector * clusters, held at INT64_MAX.
int64_t VolumeBytes(uint32_t sectorsPerCluster, uint32_t bytesPerSector, uint32_t clusters);

class TDiskInfo : public TComponent {
 public:
  // Probes with ProbeVolume; Win32 only.
  explicit TDiskInfo(TComponent* owner);
  // Probes with the given function; starts with drive C.
  TDiskInfo(TComponent* owner, VolumeProbe probe);

  char Disk() const { return disk_; }
  // Probes the drive; lower case is taken as upper case, anything but A to Z is ignored.
  void SetDisk(char letter);

  const std::string& SerialNumberStr() const { return serialNumberStr_; }
  uint32_t SerialNumber() const { return facts_.serialNumber; }
  const std::string& VolumeLabel() const { return facts_.volumeLabel; }
  const std::string& FileSystem() const { return facts_.fileSystem; }
  TDriveType DriveType() const { return driveType_; }
  int64_t DiskSize() const { return facts_.diskSize; }
  int64_t DiskFree() const { return facts_.diskFree; }

 private:
  VolumeProbe probe_;
  char disk_ = 'C';
  VolumeFacts facts_;
  std::string serialNumberStr_ = SerialNumberText(0);
  TDriveType driveType_ = dtUnknown;
};

// The facts of the drive line for the drive the component describes now.
DriveFacts DriveFactsOf(const TDiskInfo& info);

// One drive as a walk over the letters found it.
struct DriveReading {
  DriveFacts facts;
  std::string line;        // the drive list's line
  int64_t diskSize = -1;   // bytes; -1 when the size query failed
  int64_t diskFree = -1;
};

// Walks the component over A to Z: one reading per drive. It ends describing Z.
std::vector<DriveReading> ReadDrives(TDiskInfo& info);

// The walk's lines, one per drive.
std::vector<std::string> DriveListLines(TDiskInfo& info);

}  // namespace corvane
