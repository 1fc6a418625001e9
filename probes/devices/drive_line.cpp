/*
 * Formats one drive-list line: a space and the letter, then the kind in brackets. When the size is
 * known, the label (or a no-label marker) follows, and then the file system unless it is CDFS. C,
 * dtFixed, "SYSTEM", FAT32 gives ` C: [HARD DISC]  "SYSTEM"   FAT32`.
 */
#include "probes/devices/drive_line.h"

#include <cstdio>

namespace corvane {
namespace {

struct DriveKindRow {
  TDriveType driveType;
  const char* text;
};

constexpr DriveKindRow kDriveKinds[] = {
    {dtUnknown, "UNKNOWN DRIVE"}, {dtNoDrive, ""},
    {dtFloppy, "DISC DRIVE"},     {dtFixed, "HARD DISC"},
    {dtNetwork, "NETWORK DRIVE"}, {dtCDROM, "COMPACT DISC"},
    {dtRAM, "RAM DRIVE"},
};

constexpr char kNoLabel[] = "  - no label - ";
// A CD's own file system is implied by its kind, so it is not repeated.
constexpr char kCdFileSystem[] = "CDFS";

std::string VolumePart(const DriveFacts& drive) {
  std::string part = drive.volumeLabel.empty() ? kNoLabel : "  \"" + drive.volumeLabel + "\" ";
  // An empty file system still adds the two spaces.
  if (drive.fileSystem != kCdFileSystem) part += "  " + drive.fileSystem;
  return part;
}

}  // namespace

TDriveType DriveTypeFromPlatform(uint32_t driveType) {
  // Numbers 0 to 6 map one to one onto the enum; 7 or more gives dtUnknown.
  return driveType <= dtRAM ? static_cast<TDriveType>(driveType) : dtUnknown;
}

std::string SerialNumberText(uint32_t serialNumber) {
  // Nine characters and a terminator. Each half is at most 0xFFFF, so %04X writes exactly four
  // digits.
  char text[10];
  std::snprintf(text, sizeof text, "%04X-%04X", static_cast<unsigned>(serialNumber >> 16),
                static_cast<unsigned>(serialNumber & 0xFFFF));
  return text;
}

std::string DriveKindName(TDriveType driveType) {
  for (const DriveKindRow& row : kDriveKinds)
    if (row.driveType == driveType) return row.text;
  return kDriveKinds[0].text;  // dtUnknown
}

std::string DriveKindText(TDriveType driveType) {
  if (driveType == dtNoDrive) return std::string();
  return ": [" + DriveKindName(driveType) + "]";
}

std::optional<std::string> DriveLineText(const DriveFacts& drive) {
  if (drive.driveType == dtNoDrive) return std::nullopt;
  std::string line = std::string(" ") + drive.letter + DriveKindText(drive.driveType);
  // Without a known size the line stops after the kind, for example " A: [DISC DRIVE]".
  if (drive.sizeKnown) line += VolumePart(drive);
  return line;
}

}  // namespace corvane
