#include "app/report_fields.h"

#include "probes/devices/network.h"
#include "probes/os/edition.h"

namespace corvane {
namespace {

// A line stored as it is in one part of the findings.
template <auto Part, auto Line>
ReportLine Stored(const RunFindings& findings) {
  return (findings.*Part).*Line;
}

// One of the processor's identity lines; none without CPUID.
template <auto Line>
ReportLine Identity(const RunFindings& findings) {
  const auto& identity = findings.processor.Identity;
  return identity ? ReportLine((*identity).*Line) : std::nullopt;
}

// The platform or edition line; none for a platform id the table does not know.
template <auto Line>
ReportLine Description(const RunFindings& findings) {
  const VersionRecord& version = findings.version;
  const auto description =
      GetOSDescription(static_cast<int32_t>(version.major), static_cast<int32_t>(version.minor),
                       version.BuildLow(), version.platform);
  return description ? ReportLine((*description).*Line) : std::nullopt;
}

ReportLine ServicePack(const RunFindings& findings) {
  return ServicePackText(findings.version.csd);
}

ReportLine Version(const RunFindings& findings) {
  return VersionText(static_cast<int32_t>(findings.version.major),
                     static_cast<int32_t>(findings.version.minor));
}

ReportLine Memory(const RunFindings& findings) { return MemoryLineText(findings.memory); }

ReportLine Resolution(const RunFindings& findings) { return ResolutionText(findings.screen); }

ReportLine Colors(const RunFindings& findings) {
  return ColorDepthText(findings.screen.bitsPerPixel);
}

ReportLine Address(const RunFindings& findings) { return AddressLineText(findings.address); }

using S = CollectionStep;
using F = RunFindings;

}  // namespace

const std::vector<ReportFieldSource>& ReportFieldSources() {
  static const std::vector<ReportFieldSource> sources = {
      {S::Processor, "LabelCPUs", Stored<&F::processor, &ProcessorReport::Count>},
      {S::Processor, "LabelSpeed", Stored<&F::processor, &ProcessorReport::Speed>},
      {S::Processor, "LabelProducer", Identity<&ProcessorIdentity::Vendor>},
      {S::Processor, "LabelDescription", Identity<&ProcessorIdentity::Description>},
      {S::Processor, "LabelStepping", Identity<&ProcessorIdentity::Stepping>},
      {S::Processor, "LabelType", Identity<&ProcessorIdentity::Type>},

      {S::OperatingSystem, "CSD", ServicePack},
      {S::OperatingSystem, "LabelOSCategory", Description<&OSDescription::Platform>},
      {S::OperatingSystem, "LabelOS", Description<&OSDescription::Edition>},
      {S::OperatingSystem, "LabelVersion", Version},

      {S::Environment, "LabelWindows", Stored<&F::environment, &EnvironmentLines::windowsPath>},
      {S::Environment, "LabelSystem", Stored<&F::environment, &EnvironmentLines::systemPath>},
      {S::Environment, "LabelTemp", Stored<&F::environment, &EnvironmentLines::tempPath>},
      {S::Environment, "LabelComputer", Stored<&F::environment, &EnvironmentLines::computerName>},
      {S::Environment, "LabelLogin", Stored<&F::environment, &EnvironmentLines::loginName>},
      {S::Environment, "LabelX", Stored<&F::environment, &EnvironmentLines::directX>},
      {S::Environment, "LabelTimeZone", Stored<&F::environment, &EnvironmentLines::timeZone>},
      {S::Environment, "LabelTitle", Stored<&F::environment, &EnvironmentLines::title>},
      {S::Environment, "LabelCompany", Stored<&F::environment, &EnvironmentLines::company>},
      {S::Environment, "LabelName", Stored<&F::environment, &EnvironmentLines::owner>},
      {S::Environment, "LabelSerial", Stored<&F::environment, &EnvironmentLines::serial>},

      {S::Memory, "LabelPhysical", Memory},

      {S::TimeSinceBoot, "LabelBootDate", Stored<&F::uptime, &UptimeLines::bootDate>},
      {S::TimeSinceBoot, "LabelBootTime", Stored<&F::uptime, &UptimeLines::bootTime>},
      {S::TimeSinceBoot, "LabelTime", Stored<&F::uptime, &UptimeLines::activeTime>},

      {S::Bios, "LabelBIOSName", Stored<&F::bios, &BiosLines::name>},
      {S::Bios, "LabelBIOSDate", Stored<&F::bios, &BiosLines::date>},
      {S::Bios, "LabelBIOSCopyright", Stored<&F::bios, &BiosLines::copyright>},
      {S::Bios, "LabelBIOSInfo", Stored<&F::bios, &BiosLines::extendedInfo>},

      {S::KeyboardAndMouse, "LabelKeyboard", Stored<&F::inputDevices, &InputDeviceLines::keyboard>},
      {S::KeyboardAndMouse, "LabelMouse", Stored<&F::inputDevices, &InputDeviceLines::mouse>},

      {S::DisplayMode, "LabelResolution", Resolution},
      {S::DisplayMode, "LabelColor", Colors},

      {S::Multimedia, "LabelWaveOut", Stored<&F::multimedia, &MultimediaLines::waveOut>},
      {S::Multimedia, "LabelWaveIn", Stored<&F::multimedia, &MultimediaLines::waveIn>},
      {S::Multimedia, "LabelMidiOut", Stored<&F::multimedia, &MultimediaLines::midiOut>},
      {S::Multimedia, "LabelMidiIn", Stored<&F::multimedia, &MultimediaLines::midiIn>},
      {S::Multimedia, "LabelMix", Stored<&F::multimedia, &MultimediaLines::mixer>},

      {S::Network, "LabelIP", Address},
  };
  return sources;
}

}  // namespace corvane
