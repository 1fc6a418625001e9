#pragma once
// The nine feature indicators of the processor section, and what feature bit 9 stands for.

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>

namespace corvane {

class TCPUID;

// Positions in the order the indicators are listed, FPU first.
enum FeatureIndex : size_t {
  kFeatureFPU,
  kFeatureRDTSC,
  kFeatureMMX,
  kFeatureMMXPlus,
  kFeature3DNow,
  kFeature3DNowPlus,
  kFeatureISSE,
  kFeatureISSE2,
  kFeatureAPIC,
  kFeatureCount
};

using FeatureIndicators = std::array<bool, kFeatureCount>;

inline constexpr uint32_t kTimeStampCounterFlag = 1u << 4;  // leaf 1 EDX
inline constexpr uint32_t kApicFlag = 1u << 9;              // leaf 1 EDX

// "PGE" for an AMD family 5 model 0 processor, "APIC" for any other.
std::string ApicBitName(int32_t family, int32_t vendorCode, int32_t model);

// Sets the eight indicators that CPUID answers (all but RDTSC, which the clock-rate step owns).
// The extended flags are read anew for each of the four tests that use them. Returns the
// name of bit 9 ("APIC" or "PGE"), or nothing when bit 9 is clear.
std::optional<std::string> SetCpuidIndicators(const TCPUID& probe, int32_t vendorCode,
                                              FeatureIndicators& indicators);

}  // namespace corvane
