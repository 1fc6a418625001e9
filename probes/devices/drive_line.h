#pragma once
// The drive kinds and the one line per drive of the drive list.

#include <cstdint>
#include <optional>
#include <string>

namespace corvane {

// In the order of the platform's drive-type numbers (0 to 6).
enum TDriveType : uint8_t { dtUnknown, dtNoDrive, dtFloppy, dtFixed, dtNetwork, dtCDROM, dtRAM };

// A number the platform should never give (above 6) counts as undetermined.
TDriveType DriveTypeFromPlatform(uint32_t driveType);

// Eight upper-case hexadecimal digits with "-" after the fourth: 1A2B-3C4D.
std::string SerialNumberText(uint32_t serialNumber);

// The kind's name, such as "HARD DISC"; empty for dtNoDrive.
std::string DriveKindName(TDriveType driveType);

// The kind's text after the letter, such as ": [HARD DISC]"; empty for dtNoDrive.
std::string DriveKindText(TDriveType driveType);

struct DriveFacts {
  char letter = 'C';
  TDriveType driveType = dtUnknown;
  std::string volumeLabel;
  std::string fileSystem;
  bool sizeKnown = false;  // the volume answered the size query
};

// " C: [HARD DISC]  \"SYSTEM\"   FAT32"; nothing for a letter without a drive.
std::optional<std::string> DriveLineText(const DriveFacts& drive);

}  // namespace corvane
