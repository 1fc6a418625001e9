#pragma once
// The processor section of the collection run: what it writes into the report.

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
  std::string Vendor;       // LabelProducer
  std::string Description;  // LabelDescription
  std::string Stepping;     // LabelStepping
  std::string Type;         // LabelType
};

struct ProcessorReport {
  std::string Count;  // LabelCPUs
  std::string Speed;  // LabelSpeed
  // Nothing without CPUID: the four lines keep their texts.
  std::optional<ProcessorIdentity> Identity;
  // Nothing when the APIC box keeps its caption.
  std::optional<std::string> ApicCaption;
  FeatureIndicators Features{};  // sync order, see FeatureIndex
};

// "Primary", "Overdrive", "Secondary"; "Unknown?!" for any other type.
std::string ProcessorTypeName(int32_t processorType);

// The section after its probe was made: count, speed line and RDTSC from the meter, then, when
// the processor answers CPUID, the four identity lines and the other indicators.
ProcessorReport CollectProcessorReport(const CpuidAccess& cpu, const TCPUID& probe,
                                       ClockMeter& meter, uint32_t processorCount,
                                       char decimalSeparator);

// The section on this machine, for the main window's newest probe; clock receives the measured
// rate. Blocks for one to two seconds. win32 tree only.
ProcessorReport ProbeProcessor(const TCPUID& probe, ClockState& clock);

}  // namespace corvane
