// The processor probe on the real processor, compared with what the host says about it.
// The wrapper script passes the host's view in CORVANE_CPU_* variables.
#include <windows.h>

#include <gtest/gtest.h>

#include <cstdlib>
#include <set>
#include <sstream>
#include <string>

#include "probes/cpu/clock_rate.h"
#include "probes/cpu/cpuid.h"
#include "probes/cpu/features.h"
#include "probes/cpu/processor_report.h"

namespace corvane {
namespace {

// A missing variable gives an empty string, which makes SetUp's check fail.
std::string HostValue(const char* name) {
  const char* value = std::getenv(name);
  return value ? value : "";
}

// The flags are whitespace-separated words. Repeats collapse in the set.
std::set<std::string> HostFlags() {
  std::istringstream words(HostValue("CORVANE_CPU_FLAGS"));
  std::set<std::string> flags;
  for (std::string word; words >> word;) flags.insert(word);
  return flags;
}

// How the host names each indicator's flag; an indicator may be limited to one vendor.
struct HostFlag {
  FeatureIndex indicator;
  const char* flag;
  const char* vendor;  // nullptr: any vendor
};

// MMX+ has two rows: "mmxext" counts only on AuthenticAMD and "cxmmx" only on CyrixInstead. Every
// other row counts on any vendor.
constexpr HostFlag kHostFlags[] = {
    {kFeatureFPU, "fpu", nullptr},
    {kFeatureRDTSC, "tsc", nullptr},
    {kFeatureMMX, "mmx", nullptr},
    {kFeatureMMXPlus, "mmxext", "AuthenticAMD"},
    {kFeatureMMXPlus, "cxmmx", "CyrixInstead"},
    {kFeature3DNow, "3dnow", nullptr},
    {kFeature3DNowPlus, "3dnowext", nullptr},
    {kFeatureISSE, "sse", nullptr},
    {kFeatureISSE2, "sse2", nullptr},
    {kFeatureAPIC, "apic", nullptr},
};

// Indicators start all false, and a row can only set one. So either MMX+ row is enough, and
// unlisted flags stay false.
FeatureIndicators ExpectedIndicators(const std::string& vendor) {
  const std::set<std::string> flags = HostFlags();
  FeatureIndicators expected{};
  for (const HostFlag& row : kHostFlags) {
    const bool vendorFits = !row.vendor || vendor == row.vendor;
    if (vendorFits && flags.count(row.flag)) expected[row.indicator] = true;
  }
  return expected;
}

class MachineTest : public testing::Test {
 protected:
  void SetUp() override {
    // A fatal failure in SetUp skips the test body, so no comparison runs against empty host
    // values.
    ASSERT_FALSE(HostValue("CORVANE_CPU_VENDOR").empty()) << "run through run_machine_test.sh";
  }
};

TEST_F(MachineTest, RunsUnderTheAskedPersonality) {
  const std::string version = HostValue("CORVANE_WINE_VERSION");
  // win95, win98 and winme expect the 9x platform id. Any other value, an empty one included,
  // expects NT.
  const bool windows95Family = version == "win95" || version == "win98" || version == "winme";
  OSVERSIONINFOA info;
  ZeroMemory(&info, sizeof info);
  info.dwOSVersionInfoSize = sizeof info;
  ASSERT_TRUE(GetVersionExA(&info));
  EXPECT_EQ(windows95Family ? DWORD{VER_PLATFORM_WIN32_WINDOWS} : DWORD{VER_PLATFORM_WIN32_NT},
            info.dwPlatformId);
}

TEST_F(MachineTest, CpuidIsFoundAndEflagsIsLeftAsItWas) {
  // Only the ID bit is compared, read once before and once after CpuidSupported.
  const uint32_t before = NativeCpuid().ReadFlags();
  EXPECT_TRUE(CpuidSupported(NativeCpuid()));
  EXPECT_EQ(before & kEflagsIdBit, NativeCpuid().ReadFlags() & kEflagsIdBit);
}

TEST_F(MachineTest, ReportsTheHostsProcessor) {
  const TCPUID probe(NativeCpuid());
  ASSERT_TRUE(probe.Available);
  const std::string vendor = HostValue("CORVANE_CPU_VENDOR");
  EXPECT_EQ(vendor, probe.Vendor);

  ClockState clock;
  const ProcessorFindings report = ProbeProcessor(probe, clock);
  EXPECT_EQ(HostValue("CORVANE_CPU_COUNT"), report.Count);
  ASSERT_TRUE(report.Identity.has_value());
  EXPECT_EQ(vendor, report.Identity->Vendor);
  EXPECT_EQ(HostValue("CORVANE_CPU_STEPPING"), report.Identity->Stepping);
  // The model name is compared only when the signature is extended.
  if (HasExtendedSignature(probe.Signature)) {
    EXPECT_EQ(HostValue("CORVANE_CPU_MODEL_NAME"), report.Identity->Description);
  }

  const FeatureIndicators expected = ExpectedIndicators(vendor);
  // The order must follow the feature indices. The names serve only as trace labels.
  const char* const names[kFeatureCount] = {"FPU",  "RDTSC", "MMX",    "MMX+", "3DNow!",
                                            "3DNow!+", "iSSE", "iSSE-2", "APIC"};
  for (size_t i = 0; i < kFeatureCount; ++i) {
    SCOPED_TRACE(names[i]);
    EXPECT_EQ(expected[i], report.Features[i]);
  }
  if (report.ApicBitName) {
    EXPECT_EQ("APIC", *report.ApicBitName);
  }

  // ProbeProcessor fills clock as well, so the report's speed text must be that clock's MHz,
  // formatted with the user's decimal separator.
  EXPECT_EQ(FormatClockMHz(clock.ClockMHz, UserDecimalSeparator()), report.Speed);

  // Within 1% of the rate measured natively just before, also on a busy host: the rate is
  // taken over the interval measured, however late the wait ended.
  const double hostRate = std::atof(HostValue("CORVANE_CPU_TSC_HZ").c_str());
  // atof gives 0 for a missing or unreadable value, which stops the test here.
  ASSERT_LT(0, hostRate);
  // A host rate of 2e9 Hz, for example, allows a difference of up to 2e7.
  EXPECT_NEAR(hostRate, static_cast<double>(clock.ClockRate), hostRate * 0.01);
}

TEST_F(MachineTest, TimeStampsAdvanceAndNeedAProbe) {
  const TCPUID probe(NativeCpuid());
  // A null probe gives 0. With a probe, two stamps in a row must both be positive and strictly
  // increasing.
  EXPECT_EQ(0, GetTimeStamp(nullptr));
  const int64_t first = GetTimeStamp(&probe);
  const int64_t second = GetTimeStamp(&probe);
  EXPECT_LT(0, first);
  EXPECT_LT(first, second);
}

}  // namespace
}  // namespace corvane
