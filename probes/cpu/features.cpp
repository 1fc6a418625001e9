/*
 * Sets the processor section's feature indicators from a table of rows, each naming an indicator,
 * a flag word, a bit and an optional vendor. SetCpuidIndicators clears every indicator the table
 * lists, sets each one that any matching row reports, and then names feature bit 9 by family,
 * vendor and model.
 */
#include "probes/cpu/features.h"

#include "probes/cpu/cpuid.h"

namespace corvane {
namespace {

constexpr int32_t kAnyVendor = 0;
constexpr int32_t kAmd = 3;
constexpr int32_t kCyrix = 4;

enum class FlagWord { kStandard, kExtended };

// An indicator is true when any of its rows matches.
struct FlagRow {
  FeatureIndex indicator;
  FlagWord word;
  int bit;
  int32_t vendorCode;  // kAnyVendor: every vendor
};

constexpr FlagRow kFlagRows[] = {
    {kFeatureFPU, FlagWord::kStandard, 0, kAnyVendor},
    {kFeatureAPIC, FlagWord::kStandard, 9, kAnyVendor},
    {kFeatureMMX, FlagWord::kStandard, 23, kAnyVendor},
    {kFeatureISSE, FlagWord::kStandard, 25, kAnyVendor},
    {kFeatureISSE2, FlagWord::kStandard, 26, kAnyVendor},
    {kFeature3DNowPlus, FlagWord::kExtended, 30, kAnyVendor},
    {kFeature3DNow, FlagWord::kExtended, 31, kAnyVendor},
    {kFeatureMMXPlus, FlagWord::kExtended, 22, kAmd},
    {kFeatureMMXPlus, FlagWord::kExtended, 24, kCyrix},
};

bool RowMatches(const FlagRow& row, const TCPUID& probe, int32_t vendorCode) {
  const uint32_t word =
      row.word == FlagWord::kStandard ? probe.FeatureFlags : probe.ReadExtendedFeatureFlags();
  const bool vendorFits = row.vendorCode == kAnyVendor || row.vendorCode == vendorCode;
  // Example: bit 30 tests the mask 0x40000000, and a row with vendor code 4 matches only when the
  // caller passes 4.
  return vendorFits && (word & (1u << row.bit)) != 0;
}

}  // namespace

std::string ApicBitName(int32_t family, int32_t vendorCode, int32_t model) {
  return family == 5 && vendorCode == kAmd && model == 0 ? "PGE" : "APIC";
}

std::optional<std::string> SetCpuidIndicators(const TCPUID& probe, int32_t vendorCode,
                                              FeatureIndicators& indicators) {
  // Clearing in a separate pass lets MMX+, which has two rows, end true when either row matches,
  // and leaves RDTSC, which no row names, as it was.
  for (const FlagRow& row : kFlagRows) indicators[row.indicator] = false;
  for (const FlagRow& row : kFlagRows) {
    if (RowMatches(row, probe, vendorCode)) indicators[row.indicator] = true;
  }
  if ((probe.FeatureFlags & kApicFlag) == 0) return std::nullopt;
  return ApicBitName(probe.Family, vendorCode, probe.Model);
}

}  // namespace corvane
