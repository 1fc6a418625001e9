/*
 * Checks CollectProcessorFindings, which combines the CPUID probe, a clock meter and the processor
 * count into the processor lines and feature indicators. Machine pairs a FakeProcessor with
 * FakeClocks whose time-stamp counter runs at 233866000 Hz. Run builds the probe first, then a
 * ClockMeter from the probe's feature flags. ClockState belongs to Machine and keeps the measured
 * rate after the run.
 */
#include "probes/cpu/processor_report.h"

#include <gtest/gtest.h>

#include "probes/cpu/clock_rate.h"
#include "probes/cpu/cpuid.h"
#include "tests/unit/cpu_fakes.h"

namespace corvane {
namespace {

// Bits 0-5, 7, 8, 9 and 23 are set. Bits 0, 9 and 23 give FPU, APIC and MMX, and bit 4 lets the
// meter read the time-stamp counter.
constexpr uint32_t kPentiumMmxFlags = 0x008003BF;  // FPU, TSC, APIC, MMX and more

// One collection run's processor section on a fake machine.
struct Machine {
  FakeProcessor cpu;
  FakeClocks clocks;
  ClockState clock;

  explicit Machine(bool hasCpuid = true) : cpu(hasCpuid) { clocks.timeStampHz = 233866000; }

  ProcessorFindings Run(uint32_t processorCount = 1, char separator = '.') {
    const TCPUID probe(cpu);
    ClockMeter meter(clock, clocks, probe.FeatureFlags);
    return CollectProcessorFindings(cpu, probe, meter, processorCount, separator);
  }
};

TEST(ProcessorTypeName, NamesTypesZeroToTwo) {
  EXPECT_EQ("Primary", ProcessorTypeName(0));
  EXPECT_EQ("Overdrive", ProcessorTypeName(1));
  EXPECT_EQ("Secondary", ProcessorTypeName(2));
  EXPECT_EQ("Unknown?!", ProcessorTypeName(3));
}

TEST(CollectProcessorFindings, FillsEveryLineForAProcessorWithCpuid) {
  // 233866000 Hz is shown as 233.87, rounded to two decimals with '.' as the separator. The count
  // of 2 is printed as given and does not change the measured rate.
  Machine machine;
  machine.cpu.SetVendorBytes("GenuineIntel");
  machine.cpu.SetSignature(0x00000543, kPentiumMmxFlags);
  const ProcessorFindings report = machine.Run(2);

  EXPECT_EQ("2", report.Count);
  EXPECT_EQ("233.87 Mhz", report.Speed);
  ASSERT_TRUE(report.Identity.has_value());
  EXPECT_EQ("GenuineIntel", report.Identity->Vendor);
  EXPECT_EQ("intel Pentium with MMX technology", report.Identity->Description);
  EXPECT_EQ("3", report.Identity->Stepping);
  EXPECT_EQ("Primary", report.Identity->Type);
  EXPECT_EQ("APIC", report.ApicBitName.value_or("<unchanged>"));
  const FeatureIndicators expected = {true, true, true, false, false, false, false, false, true};
  EXPECT_EQ(expected, report.Features);
  EXPECT_EQ(233866000, machine.clock.ClockRate);
}

TEST(CollectProcessorFindings, ShowsSteppingZeroAndTypeThree) {
  // 0x00003500 gives type 3, which has no name, and stepping 0, which is still printed. With no
  // feature flags, bit 9 is clear, so no caption is returned.
  Machine machine;
  machine.cpu.SetVendorBytes("AuthenticAMD");
  machine.cpu.SetSignature(0x00003500, 0);
  const ProcessorFindings report = machine.Run();

  ASSERT_TRUE(report.Identity.has_value());
  EXPECT_EQ("0", report.Identity->Stepping);
  EXPECT_EQ("Unknown?!", report.Identity->Type);
  EXPECT_EQ("AMD K5 [PR75/PR90/PR100]", report.Identity->Description);
  EXPECT_FALSE(report.ApicBitName.has_value());
}

TEST(CollectProcessorFindings, WithoutCpuidLeavesTheLinesAndClearsEveryIndicator) {
  // Without CPUID no leaf runs, the speed is "Unknown?!", the rate stays 0 and every indicator is
  // false. The count still comes from the argument.
  Machine machine(false);
  const ProcessorFindings report = machine.Run(1, ',');

  EXPECT_EQ("1", report.Count);
  EXPECT_EQ("Unknown?!", report.Speed);
  EXPECT_FALSE(report.Identity.has_value());
  EXPECT_FALSE(report.ApicBitName.has_value());
  EXPECT_EQ(FeatureIndicators{}, report.Features);
  EXPECT_EQ(0, machine.clock.ClockRate);
  EXPECT_EQ(0, machine.cpu.TotalCalls());
}

TEST(CollectProcessorFindings, ClearsAMeasuredRdtscWhenCpuidIsNotConfirmed) {
  Machine machine(false);
  const TCPUID probe(machine.cpu);
  // This meter gets flags with bit 4 even though the probe found no CPUID. The speed is measured
  // and shown, yet RDTSC is cleared along with every other indicator.
  ClockMeter meter(machine.clock, machine.clocks, 0x10);  // a meter that reads the counter
  const ProcessorFindings report = CollectProcessorFindings(machine.cpu, probe, meter, 1, '.');

  EXPECT_EQ("233.87 Mhz", report.Speed);
  EXPECT_EQ(FeatureIndicators{}, report.Features);
}

TEST(CollectProcessorFindings, TimesWithTheTickCountWithoutAPerformanceCounter) {
  Machine machine;
  // With no performance-counter frequency, timing falls back to the tick count. Its millisecond
  // steps give 233632134 Hz, shown with ',' as the separator.
  machine.clocks.frequency = std::nullopt;
  machine.cpu.SetVendorBytes("GenuineIntel");
  machine.cpu.SetSignature(0x00000543, 0x10);
  const ProcessorFindings report = machine.Run(1, ',');

  EXPECT_EQ("233,63 Mhz", report.Speed);
  EXPECT_TRUE(report.Features[kFeatureRDTSC]);
  EXPECT_EQ(233632134, machine.clock.ClockRate);
}

struct DescriptionCase {
  const char* name;
  uint32_t signature;
  // A null brand makes the test set 0x80000001 as the highest extended leaf, so the brand leaves
  // hold text that is never read.
  const char* brand;  // nullptr: the processor reports no brand leaves
  const char* description;
};

TEST(CollectProcessorFindings, NamesExtendedSignaturesByTheirBrandString) {
  // A base signature is named from the table even when a brand exists. Only a signature with
  // extended bits takes the trimmed brand, and a brand that is missing or all blank gives
  // "Unknown?!".
  const DescriptionCase cases[] = {
      {"base signature: the table, not the brand", 0x00000621, "AMD Athlon(tm) Processor",
       "AMD Athlon"},
      {"base signature outside the table", 0x00000F48, "AMD Athlon(tm) 64 Processor", "Unknown?!"},
      {"extended family", 0x00A00F11, "AMD EPYC 7B13 64-Core Processor                ",
       "AMD EPYC 7B13 64-Core Processor"},
      {"extended model only", 0x00010F80, "   Fast One", "Fast One"},
      {"extended family without brand leaves", 0x00100F22, nullptr, "Unknown?!"},
      {"extended family with a blank brand", 0x00100F22, "      ", "Unknown?!"},
  };
  for (const DescriptionCase& c : cases) {
    SCOPED_TRACE(c.name);
    Machine machine;
    machine.cpu.SetVendorBytes("AuthenticAMD");
    machine.cpu.SetSignature(c.signature, 0);
    if (c.brand) {
      machine.cpu.SetBrand(c.brand);
    } else {
      machine.cpu.SetBrand("Never Shown", 0x80000001);
    }
    const ProcessorFindings report = machine.Run();
    ASSERT_TRUE(report.Identity.has_value());
    EXPECT_EQ(c.description, report.Identity->Description);
  }
}

}  // namespace
}  // namespace corvane
