#pragma once
// Registry values and texts made from a fuzz input: mostly of the types and
// names the probes expect, often not, and of any length up to past the
// capacities the probes read with.

#include <fuzzer/FuzzedDataProvider.h>

#include <string>
#include <vector>

#include "probes/os/registry_value.h"

namespace corvane {

inline constexpr size_t kLongestFuzzedValue = 600;  // past every capacity the probes use

// One of the texts given, or a text of the input's own.
inline std::string FuzzedText(FuzzedDataProvider& input, const std::vector<std::string>& likely) {
  if (!likely.empty() && input.ConsumeBool())
    return likely[input.ConsumeIntegralInRange<size_t>(0, likely.size() - 1)];
  return input.ConsumeRandomLengthString(kLongestFuzzedValue);
}

// A value of a usual type, or of any type number, holding one of the texts
// given (with or without its terminating zero) or any bytes.
inline RegistryValue FuzzedValue(FuzzedDataProvider& input,
                                 const std::vector<std::string>& likely) {
  RegistryValue value;
  value.type = input.ConsumeBool()
                   ? input.PickValueInArray({kRegNone, kRegSz, kRegExpandSz, kRegBinary,
                                             kRegDword, kRegMultiSz})
                   : input.ConsumeIntegral<uint32_t>();
  std::string bytes = FuzzedText(input, likely);
  if (input.ConsumeBool()) bytes.push_back('\0');
  value.data.assign(bytes.begin(), bytes.end());
  return value;
}

}  // namespace corvane
