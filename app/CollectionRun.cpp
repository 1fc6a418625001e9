// The collection run's sections, in the order it takes them: each one asks its
// probes, then writes their values into the report.
#include "app/CollectionRun.h"

#include <windows.h>

#include <exception>
#include <utility>

#include "components/KeyState.h"
#include "probes/cpu/processor_report.h"
#include "probes/devices/classes/device_class.h"
#include "probes/devices/classes/display_lists.h"
#include "probes/devices/classes/input_devices.h"
#include "probes/devices/disk_info.h"
#include "probes/devices/memory.h"
#include "probes/devices/multimedia.h"
#include "probes/devices/network.h"
#include "probes/devices/printers.h"
#include "probes/devices/screen_mode.h"
#include "probes/os/bios.h"
#include "probes/os/environment.h"
#include "probes/os/uptime.h"
#include "probes/os/utc_offset.h"

namespace corvane {
namespace {

// Pairs a run section with the member function that collects it, so that Run can walk one table
// and still name the section under way.
struct NamedSection {
  RunSection section;
  void (CollectionRun::*collect)(Report& report);
};

// The one run under way; nothing between runs. The program runs one at a time.
RunSection g_sectionUnderWay = RunSection::Drives;
// Read by SectionUnderWay, which the fault filter calls; true only between the start and end of
// Run.
bool g_runUnderWay = false;

// Local wall-clock time, not UTC, to the whole second.
ReportTime LocalTimeNow() {
  SYSTEMTIME now;
  GetLocalTime(&now);
  return {now.wYear, now.wMonth, now.wDay, now.wHour, now.wMinute, now.wSecond};
}

}  // namespace

// The order of the braces must match LockKeyStates' members: Num Lock, Caps Lock, Scroll Lock,
// then Insert.
LockKeyStates LockKeysOf(TKeyState& watcher) {
  return {watcher.NumLockOn(), watcher.CapsLockOn(), watcher.ScrollLockOn(), watcher.InsertOn()};
}

// lockKeys may be empty; ReadLockKeys then leaves the lock boxes untouched.
CollectionRun::CollectionRun(TDiskInfo& disks, std::function<LockKeyStates()> lockKeys)
    : disks_(disks), lockKeys_(std::move(lockKeys)) {}

CollectionRun::~CollectionRun() = default;

// Gives nullptr between runs, so a fault outside a run names no section.
const char* CollectionRun::SectionUnderWay() {
  return g_runUnderWay ? RunSectionName(g_sectionUnderWay) : nullptr;
}

void CollectionRun::Run(Report& report) {
  // The order is the order of dependence: Processor fills the CPUID probe, the clock and the
  // features that FeatureBoxes and TimeSinceBoot read, and Version fills the record that
  // OperatingSystem, Environment, Bios, DeviceLists and Media use.
  static const NamedSection kSections[] = {
      {RunSection::Drives, &CollectionRun::CollectDrives},
      {RunSection::Processor, &CollectionRun::CollectProcessor},
      {RunSection::FeatureBoxes, &CollectionRun::CollectFeatureBoxes},
      {RunSection::Version, &CollectionRun::CollectVersion},
      {RunSection::OperatingSystem, &CollectionRun::CollectOperatingSystem},
      {RunSection::Environment, &CollectionRun::CollectEnvironment},
      {RunSection::LockBoxes, &CollectionRun::CollectLockBoxes},
      {RunSection::Memory, &CollectionRun::CollectMemory},
      {RunSection::TimeSinceBoot, &CollectionRun::CollectTimeSinceBoot},
      {RunSection::Bios, &CollectionRun::CollectBios},
      {RunSection::KeyboardAndMouse, &CollectionRun::CollectKeyboardAndMouse},
      {RunSection::DeviceLists, &CollectionRun::CollectDeviceLists},
      {RunSection::DisplayMode, &CollectionRun::CollectDisplayMode},
      {RunSection::Media, &CollectionRun::CollectMedia},
      {RunSection::Multimedia, &CollectionRun::CollectMultimedia},
      {RunSection::Network, &CollectionRun::CollectNetwork},
  };
  // Stamped on the report itself before any section, so it stays even if every section fails.
  report.collected = LocalTimeNow();
  g_runUnderWay = true;
  for (const NamedSection& step : kSections) {
    // Set before the section starts, so that a fault raised inside it is reported under its name.
    g_sectionUnderWay = step.section;
    // A section works on a copy, so that one that fails leaves every field of
    // its own as the previous run left it.
    Report scratch = report;
    try {
      (this->*step.collect)(scratch);
      // Cleared on success, so a section that failed on the previous run and works now loses its
      // failure mark.
      scratch.SetSectionFailed(step.section, false);
      report = std::move(scratch);
    } catch (...) {
      // Only the report's copy is thrown away; whatever the section stored in findings_, cpuid_ or
      // clock_ before throwing stays.
      report.SetSectionFailed(step.section, true);
    }
    // Called after success and failure alike.
    if (OnSectionDone) OnSectionDone(step.section);
  }
  g_runUnderWay = false;
}

void CollectionRun::CollectDrives(Report& report) { WriteDrives(ReadDrives(disks_), report); }

void CollectionRun::CollectProcessor(Report& report) {
  // Each run makes a fresh probe and frees the previous run's, which Probe() had been returning.
  cpuid_ = std::make_unique<TCPUID>(NativeCpuid());
  findings_.processor = ProbeProcessor(*cpuid_, clock_);
  WriteSection(RunSection::Processor, findings_, report);
  WriteApicBitName(findings_.processor.ApicBitName, report);
  report.facts.processorCount = findings_.processor.ProcessorCount;
  // The megahertz figure counts only when a clock rate was measured; otherwise 0 is reported.
  report.facts.clockMHz = clock_.ClockRate > 0 ? clock_.ClockMHz : 0;
}

void CollectionRun::CollectFeatureBoxes(Report& report) {
  WriteFeatures(findings_.processor.Features, report);
}

// Writes nothing to the report; the version record is read by the sections that follow.
void CollectionRun::CollectVersion(Report&) { findings_.version = ReadVersionRecord(); }

void CollectionRun::CollectOperatingSystem(Report& report) {
  WriteSection(RunSection::OperatingSystem, findings_, report);
}

void CollectionRun::CollectEnvironment(Report& report) {
  findings_.environment = ReadEnvironmentLines(findings_.version);
  WriteSection(RunSection::Environment, findings_, report);
  report.facts.utcOffsetMinutes = ReadUtcOffsetMinutes();
}

void CollectionRun::CollectLockBoxes(Report& report) { ReadLockKeys(report); }

// The keyboard is read at call time, so the main window can call this outside a run when a toggle
// changes.
void CollectionRun::ReadLockKeys(Report& report) const {
  if (lockKeys_) WriteLockKeys(lockKeys_(), report);
}

void CollectionRun::CollectMemory(Report& report) {
  findings_.memory = ReadMemoryCounts();
  WriteSection(RunSection::Memory, findings_, report);
  WriteMemoryGauge(findings_.memory, report);
}

void CollectionRun::CollectTimeSinceBoot(Report& report) {
  // Uses the probe and clock rate that CollectProcessor set earlier in the same run.
  findings_.uptime = ReadUptimeLines(GetTimeStamp(cpuid_.get()), clock_.ClockRate);
  WriteSection(RunSection::TimeSinceBoot, findings_, report);
  WriteBootMoment(findings_.uptime.bootMoment, report);
}

void CollectionRun::CollectBios(Report& report) {
  findings_.bios = ReadBiosLines(findings_.version);
  WriteSection(RunSection::Bios, findings_, report);
}

void CollectionRun::CollectKeyboardAndMouse(Report& report) {
  findings_.inputDevices = ReadInputDeviceLines();
  WriteSection(RunSection::KeyboardAndMouse, findings_, report);
}

// One list is reused for each device class; SetLines receives each list before the next probe
// refills it.
void CollectionRun::CollectDeviceLists(Report& report) {
  const bool nt = findings_.version.IsNtFamily();
  GetMonitorList(findings_.version, workingList_);
  report.SetLines(Field::Monitors, workingList_);
  GetDeviceList(DeviceClassName(DeviceClass::Port, nt), workingList_);
  report.SetLines(Field::Ports, workingList_);
  // Assigned rather than filled in place, unlike the other three lists.
  workingList_ = GetPrinterList(nt);
  report.SetLines(Field::Printers, workingList_);
  GetAdapterList(findings_.version, workingList_);
  report.SetLines(Field::Adapters, workingList_);
}

void CollectionRun::CollectDisplayMode(Report& report) {
  findings_.screen = ReadScreenMode();
  WriteSection(RunSection::DisplayMode, findings_, report);
  WriteScreenFacts(findings_.screen, report);
}

void CollectionRun::CollectMedia(Report& report) {
  GetDeviceList(DeviceClassName(DeviceClass::Media, findings_.version.IsNtFamily()),
                workingList_);
  report.SetLines(Field::Media, workingList_);
  // Media is the last section in the table to use the list, so its memory is freed here.
  std::vector<std::string>().swap(workingList_);  // the run's list is released here
}

void CollectionRun::CollectMultimedia(Report& report) {
  findings_.multimedia = ReadMultimediaLines();
  WriteSection(RunSection::Multimedia, findings_, report);
}

void CollectionRun::CollectNetwork(Report& report) {
  findings_.address = GetIPAddress();
  WriteSection(RunSection::Network, findings_, report);
}

// Writes straight into the report, with no copy and no catch: a failure here leaves the fields it
// already wrote. It relies on cpuid_ and clock_ from the newest run. CollectMemory also replaces
// findings_.memory.
void CollectionRun::Refresh(Report& report) {
  report.SetText(Field::ActiveTime, ActiveTimeText(GetTimeStamp(cpuid_.get()), clock_.ClockRate));
  CollectMemory(report);
}

}  // namespace corvane
