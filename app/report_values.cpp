/*
 * Copies the parts of one collection run that are not plain text lines into a Report. Drive lines
 * and drive facts, feature and lock-key check boxes, the APIC box caption, the memory gauge and
 * figures, the screen mode and the boot moment each get their own function. Each function writes
 * either through the report's setters or straight into report.facts.
 */
#include "app/report_values.h"

namespace corvane {

void WriteDrives(const std::vector<DriveReading>& drives, Report& report) {
  std::vector<std::string> lines;
  std::vector<ReportDrive> facts;
  // lines and facts are filled in the same loop, so entry i of each comes from the same reading.
  for (const DriveReading& drive : drives) {
    lines.push_back(drive.line);
    // The drive type goes in as its name from DriveKindName, not as the raw value.
    facts.push_back({drive.facts.letter, DriveKindName(drive.facts.driveType),
                     drive.facts.volumeLabel, drive.facts.fileSystem, drive.diskSize,
                     drive.diskFree});
  }
  report.SetLines(Field::Drives, std::move(lines));
  report.facts.drives = std::move(facts);
}

void WriteFeatures(const FeatureIndicators& indicators, Report& report) {
  // Listed in the order of the indicators, so indicators[i] sets kBoxes[i]; the last entry, index
  // 8, is the APIC box.
  static constexpr Field kBoxes[kFeatureCount] = {
      Field::FeatureFPU,    Field::FeatureRDTSC,     Field::FeatureMMX,
      Field::FeatureMMXPlus, Field::Feature3DNow,    Field::Feature3DNowPlus,
      Field::FeatureISSE,   Field::FeatureISSE2,     Field::FeatureAPIC,
  };
  for (size_t i = 0; i < kFeatureCount; ++i) report.SetChecked(kBoxes[i], indicators[i]);
}

void WriteApicBitName(const std::optional<std::string>& name, Report& report) {
  // Without a name, the box keeps whatever caption it already had.
  if (name) report.SetBoxCaption(Field::FeatureAPIC, *name);
}

void WriteLockKeys(const LockKeyStates& keys, Report& report) {
  report.SetChecked(Field::LockNum, keys.num);
  report.SetChecked(Field::LockCaps, keys.caps);
  report.SetChecked(Field::LockScroll, keys.scroll);
  report.SetChecked(Field::LockInsert, keys.insert);
}

void WriteMemoryGauge(const MemoryCounts& counts, Report& report) {
  report.SetGaugePercent(MemoryGaugePercent(counts));
  report.facts.memoryTotalBytes = counts.total;
  report.facts.memoryAvailableBytes = counts.available;
}

void WriteScreenFacts(const ScreenMode& mode, Report& report) {
  report.facts.screenWidth = mode.width;
  report.facts.screenHeight = mode.height;
  report.facts.screenBitsPerPixel = mode.bitsPerPixel;
}

ReportTime ToReportTime(const LocalDateTime& moment) {
  return {moment.year, moment.month, moment.day, moment.hour, moment.minute, moment.second};
}

void WriteBootMoment(const std::optional<LocalDateTime>& boot, Report& report) {
  // With no boot moment, any value from an earlier write is cleared, so it cannot outlive the run
  // that stored it.
  if (boot) {
    report.facts.bootMoment = ToReportTime(*boot);
  } else {
    report.facts.bootMoment.reset();
  }
}

}  // namespace corvane
