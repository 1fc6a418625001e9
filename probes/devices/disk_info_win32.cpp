/*
 * ProbeVolume builds the root "X:\" and turns critical-error prompts off for the length of the
 * probe. It then asks for the volume information, the drive type and the free space. A failed
 * query leaves that part of VolumeFacts at its default: 0 and empty texts, or -1 sizes.
 */
#include <windows.h>

#include <cstring>

#include "probes/devices/disk_info.h"

namespace corvane {
namespace {

constexpr DWORD kVolumeTextSize = 256;  // label and file-system name buffers

// Without this, Windows asks the user to insert a medium into an empty drive.
class ScopedCriticalErrorsFail {
 public:
  // SetErrorMode returns the mode it replaces. The first call captures that mode; the second sets
  // it again with the flag added, so the other flags are kept.
  ScopedCriticalErrorsFail() : previous_(SetErrorMode(SEM_FAILCRITICALERRORS)) {
    SetErrorMode(previous_ | SEM_FAILCRITICALERRORS);
  }
  // Restores the captured mode when the probe ends, on every return path.
  ~ScopedCriticalErrorsFail() { SetErrorMode(previous_); }
  ScopedCriticalErrorsFail(const ScopedCriticalErrorsFail&) = delete;
  ScopedCriticalErrorsFail& operator=(const ScopedCriticalErrorsFail&) = delete;

 private:
  UINT previous_;
};

std::string BufferText(const char* buffer) {
  // strnlen bounds the length by the buffer size even if no terminator was written.
  return std::string(buffer, strnlen(buffer, kVolumeTextSize));
}

void ReadVolumeInformation(const char* root, VolumeFacts& facts) {
  char label[kVolumeTextSize] = {};
  char fileSystem[kVolumeTextSize] = {};
  DWORD serialNumber = 0;
  DWORD maximumComponentLength = 0;
  DWORD flags = 0;
  // On failure the serial number stays 0 and the label and file system stay empty.
  if (!GetVolumeInformationA(root, label, kVolumeTextSize, &serialNumber, &maximumComponentLength,
                             &flags, fileSystem, kVolumeTextSize))
    return;
  facts.serialNumber = serialNumber;
  facts.volumeLabel = BufferText(label);
  facts.fileSystem = BufferText(fileSystem);
}

// One query serves both counts; a second would only double the wait on slow drives.
void ReadVolumeSize(const char* root, VolumeFacts& facts) {
  DWORD sectorsPerCluster = 0;
  DWORD bytesPerSector = 0;
  DWORD freeClusters = 0;
  DWORD totalClusters = 0;
  if (!GetDiskFreeSpaceA(root, &sectorsPerCluster, &bytesPerSector, &freeClusters, &totalClusters))
    return;
  // Both sizes go through VolumeBytes, so a huge volume is held at INT64_MAX.
  facts.diskSize = VolumeBytes(sectorsPerCluster, bytesPerSector, totalClusters);
  facts.diskFree = VolumeBytes(sectorsPerCluster, bytesPerSector, freeClusters);
}

}  // namespace

VolumeFacts ProbeVolume(char letter) {
  // 'D' gives "D:\".
  const char root[] = {letter, ':', '\\', '\0'};
  ScopedCriticalErrorsFail quiet;
  VolumeFacts facts;
  ReadVolumeInformation(root, facts);
  // The raw platform number; DriveTypeFromPlatform translates it later.
  facts.driveType = GetDriveTypeA(root);
  ReadVolumeSize(root, facts);
  return facts;
}

TDiskInfo::TDiskInfo(TComponent* owner) : TDiskInfo(owner, ProbeVolume) {}

}  // namespace corvane
