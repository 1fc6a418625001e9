#pragma once
// The report's rows: every field of the page, the memory gauge and the
// indicator boxes, each with its section, kind and caption. One table, in
// page order, is the one place where a row is described.

#include <array>
#include <cstddef>
#include <cstdint>

namespace corvane {

enum class Section : uint8_t {
  PersonalComputer,
  Bios,
  Processor,
  Video,
  OperatingSystem,
  Devices,
};
inline constexpr size_t kSectionCount = 6;

// In page order: the sections top to bottom; in each, its fields in reading
// order (top to bottom, then left to right), then its boxes in the order their
// group lists them.
enum class Field : uint8_t {
  // Personal Computer
  Computer,
  IPAddress,
  Drives,
  Memory,
  MemoryGauge,
  // BIOS
  BiosName,
  BiosDate,
  BiosCopyright,
  BiosInfo,
  // Central Processing Unit
  ProcessorDescription,
  ProcessorVendor,
  ProcessorSpeed,
  ProcessorCount,
  ProcessorType,
  ProcessorStepping,
  FeatureFPU,
  FeatureRDTSC,
  FeatureMMX,
  FeatureMMXPlus,
  Feature3DNow,
  Feature3DNowPlus,
  FeatureISSE,
  FeatureISSE2,
  FeatureAPIC,
  // Video
  Resolution,
  Colors,
  Adapters,
  Monitors,
  // Operating System
  OSDescription,
  OSPlatform,
  OSVersion,
  OSTitle,
  OSSerial,
  LoginName,
  RegisteredName,
  Company,
  ActiveTime,
  BootTime,
  BootDate,
  TimeZone,
  WindowsPath,
  SystemPath,
  TempPath,
  DirectX,
  ServicePack,
  LockNum,
  LockCaps,
  LockScroll,
  LockInsert,
  // Devices
  Keyboard,
  Mouse,
  Printers,
  Ports,
  WaveIn,
  WaveOut,
  MidiIn,
  MidiOut,
  Mixer,
  Media,
};
inline constexpr size_t kFieldCount = static_cast<size_t>(Field::Media) + 1;

enum class FieldKind : uint8_t {
  Text,   // one line
  Lines,  // a list of lines
  Gauge,  // a percentage
  Box,    // an indicator: checked or not, under a caption
};

// The boxes of one group are listed together on one row of the report.
enum class BoxGroup : uint8_t { None, Features, LockKeys };

struct FieldInfo {
  Field field;
  Section section;
  FieldKind kind;
  // A row's caption ("Name:"); a box's caption as designed ("MMX"); none for the gauge.
  const char* caption;
  BoxGroup group;
};

constexpr size_t Index(Field field) { return static_cast<size_t>(field); }

// What a text or list shows before any run has written it.
inline constexpr const char kFieldPlaceholder[] = "-";

const FieldInfo& Describe(Field field);
// Every row, in page order.
const std::array<FieldInfo, kFieldCount>& FieldTable();

// "Personal Computer", "BIOS", ...
const char* SectionCaption(Section section);
// "Features:", "Lock Keys:".
const char* BoxGroupCaption(BoxGroup group);

}  // namespace corvane
