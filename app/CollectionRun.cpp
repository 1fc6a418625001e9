// The collection run: "Get Info" shows the splash, calls every probe in a
// fixed order, writes each result into its report field, and reveals the page.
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
#include "probes/os/edition.h"
#include "probes/os/environment.h"
#include "probes/os/uptime.h"

namespace corvane {

void TSysForm::Button1Click(TObject*) {
  using Section = void (TSysForm::*)();
  static constexpr Section kSections[] = {
      &TSysForm::CollectDrives,           &TSysForm::CollectProcessor,
      &TSysForm::SyncFeatureBoxes,        &TSysForm::CollectVersion,
      &TSysForm::CollectOperatingSystem,  &TSysForm::CollectEnvironment,
      &TSysForm::SyncLockKeyBoxes,        &TSysForm::CollectMemory,
      &TSysForm::CollectTimeSinceBoot,    &TSysForm::CollectBios,
      &TSysForm::CollectKeyboardAndMouse, &TSysForm::CollectDeviceLists,
      &TSysForm::CollectDisplayMode,      &TSysForm::CollectMedia,
      &TSysForm::CollectMultimedia,       &TSysForm::CollectNetwork,
  };
  ShowSplash();
  for (Section section : kSections) RunSection(section);
  FinishRun();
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

void TSysForm::WriteLine(TLabel* field, const ReportLine& line) {
  if (field && line) field->SetCaption(*line);
}

void TSysForm::WriteLines(const FieldLine* lines, size_t count) {
  for (size_t i = 0; i < count; ++i) {
    WriteLine(dynamic_cast<TLabel*>(FindComponent(lines[i].field)), *lines[i].line);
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
  const ProcessorReport report = ProbeProcessor(*CPUID_, Clock_);
  LabelCPUs->SetCaption(report.Count);
  LabelSpeed->SetCaption(report.Speed);
  if (report.Identity) {
    LabelProducer->SetCaption(report.Identity->Vendor);
    LabelDescription->SetCaption(report.Identity->Description);
    LabelStepping->SetCaption(report.Identity->Stepping);
    LabelType->SetCaption(report.Identity->Type);
  }
  if (report.ApicCaption) CheckBoxAPIC->SetCaption(*report.ApicCaption);
  Indicators_ = report.Features;
}

void TSysForm::CollectVersion() { Version_ = ReadVersionRecord(); }

void TSysForm::CollectOperatingSystem() {
  CSD->SetCaption(ServicePackText(Version_.csd));
  const auto description = GetOSDescription(static_cast<int32_t>(Version_.major),
                                            static_cast<int32_t>(Version_.minor),
                                            Version_.BuildLow(), Version_.platform);
  if (description) {
    LabelOSCategory->SetCaption(description->Platform);
    LabelOS->SetCaption(description->Edition);
  }
  LabelVersion->SetCaption(VersionText(static_cast<int32_t>(Version_.major),
                                       static_cast<int32_t>(Version_.minor)));
}

void TSysForm::CollectEnvironment() {
  const EnvironmentLines lines = ReadEnvironmentLines(Version_);
  const auto fields = lines.Fields();
  WriteLines(fields.data(), fields.size());
}

void TSysForm::CollectMemory() { ShowMemory(); }

void TSysForm::CollectTimeSinceBoot() {
  const UptimeLines lines = ReadUptimeLines(GetTimeStamp(CPUID_.get()), Clock_.ClockRate);
  const auto fields = lines.Fields();
  WriteLines(fields.data(), fields.size());
}

void TSysForm::CollectBios() {
  const BiosLines lines = ReadBiosLines(Version_);
  const auto fields = lines.Fields();
  WriteLines(fields.data(), fields.size());
}

void TSysForm::CollectKeyboardAndMouse() {
  const InputDeviceLines lines = ReadInputDeviceLines();
  const auto fields = lines.Fields();
  WriteLines(fields.data(), fields.size());
}

void TSysForm::CollectDeviceLists() {
  const bool nt = Version_.IsNtFamily();
  GetMonitorList(Version_, WorkingList_);
  MemoMonitor->SetLines(WorkingList_);
  GetDeviceList(DeviceClassName(DeviceClass::Port, nt), WorkingList_);
  MemoPort->SetLines(WorkingList_);
  WorkingList_ = GetPrinterList(nt);
  MemoPrinter->SetLines(WorkingList_);
  GetAdapterList(Version_, WorkingList_);
  MemoAdapter->SetLines(WorkingList_);
}

void TSysForm::CollectDisplayMode() {
  const ScreenMode mode = ReadScreenMode();
  LabelResolution->SetCaption(ResolutionText(mode));
  LabelColor->SetCaption(ColorDepthText(mode.bitsPerPixel));
}

void TSysForm::CollectMedia() {
  GetDeviceList(DeviceClassName(DeviceClass::Media, Version_.IsNtFamily()), WorkingList_);
  MemoMedia->SetLines(WorkingList_);
  std::vector<std::string>().swap(WorkingList_);  // the run's list is released here
}

void TSysForm::CollectMultimedia() {
  const MultimediaLines lines = ReadMultimediaLines();
  LabelWaveOut->SetCaption(lines.waveOut);
  LabelWaveIn->SetCaption(lines.waveIn);
  LabelMidiOut->SetCaption(lines.midiOut);
  LabelMidiIn->SetCaption(lines.midiIn);
  LabelMix->SetCaption(lines.mixer);
}

void TSysForm::CollectNetwork() { LabelIP->SetCaption(AddressLineText(GetIPAddress())); }

void TSysForm::ShowMemory() {
  const MemoryReport report = ReadMemoryReport();
  LabelPhysical->SetCaption(report.line);
  SetGaugePercent(report.gaugePercent);
}

void TSysForm::CorvaneTimerTimer(TObject*) {
  LabelTime->SetCaption(ActiveTimeText(GetTimeStamp(CPUID_.get()), Clock_.ClockRate));
  ShowMemory();
}

}  // namespace corvane
