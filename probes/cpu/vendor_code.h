#pragma once
// The small number that stands for a processor vendor in the naming table.

#include <cstdint>
#include <string>

namespace corvane {

inline constexpr int32_t kUnknownVendorCode = -1;

// 1 Intel, 2 UMC, 3 AMD, 4 Cyrix, 5 NexGen, 6 Centaur, 7 Rise; -1 for any other vendor text.
// The text must match all twelve characters exactly, case included.
int32_t VendorCode(const std::string& vendor);

}  // namespace corvane
