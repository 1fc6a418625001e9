#pragma once
// The values of a collection run that are not one line of text: the lists,
// the boxes, the gauge and the numbers the report keeps beside its texts.

#include <optional>
#include <string>
#include <vector>

#include "probes/cpu/features.h"
#include "probes/devices/disk_info.h"
#include "probes/devices/memory.h"
#include "probes/devices/screen_mode.h"
#include "probes/os/uptime.h"
#include "report/report.h"

namespace corvane {

// The keyboard's four toggle states.
struct LockKeyStates {
  bool num = false;
  bool caps = false;
  bool scroll = false;
  bool insert = false;
};

// The drive list and the drives' facts.
void WriteDrives(const std::vector<DriveReading>& drives, Report& report);

// The nine feature boxes, FPU first.
void WriteFeatures(const FeatureIndicators& indicators, Report& report);

// The caption of the box of feature bit 9, when the run found out what the bit stands for.
void WriteApicBitName(const std::optional<std::string>& name, Report& report);

void WriteLockKeys(const LockKeyStates& keys, Report& report);

// The gauge and the memory facts; the memory line is a text field.
void WriteMemoryGauge(const MemoryCounts& counts, Report& report);

void WriteScreenFacts(const ScreenMode& mode, Report& report);

void WriteBootMoment(const std::optional<LocalDateTime>& boot, Report& report);

ReportTime ToReportTime(const LocalDateTime& moment);

}  // namespace corvane
