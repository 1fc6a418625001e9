// Decoding a registry value the way the reader does, and the BIOS text taken
// from raw bytes: text up to the first zero, raw bytes only of a binary value
// that fits, and a RegistryError for anything else.
#include <algorithm>

#include "probes/os/bios.h"
#include "probes/os/registry.h"
#include "probes/os/registry_value.h"
#include "tests/fuzz/fuzz_check.h"
#include "tests/fuzz/fuzzed_values.h"

using namespace corvane;

namespace {

bool IsText(const RegistryValue& value) {
  return value.type == kRegSz || value.type == kRegExpandSz;
}

std::string UpToFirstZero(const std::vector<uint8_t>& bytes) {
  return std::string(bytes.begin(), std::find(bytes.begin(), bytes.end(), uint8_t{0}));
}

void CheckText(const RegistryValue& value) {
  try {
    const std::string text = TextOfValue("Name", value);
    FUZZ_CHECK(IsText(value));
    FUZZ_CHECK(text == UpToFirstZero(value.data));
  } catch (const RegistryError&) {
    FUZZ_CHECK(!IsText(value));
  }
}

void CheckRaw(const RegistryValue& value, size_t capacity) {
  try {
    const std::vector<uint8_t> raw = RawOfValue("Name", value, capacity);
    FUZZ_CHECK(value.type == kRegBinary && value.data.size() <= capacity);
    FUZZ_CHECK(raw == value.data);
  } catch (const RegistryError&) {
    FUZZ_CHECK(value.type != kRegBinary || value.data.size() > capacity);
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  FuzzedDataProvider input(data, size);
  const size_t capacity = input.ConsumeIntegralInRange<size_t>(0, 2 * kBiosTextCapacity);
  const RegistryValue value = FuzzedValue(input, {"AT/AT COMPATIBLE", "01/02/03"});
  CheckText(value);
  CheckRaw(value, capacity);
  FUZZ_CHECK(TextUpToFirstZero(value.data) == UpToFirstZero(value.data));
  return 0;
}
