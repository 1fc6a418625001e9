#pragma once
// Which value of a collection run each label of the report page shows: one
// table from every label to the probe value it is written from.

#include <string>
#include <vector>

#include "probes/cpu/processor_report.h"
#include "probes/devices/classes/input_devices.h"
#include "probes/devices/memory.h"
#include "probes/devices/multimedia.h"
#include "probes/devices/screen_mode.h"
#include "probes/os/bios.h"
#include "probes/os/environment.h"
#include "probes/os/report_line.h"
#include "probes/os/uptime.h"
#include "probes/os/version.h"

namespace corvane {

// What the probes of one run gave, section by section, as plain values.
struct RunFindings {
  ProcessorReport processor;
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

// The sections of the run that write labels, in the order the run calls them.
enum class CollectionStep {
  Processor,
  OperatingSystem,
  Environment,
  Memory,
  TimeSinceBoot,
  Bios,
  KeyboardAndMouse,
  DisplayMode,
  Multimedia,
  Network,
};

// One label and where its text comes from; an empty line leaves the label's
// text as it is.
struct ReportFieldSource {
  CollectionStep section;
  const char* field;  // the label's name on the report page
  ReportLine (*line)(const RunFindings& findings);
};

// Every label a run writes, each section's labels in the order it writes them.
const std::vector<ReportFieldSource>& ReportFieldSources();

}  // namespace corvane
