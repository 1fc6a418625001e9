#pragma once
// Which probe value of a collection run each text field of the report shows:
// one table from every text field to the value it is written from.

#include <string>
#include <vector>

#include "probes/cpu/processor_report.h"
#include "probes/devices/classes/input_devices.h"
#include "probes/devices/memory.h"
#include "probes/devices/multimedia.h"
#include "probes/devices/screen_mode.h"
#include "probes/os/bios.h"
#include "probes/os/environment.h"
#include "probes/probed_text.h"
#include "probes/os/uptime.h"
#include "probes/os/version.h"
#include "report/report.h"
#include "report/run_section.h"

namespace corvane {

// What the probes of one run gave, section by section, as plain values.
struct RunFindings {
  ProcessorFindings processor;
  VersionRecord version;
  EnvironmentLines environment;
  MemoryCounts memory;
  UptimeLines uptime;
  BiosLines bios;
  InputDeviceLines inputDevices;
  ScreenMode screen;
  MultimediaLines multimedia;
  std::string address;  // the host's dotted address, empty when there is none
};

// One text field and the probe value it shows; a value that is nothing (not
// found out by this run) leaves the field as the previous run left it.
struct ReportFieldSource {
  RunSection section;
  Field field;
  ProbedText (*line)(const RunFindings& findings);
};

// Every text field a run writes, each section's in the order it writes them.
const std::vector<ReportFieldSource>& ReportFieldSources();

// Writes the text fields of one section from the findings into the report.
void WriteSection(RunSection section, const RunFindings& findings, Report& report);

}  // namespace corvane
