// The collection run: "Get Info" shows the splash, calls every probe in a
// fixed order, writes each result into its report field, and reveals the page.
// The labels are written through the table of field sources; the lists, the
// gauge and the boxes directly.
#include <exception>

#include "app/SplashForm.h"
#include "app/SysForm.h"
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

namespace corvane {

void TSysForm::Button1Click(TObject*) {
  struct NamedSection {
    const char* name;
    void (TSysForm::*section)();
  };
  static constexpr NamedSection kSections[] = {
      {"drives", &TSysForm::CollectDrives},
      {"processor", &TSysForm::CollectProcessor},
      {"feature boxes", &TSysForm::SyncFeatureBoxes},
      {"version", &TSysForm::CollectVersion},
      {"operating system", &TSysForm::CollectOperatingSystem},
      {"environment", &TSysForm::CollectEnvironment},
      {"lock boxes", &TSysForm::SyncLockKeyBoxes},
      {"memory", &TSysForm::CollectMemory},
      {"time since boot", &TSysForm::CollectTimeSinceBoot},
      {"BIOS", &TSysForm::CollectBios},
      {"keyboard and mouse", &TSysForm::CollectKeyboardAndMouse},
      {"device lists", &TSysForm::CollectDeviceLists},
      {"display mode", &TSysForm::CollectDisplayMode},
      {"media", &TSysForm::CollectMedia},
      {"multimedia", &TSysForm::CollectMultimedia},
      {"network", &TSysForm::CollectNetwork},
  };
  ShowSplash();
  StepDone("splash");
  for (const NamedSection& step : kSections) {
    RunSection(step.section);
    StepDone(step.name);
  }
  FinishRun();
  StepDone("finish");
}

void TSysForm::StepDone(const char* step) {
  if (OnRunStep) OnRunStep(step);
}

// A section that fails unexpectedly (a registry value of a type nobody
// expected, say) ends there: its remaining fields keep their texts, and the
// run goes on, so that the window is always enabled again at the end.
void TSysForm::RunSection(void (TSysForm::*section)()) {
  try {
    (this->*section)();
  } catch (const std::exception&) {
  } catch (...) {
  }
}

// The window takes no input until the run ends, also when there is no splash to show.
void TSysForm::ShowSplash() {
  if (SplashForm) SplashForm->Show();
  SetEnabled(false);
  if (!SplashForm) return;
  SplashForm->Repaint();
  SplashForm->BringToFront();
}

void TSysForm::FinishRun() {
  CorvaneTimer->SetEnabled(true);
  if (SplashForm) SplashForm->Hide();
  SetEnabled(true);
  ScrollBox1->Show();
  BringToFront();
}

void TSysForm::WriteSection(CollectionStep section) {
  for (const ReportFieldSource& source : ReportFieldSources()) {
    if (source.section != section) continue;
    const ProbedText line = source.line(Findings_);
    if (line) BoundLabel(source.field)->SetCaption(*line);
  }
}

void TSysForm::CollectDrives() {
  const std::vector<std::string> lines = DriveListLines(*DiskInfo);
  MemoDrives->SetLines(lines);
  // Writing the first line onto itself brings the view back to it.
  if (!lines.empty()) MemoDrives->SetLine(0, lines.front());
}

void TSysForm::CollectProcessor() {
  CPUID_ = std::make_unique<TCPUID>(NativeCpuid());
  Findings_.processor = ProbeProcessor(*CPUID_, Clock_);
  WriteSection(CollectionStep::Processor);
  if (Findings_.processor.ApicCaption) CheckBoxAPIC->SetCaption(*Findings_.processor.ApicCaption);
  Indicators_ = Findings_.processor.Features;
}

void TSysForm::CollectVersion() { Findings_.version = ReadVersionRecord(); }

void TSysForm::CollectOperatingSystem() { WriteSection(CollectionStep::OperatingSystem); }

void TSysForm::CollectEnvironment() {
  Findings_.environment = ReadEnvironmentLines(Findings_.version);
  WriteSection(CollectionStep::Environment);
}

void TSysForm::CollectMemory() { ShowMemory(); }

void TSysForm::CollectTimeSinceBoot() {
  Findings_.uptime = ReadUptimeLines(GetTimeStamp(CPUID_.get()), Clock_.ClockRate);
  WriteSection(CollectionStep::TimeSinceBoot);
}

void TSysForm::CollectBios() {
  Findings_.bios = ReadBiosLines(Findings_.version);
  WriteSection(CollectionStep::Bios);
}

void TSysForm::CollectKeyboardAndMouse() {
  Findings_.inputDevices = ReadInputDeviceLines();
  WriteSection(CollectionStep::KeyboardAndMouse);
}

void TSysForm::CollectDeviceLists() {
  const bool nt = Findings_.version.IsNtFamily();
  GetMonitorList(Findings_.version, WorkingList_);
  MemoMonitor->SetLines(WorkingList_);
  GetDeviceList(DeviceClassName(DeviceClass::Port, nt), WorkingList_);
  MemoPort->SetLines(WorkingList_);
  WorkingList_ = GetPrinterList(nt);
  MemoPrinter->SetLines(WorkingList_);
  GetAdapterList(Findings_.version, WorkingList_);
  MemoAdapter->SetLines(WorkingList_);
}

void TSysForm::CollectDisplayMode() {
  Findings_.screen = ReadScreenMode();
  WriteSection(CollectionStep::DisplayMode);
}

void TSysForm::CollectMedia() {
  GetDeviceList(DeviceClassName(DeviceClass::Media, Findings_.version.IsNtFamily()),
                WorkingList_);
  MemoMedia->SetLines(WorkingList_);
  std::vector<std::string>().swap(WorkingList_);  // the run's list is released here
}

void TSysForm::CollectMultimedia() {
  Findings_.multimedia = ReadMultimediaLines();
  WriteSection(CollectionStep::Multimedia);
}

void TSysForm::CollectNetwork() {
  Findings_.address = GetIPAddress();
  WriteSection(CollectionStep::Network);
}

void TSysForm::ShowMemory() {
  Findings_.memory = ReadMemoryCounts();
  WriteSection(CollectionStep::Memory);
  SetGaugePercent(MemoryGaugePercent(Findings_.memory));
}

void TSysForm::CorvaneTimerTimer(TObject*) {
  LabelTime->SetCaption(ActiveTimeText(GetTimeStamp(CPUID_.get()), Clock_.ClockRate));
  ShowMemory();
}

}  // namespace corvane
