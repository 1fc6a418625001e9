#pragma once
// The collection run: every probe of the program in a fixed order, each
// section's values written into a report. It makes and touches no window: the
// main window shows the report it fills, the report mode writes it to a file.

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "app/report_fields.h"
#include "app/report_values.h"
#include "probes/cpu/clock_rate.h"
#include "probes/cpu/cpuid.h"
#include "report/report.h"
#include "report/run_section.h"

namespace corvane {

class TDiskInfo;
class TKeyState;

// The four toggle states as the lock-key watcher reads them.
LockKeyStates LockKeysOf(TKeyState& watcher);

class CollectionRun {
 public:
  // disks is the drive probe the run points at each letter; lockKeys reads
  // the keyboard's toggle states. Neither is owned.
  CollectionRun(TDiskInfo& disks, std::function<LockKeyStates()> lockKeys);
  ~CollectionRun();

  // Runs every section on the report, in order. A section that fails
  // unexpectedly (a registry value of a type nobody expected, say) leaves all
  // of its fields as they were and is recorded in the report; the run goes on.
  void Run(Report& report);

  // The live refresh: the running time, the memory line and its gauge.
  void Refresh(Report& report);

  // The lock keys' boxes from the keyboard's states now.
  void ReadLockKeys(Report& report) const;

  // Told the end of each section, for the benchmark that times them.
  std::function<void(RunSection)> OnSectionDone;

  // What the newest run measured and keeps.
  const ClockState& Clock() const { return clock_; }
  const TCPUID* Probe() const { return cpuid_.get(); }

  // The section under way, while a run goes on; otherwise nothing.
  static const char* SectionUnderWay();

 private:
  void CollectDrives(Report& report);
  void CollectProcessor(Report& report);
  void CollectFeatureBoxes(Report& report);
  void CollectVersion(Report& report);
  void CollectOperatingSystem(Report& report);
  void CollectEnvironment(Report& report);
  void CollectLockBoxes(Report& report);
  void CollectMemory(Report& report);
  void CollectTimeSinceBoot(Report& report);
  void CollectBios(Report& report);
  void CollectKeyboardAndMouse(Report& report);
  void CollectDeviceLists(Report& report);
  void CollectDisplayMode(Report& report);
  void CollectMedia(Report& report);
  void CollectMultimedia(Report& report);
  void CollectNetwork(Report& report);

  TDiskInfo& disks_;                         // not owned
  std::function<LockKeyStates()> lockKeys_;
  ClockState clock_;
  std::unique_ptr<TCPUID> cpuid_;            // owned: the newest run's probe
  RunFindings findings_;                     // what the newest run's probes gave
  std::vector<std::string> workingList_;     // the run's device list collector
};

}  // namespace corvane
