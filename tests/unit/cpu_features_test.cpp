/*
 * Checks SetCpuidIndicators, which sets feature indicators from a TCPUID's standard and extended
 * flags, a vendor code passed in, and the family and model. Each table row builds a fresh
 * FakeProcessor, so its probe reads only that row's signature and flags. The vendor bytes never
 * change because only the passed code is used. The returned caption is for bit 9, and no value
 * means the caption is left as it was.
 */
#include "probes/cpu/features.h"

#include <gtest/gtest.h>

#include "probes/cpu/cpuid.h"
#include "tests/unit/cpu_fakes.h"

namespace corvane {
namespace {

constexpr uint32_t Bit(int n) { return 1u << n; }

// One row: featureFlags goes into EDX of leaf 1, and extendedFlags into EDX of the extended
// feature leaf.
struct IndicatorCase {
  const char* name;
  uint32_t signature;
  uint32_t featureFlags;
  uint32_t extendedFlags;
  int32_t vendorCode;
  FeatureIndicators expected;  // sync order; RDTSC is never set here
  const char* caption;         // nullptr: caption unchanged
};

constexpr bool T = true;
constexpr bool F = false;

//                                   FPU RDTSC MMX MMX+ 3DN 3DN+ iSSE iSSE2 APIC
const IndicatorCase kCases[] = {
    {"nothing reported", 0x543, 0, 0, 1, {F, F, F, F, F, F, F, F, F}, nullptr},
    {"FPU", 0x543, Bit(0), 0, 1, {T, F, F, F, F, F, F, F, F}, nullptr},
    {"time-stamp counter is not CPUID's to show", 0x543, Bit(4), 0, 1,
     {F, F, F, F, F, F, F, F, F}, nullptr},
    {"MMX", 0x543, Bit(23), 0, 1, {F, F, T, F, F, F, F, F, F}, nullptr},
    {"iSSE", 0x672, Bit(25), 0, 1, {F, F, F, F, F, F, T, F, F}, nullptr},
    {"iSSE-2", 0x672, Bit(26), 0, 1, {F, F, F, F, F, F, F, T, F}, nullptr},
    {"APIC on Intel", 0x543, Bit(9), 0, 1, {F, F, F, F, F, F, F, F, T}, "APIC"},
    {"PGE on AMD family 5 model 0", 0x501, Bit(9), 0, 3, {F, F, F, F, F, F, F, F, T}, "PGE"},
    {"APIC on AMD family 5 model 1", 0x511, Bit(9), 0, 3, {F, F, F, F, F, F, F, F, T}, "APIC"},
    {"APIC on AMD family 6 model 0", 0x601, Bit(9), 0, 3, {F, F, F, F, F, F, F, F, T}, "APIC"},
    {"APIC on Intel family 5 model 0", 0x501, Bit(9), 0, 1, {F, F, F, F, F, F, F, F, T}, "APIC"},
    {"APIC on an unknown vendor", 0x501, Bit(9), 0, -1, {F, F, F, F, F, F, F, F, T}, "APIC"},
    {"AMD family 5 model 0 without bit 9", 0x501, 0, 0, 3, {F, F, F, F, F, F, F, F, F}, nullptr},
    {"3DNow!", 0x580, 0, Bit(31), 3, {F, F, F, F, T, F, F, F, F}, nullptr},
    {"3DNow!+", 0x621, 0, Bit(30), 3, {F, F, F, F, F, T, F, F, F}, nullptr},
    {"3DNow! on any vendor", 0x580, 0, Bit(31) | Bit(30), 6, {F, F, F, F, T, T, F, F, F}, nullptr},
    {"MMX+ bit 22 on AMD", 0x621, 0, Bit(22), 3, {F, F, F, T, F, F, F, F, F}, nullptr},
    {"MMX+ bit 24 on Cyrix", 0x520, 0, Bit(24), 4, {F, F, F, T, F, F, F, F, F}, nullptr},
    {"bit 24 on AMD", 0x621, 0, Bit(24), 3, {F, F, F, F, F, F, F, F, F}, nullptr},
    {"bit 22 on Cyrix", 0x520, 0, Bit(22), 4, {F, F, F, F, F, F, F, F, F}, nullptr},
    {"bits 22 and 24 on Intel", 0x672, 0, Bit(22) | Bit(24), 1, {F, F, F, F, F, F, F, F, F},
     nullptr},
    {"bits 22 and 24 on an unknown vendor", 0x672, 0, Bit(22) | Bit(24), -1,
     {F, F, F, F, F, F, F, F, F}, nullptr},
    {"extended bits in the standard word count for nothing", 0x621, Bit(22) | Bit(30) | Bit(31),
     0, 3, {F, F, F, F, F, F, F, F, F}, nullptr},
    {"Athlon", 0x621, Bit(0) | Bit(4) | Bit(9) | Bit(23), Bit(22) | Bit(30) | Bit(31), 3,
     {T, F, T, T, T, T, F, F, T}, "APIC"},
    {"Pentium 4", 0xF24, Bit(0) | Bit(4) | Bit(9) | Bit(23) | Bit(25) | Bit(26), 0, 1,
     {T, F, T, F, F, F, T, T, T}, "APIC"},
};

TEST(SetCpuidIndicators, FollowsTheFlagsVendorAndModel) {
  // Bit 9 sets the APIC slot for every vendor, but is captioned PGE only for vendor code 3, family
  // 5, model 0. MMX+ comes from extended bit 22 for code 3 and from bit 24 for code 4, and from
  // neither for other codes. Extended bits 30 and 31 give 3DNow!+ and 3DNow! for any vendor.
  // Extended bits placed in the standard word count for nothing.
  for (const IndicatorCase& c : kCases) {
    SCOPED_TRACE(c.name);
    FakeProcessor cpu;
    cpu.SetVendorBytes("GenuineIntel");  // the vendor code is handed in separately
    cpu.SetSignature(c.signature, c.featureFlags);
    cpu.SetExtendedFlags(c.extendedFlags);
    const TCPUID probe(cpu);

    // Indicators start all false, so each true in the result was set by the call.
    FeatureIndicators indicators{};
    const std::optional<std::string> caption = SetCpuidIndicators(probe, c.vendorCode, indicators);
    for (size_t i = 0; i < kFeatureCount; ++i) {
      SCOPED_TRACE(testing::Message() << "indicator " << i);
      EXPECT_EQ(c.expected[i], indicators[i]);
    }
    EXPECT_EQ(c.caption ? c.caption : "<unchanged>", caption.value_or("<unchanged>"));
  }
}

// The RDTSC slot is not touched here, so a value set earlier by the clock measurement survives.
TEST(SetCpuidIndicators, LeavesRdtscAsTheClockStepSetIt) {
  FakeProcessor cpu;
  cpu.SetSignature(0x543, 0);
  const TCPUID probe(cpu);
  FeatureIndicators indicators{};
  indicators[kFeatureRDTSC] = true;
  SetCpuidIndicators(probe, 1, indicators);
  EXPECT_TRUE(indicators[kFeatureRDTSC]);
}

// Each of the four extended-flag checks runs the extended feature leaf again, and none first asks
// how high the extended leaves go.
TEST(SetCpuidIndicators, ReadsTheExtendedFlagsForEachOfItsFourTests) {
  FakeProcessor cpu;
  cpu.SetSignature(0x621, 0);
  const TCPUID probe(cpu);
  FeatureIndicators indicators{};
  SetCpuidIndicators(probe, 3, indicators);
  EXPECT_EQ(4, cpu.Calls(kExtendedFeatureLeaf));
  EXPECT_EQ(0, cpu.Calls(kExtendedLeafCount));  // the highest extended leaf is not asked
}

}  // namespace
}  // namespace corvane
