#pragma once
// The processor section of the collection run: what it finds out about the processor.

#include <cstdint>
#include <optional>
#include <string>

#include "probes/cpu/features.h"

namespace corvane {

class ClockMeter;
class CpuidAccess;
class TCPUID;
struct ClockState;

struct ProcessorIdentity {
  std::string Vendor;       // the vendor's identification string
  std::string Description;  // the name from the naming table
  std::string Stepping;
  std::string Type;         // "Primary", "Overdrive", ...
};

struct ProcessorFindings {
  uint32_t ProcessorCount = 0;
  std::string Count;  // the processor count as text
  std::string Speed;  // the measured clock rate, or "Unknown?!"
  // Nothing without CPUID.
  std::optional<ProcessorIdentity> Identity;
  // What feature bit 9 stands for on this processor, "APIC" or "PGE"; nothing
  // when the bit is clear.
  std::optional<std::string> ApicBitName;
  FeatureIndicators Features{};  // sync order, see FeatureIndex
};

// "Primary", "Overdrive", "Secondary"; "Unknown?!" for any other type.
std::string ProcessorTypeName(int32_t processorType);

// The section after its probe was made: count, speed line and RDTSC from the meter, then, when
// the processor answers CPUID, the four identity lines and the other indicators.
ProcessorFindings CollectProcessorFindings(const CpuidAccess& cpu, const TCPUID& probe,
                                       ClockMeter& meter, uint32_t processorCount,
                                       char decimalSeparator);

// The section on this machine, for the main window's newest probe; clock receives the measured
// rate. Blocks for one to two seconds. win32 tree only.
ProcessorFindings ProbeProcessor(const TCPUID& probe, ClockState& clock);

}  // namespace corvane
