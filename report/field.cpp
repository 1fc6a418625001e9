/*
 * Holds the one table that describes every report row, and answers lookups from it. Describe
 * indexes the table by a field's enum value, so row i must describe field i. A compile-time check
 * proves this for every row. Section captions come from a second array indexed the same way by
 * Section, and box group captions come from a switch.
 */
#include "report/field.h"

namespace corvane {
namespace {

using F = Field;
using S = Section;
// T, L, G and B name the four FieldKind values, so each row of the table fits on one line.
constexpr FieldKind T = FieldKind::Text;
constexpr FieldKind L = FieldKind::Lines;
constexpr FieldKind G = FieldKind::Gauge;
constexpr FieldKind B = FieldKind::Box;
// N marks a row that belongs to no box group; Features and Locks name the two groups that box rows
// use.
constexpr BoxGroup N = BoxGroup::None;
constexpr BoxGroup Features = BoxGroup::Features;
constexpr BoxGroup Locks = BoxGroup::LockKeys;

// Rows are listed in Field order, and the boxes of a group sit together after their section's
// texts. A box row's caption is its short label, with no colon.
constexpr std::array<FieldInfo, kFieldCount> kFields = {{
    {F::Computer, S::PersonalComputer, T, "Name:", N},
    {F::IPAddress, S::PersonalComputer, T, "IP Address:", N},
    {F::Drives, S::PersonalComputer, L, "Drives:", N},
    {F::Memory, S::PersonalComputer, T, "Memory:", N},
    {F::MemoryGauge, S::PersonalComputer, G, nullptr, N},

    {F::BiosName, S::Bios, T, "Description:", N},
    {F::BiosDate, S::Bios, T, "Date:", N},
    {F::BiosCopyright, S::Bios, T, "Copyright:", N},
    {F::BiosInfo, S::Bios, T, "Extended Info:", N},

    {F::ProcessorDescription, S::Processor, T, "Description:", N},
    {F::ProcessorVendor, S::Processor, T, "Vendor:", N},
    {F::ProcessorSpeed, S::Processor, T, "Speed:", N},
    {F::ProcessorCount, S::Processor, T, "Count:", N},
    {F::ProcessorType, S::Processor, T, "Type:", N},
    {F::ProcessorStepping, S::Processor, T, "Stepping:", N},
    {F::FeatureFPU, S::Processor, B, "FPU", Features},
    {F::FeatureRDTSC, S::Processor, B, "RDTSC", Features},
    {F::FeatureMMX, S::Processor, B, "MMX", Features},
    {F::FeatureMMXPlus, S::Processor, B, "MMX+", Features},
    {F::Feature3DNow, S::Processor, B, "3DNow!", Features},
    {F::Feature3DNowPlus, S::Processor, B, "3DNow!+", Features},
    {F::FeatureISSE, S::Processor, B, "iSSE", Features},
    {F::FeatureISSE2, S::Processor, B, "iSSE-2", Features},
    {F::FeatureAPIC, S::Processor, B, "APIC", Features},

    {F::Resolution, S::Video, T, "Resolution:", N},
    {F::Colors, S::Video, T, "Colors:", N},
    {F::Adapters, S::Video, L, "Adapters:", N},
    {F::Monitors, S::Video, L, "Monitors:", N},

    {F::OSDescription, S::OperatingSystem, T, "Description:", N},
    {F::OSPlatform, S::OperatingSystem, T, "Platform:", N},
    {F::OSVersion, S::OperatingSystem, T, "Version:", N},
    {F::OSTitle, S::OperatingSystem, T, "Title:", N},
    {F::OSSerial, S::OperatingSystem, T, "Serial:", N},
    {F::LoginName, S::OperatingSystem, T, "Login Name:", N},
    {F::RegisteredName, S::OperatingSystem, T, "Register Name:", N},
    {F::Company, S::OperatingSystem, T, "Company:", N},
    {F::ActiveTime, S::OperatingSystem, T, "Active Time:", N},
    {F::BootTime, S::OperatingSystem, T, "Boot Time:", N},
    {F::BootDate, S::OperatingSystem, T, "Boot Date:", N},
    {F::TimeZone, S::OperatingSystem, T, "Time Zone:", N},
    {F::WindowsPath, S::OperatingSystem, T, "Windows Path:", N},
    {F::SystemPath, S::OperatingSystem, T, "System Path:", N},
    {F::TempPath, S::OperatingSystem, T, "Temp Path:", N},
    {F::DirectX, S::OperatingSystem, T, "DirectX:", N},
    {F::ServicePack, S::OperatingSystem, T, "CSD:", N},
    {F::LockNum, S::OperatingSystem, B, "NUM", Locks},
    {F::LockCaps, S::OperatingSystem, B, "CAPS", Locks},
    {F::LockScroll, S::OperatingSystem, B, "SCROLL", Locks},
    {F::LockInsert, S::OperatingSystem, B, "INS", Locks},

    {F::Keyboard, S::Devices, T, "Keyboard:", N},
    {F::Mouse, S::Devices, T, "Mouse:", N},
    {F::Printers, S::Devices, L, "Printers:", N},
    {F::Ports, S::Devices, L, "Ports:", N},
    {F::WaveIn, S::Devices, T, "Wave In:", N},
    {F::WaveOut, S::Devices, T, "Wave Out:", N},
    {F::MidiIn, S::Devices, T, "Midi In:", N},
    {F::MidiOut, S::Devices, T, "Midi Out:", N},
    {F::Mixer, S::Devices, T, "Mixer:", N},
    {F::Media, S::Devices, L, "Media:", N},
}};

// The table is indexed by Field: a row out of place would describe another field.
constexpr bool RowsFollowTheEnumeration() {
  // The check runs at compile time over the whole table, comparing each row's field with its
  // position.
  for (size_t i = 0; i < kFields.size(); ++i)
    if (Index(kFields[i].field) != i) return false;
  return true;
}
// A missing row would leave value-initialized rows at the end, whose field is Computer, index 0.
// The check fails there, and so it also fails when two rows change places.
static_assert(RowsFollowTheEnumeration(), "every field's row sits at the field's index");

// Indexed by Section's value, so these captions must follow the order of the enum.
constexpr const char* kSectionCaptions[kSectionCount] = {
    "Personal Computer", "BIOS", "Central Processing Unit", "Video", "Operating System", "Devices",
};

}  // namespace

// No search is needed, since the compile-time check guarantees that the row at Index(field) is the
// field's own.
const FieldInfo& Describe(Field field) { return kFields[Index(field)]; }

const std::array<FieldInfo, kFieldCount>& FieldTable() { return kFields; }

const char* SectionCaption(Section section) {
  return kSectionCaptions[static_cast<size_t>(section)];
}

const char* BoxGroupCaption(BoxGroup group) {
  // The None group, and a value outside the three, give the empty caption.
  switch (group) {
    case BoxGroup::Features: return "Features:";
    case BoxGroup::LockKeys: return "Lock Keys:";
    case BoxGroup::None: break;
  }
  return "";
}

}  // namespace corvane
