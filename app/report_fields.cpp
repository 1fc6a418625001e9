/*
 * Maps each text field of the report to a function that pulls its line out of a RunFindings, and
 * writes one section's lines into the report. Most entries are instances of small templates that
 * take member pointers, so adding a field is one table row. WriteSection walks that table in
 * order, keeps the rows of the asked section, and writes only the lines that hold a value.
 */
#include "app/report_fields.h"

#include "probes/devices/network.h"
#include "probes/os/edition.h"

namespace corvane {
namespace {

// A line stored as it is in one part of the findings.
template <auto Part, auto Line>
ProbedText Stored(const RunFindings& findings) {
  // Part points to a member of RunFindings and Line to a member of that part. Stored<&F::bios,
  // &BiosLines::name> reads findings.bios.name.
  return (findings.*Part).*Line;
}

// One of the processor's identity lines; none without CPUID.
template <auto Line>
ProbedText Identity(const RunFindings& findings) {
  // Identity holds a value only when CPUID gave one; when it is empty, every identity line is
  // nothing, and those fields keep the previous run's text.
  const auto& identity = findings.processor.Identity;
  return identity ? ProbedText((*identity).*Line) : std::nullopt;
}

// The platform or edition line; none for a platform id the table does not know.
template <auto Line>
ProbedText Description(const RunFindings& findings) {
  const VersionRecord& version = findings.version;
  // The version numbers are cast to the int32_t the lookup takes. Each call does the lookup again,
  // so the platform line and the edition line each look the description up on their own.
  const auto description =
      GetOSDescription(static_cast<int32_t>(version.major), static_cast<int32_t>(version.minor),
                       version.BuildLow(), version.platform);
  return description ? ProbedText((*description).*Line) : std::nullopt;
}

ProbedText ServicePack(const RunFindings& findings) {
  return ServicePackText(findings.version.csd);
}

ProbedText Version(const RunFindings& findings) {
  return VersionText(static_cast<int32_t>(findings.version.major),
                     static_cast<int32_t>(findings.version.minor));
}

ProbedText Memory(const RunFindings& findings) { return MemoryLineText(findings.memory); }

ProbedText Resolution(const RunFindings& findings) { return ResolutionText(findings.screen); }

ProbedText Colors(const RunFindings& findings) {
  return ColorDepthText(findings.screen.bitsPerPixel);
}

ProbedText Address(const RunFindings& findings) { return AddressLineText(findings.address); }

using S = RunSection;
using F = RunFindings;
using L = Field;

}  // namespace

const std::vector<ReportFieldSource>& ReportFieldSources() {
  // A function-local static, built once on the first call and shared after that. Within a section,
  // the rows' order here is the order in which WriteSection sets the fields.
  static const std::vector<ReportFieldSource> sources = {
      {S::Processor, L::ProcessorCount, Stored<&F::processor, &ProcessorFindings::Count>},
      {S::Processor, L::ProcessorSpeed, Stored<&F::processor, &ProcessorFindings::Speed>},
      {S::Processor, L::ProcessorVendor, Identity<&ProcessorIdentity::Vendor>},
      {S::Processor, L::ProcessorDescription, Identity<&ProcessorIdentity::Description>},
      {S::Processor, L::ProcessorStepping, Identity<&ProcessorIdentity::Stepping>},
      {S::Processor, L::ProcessorType, Identity<&ProcessorIdentity::Type>},

      {S::OperatingSystem, L::ServicePack, ServicePack},
      {S::OperatingSystem, L::OSPlatform, Description<&OSDescription::Platform>},
      {S::OperatingSystem, L::OSDescription, Description<&OSDescription::Edition>},
      {S::OperatingSystem, L::OSVersion, Version},

      {S::Environment, L::WindowsPath, Stored<&F::environment, &EnvironmentLines::windowsPath>},
      {S::Environment, L::SystemPath, Stored<&F::environment, &EnvironmentLines::systemPath>},
      {S::Environment, L::TempPath, Stored<&F::environment, &EnvironmentLines::tempPath>},
      {S::Environment, L::Computer, Stored<&F::environment, &EnvironmentLines::computerName>},
      {S::Environment, L::LoginName, Stored<&F::environment, &EnvironmentLines::loginName>},
      {S::Environment, L::DirectX, Stored<&F::environment, &EnvironmentLines::directX>},
      {S::Environment, L::TimeZone, Stored<&F::environment, &EnvironmentLines::timeZone>},
      {S::Environment, L::OSTitle, Stored<&F::environment, &EnvironmentLines::title>},
      {S::Environment, L::Company, Stored<&F::environment, &EnvironmentLines::company>},
      {S::Environment, L::RegisteredName, Stored<&F::environment, &EnvironmentLines::owner>},
      {S::Environment, L::OSSerial, Stored<&F::environment, &EnvironmentLines::serial>},

      {S::Memory, L::Memory, Memory},

      {S::TimeSinceBoot, L::BootDate, Stored<&F::uptime, &UptimeLines::bootDate>},
      {S::TimeSinceBoot, L::BootTime, Stored<&F::uptime, &UptimeLines::bootTime>},
      {S::TimeSinceBoot, L::ActiveTime, Stored<&F::uptime, &UptimeLines::activeTime>},

      {S::Bios, L::BiosName, Stored<&F::bios, &BiosLines::name>},
      {S::Bios, L::BiosDate, Stored<&F::bios, &BiosLines::date>},
      {S::Bios, L::BiosCopyright, Stored<&F::bios, &BiosLines::copyright>},
      {S::Bios, L::BiosInfo, Stored<&F::bios, &BiosLines::extendedInfo>},

      {S::KeyboardAndMouse, L::Keyboard, Stored<&F::inputDevices, &InputDeviceLines::keyboard>},
      {S::KeyboardAndMouse, L::Mouse, Stored<&F::inputDevices, &InputDeviceLines::mouse>},

      {S::DisplayMode, L::Resolution, Resolution},
      {S::DisplayMode, L::Colors, Colors},

      {S::Multimedia, L::WaveOut, Stored<&F::multimedia, &MultimediaLines::waveOut>},
      {S::Multimedia, L::WaveIn, Stored<&F::multimedia, &MultimediaLines::waveIn>},
      {S::Multimedia, L::MidiOut, Stored<&F::multimedia, &MultimediaLines::midiOut>},
      {S::Multimedia, L::MidiIn, Stored<&F::multimedia, &MultimediaLines::midiIn>},
      {S::Multimedia, L::Mixer, Stored<&F::multimedia, &MultimediaLines::mixer>},

      {S::Network, L::IPAddress, Address},
  };
  return sources;
}

// Each call scans the whole table and skips other sections' rows. A line that is nothing skips
// SetText, so the field keeps whatever the previous run wrote.
void WriteSection(RunSection section, const RunFindings& findings, Report& report) {
  for (const ReportFieldSource& source : ReportFieldSources()) {
    if (source.section != section) continue;
    const ProbedText line = source.line(findings);
    if (line) report.SetText(source.field, *line);
  }
}

}  // namespace corvane
