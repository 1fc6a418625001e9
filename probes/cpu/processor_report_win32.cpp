/*
 * Ties the processor section to this machine: a clock meter over the native time sources and the
 * probe's feature flags, native CPUID, GetSystemInfo's count and the user's decimal separator.
 */
#include <windows.h>

#include "probes/cpu/clock_rate.h"
#include "probes/cpu/cpuid.h"
#include "probes/cpu/processor_report.h"

namespace corvane {
namespace {

uint32_t ProcessorCount() {
  SYSTEM_INFO info;
  GetSystemInfo(&info);
  return info.dwNumberOfProcessors;
}

}  // namespace

ProcessorFindings ProbeProcessor(const TCPUID& probe, ClockState& clock) {
  ClockMeter meter(clock, NativeTimeSources(), probe.FeatureFlags);
  return CollectProcessorFindings(NativeCpuid(), probe, meter, ProcessorCount(),
                                UserDecimalSeparator());
}

}  // namespace corvane
