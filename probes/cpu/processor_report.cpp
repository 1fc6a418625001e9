/*
 * Builds the processor section of a run. The count comes first, then one clock measurement that
 * gives both the speed line and the RDTSC indicator. Only when the processor answers CPUID does it
 * add the identity lines: vendor, description, stepping and type name. The same step adds the
 * other feature indicators and the name of bit 9. Without CPUID every indicator is cleared, and
 * Identity and ApicBitName stay empty.
 */
#include "probes/cpu/processor_report.h"

#include "probes/cpu/clock_rate.h"
#include "probes/cpu/cpuid.h"
#include "probes/cpu/naming.h"
#include "probes/cpu/vendor_code.h"
#include "probes/placeholders.h"

namespace corvane {
namespace {

struct TypeName {
  int32_t type;
  const char* text;
};

// Processor type numbers 0 to 2; any other number, such as 3, falls through ProcessorTypeName to
// kUnknown.
constexpr TypeName kTypeNames[] = {
    {0, "Primary"},
    {1, "Overdrive"},
    {2, "Secondary"},
};

// vendorCode is worked out once by the caller and shared with SetCpuidIndicators, so both read the
// vendor the same way.
ProcessorIdentity IdentityOf(const TCPUID& probe, int32_t vendorCode) {
  ProcessorIdentity identity;
  identity.Vendor = probe.Vendor;
  identity.Description = ProcessorDescription(probe, vendorCode);
  identity.Stepping = std::to_string(probe.Stepping);
  identity.Type = ProcessorTypeName(probe.ProcessorType);
  return identity;
}

}  // namespace

std::string ProcessorTypeName(int32_t processorType) {
  for (const TypeName& name : kTypeNames) {
    if (name.type == processorType) return name.text;
  }
  return kUnknown;
}

ProcessorFindings CollectProcessorFindings(const CpuidAccess& cpu, const TCPUID& probe,
                                       ClockMeter& meter, uint32_t processorCount,
                                       char decimalSeparator) {
  ProcessorFindings report;
  report.ProcessorCount = processorCount;
  report.Count = std::to_string(processorCount);

  // One measurement serves both the speed text and the RDTSC flag, so the two never disagree.
  const SpeedReading speed = meter.MeasureSpeed();
  report.Speed = SpeedLine(speed, meter.State().ClockMHz, decimalSeparator);
  report.Features[kFeatureRDTSC] = speed.rdtsc;

  // Asked again rather than taken from the probe: without CPUID nothing is claimed, RDTSC
  // included.
  if (!CpuidSupported(cpu)) {
    report.Features.fill(false);
    return report;
  }
  // An unlisted vendor text gives -1, which the naming table and the indicator step receive as is.
  const int32_t vendorCode = VendorCode(probe.Vendor);
  report.Identity = IdentityOf(probe, vendorCode);
  report.ApicBitName = SetCpuidIndicators(probe, vendorCode, report.Features);
  return report;
}

}  // namespace corvane
