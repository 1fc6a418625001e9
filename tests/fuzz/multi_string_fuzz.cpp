// The adapter string of the video device map: a multi-string or UTF-16 value
// read raw and turned into 8-bit text, and the registry path cut out of the
// "\Device\Video0" text.
#include "probes/devices/classes/display_lists.h"
#include "tests/fuzz/fuzz_check.h"
#include "tests/fuzz/fuzzed_values.h"

using namespace corvane;

namespace {

constexpr size_t kAdapterPathCapacity = 255;

// Every character of text, in order, is a non-zero byte of buffer.
bool IsNonZeroSubsequence(const std::string& text, const std::vector<uint8_t>& buffer) {
  size_t next = 0;
  for (char c : text) {
    if (c == '\0') return false;
    while (next < buffer.size() && buffer[next] != static_cast<uint8_t>(c)) ++next;
    if (next == buffer.size()) return false;
    ++next;
  }
  return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  FuzzedDataProvider input(data, size);
  const std::string device = FuzzedText(
      input, {"\\REGISTRY\\Machine\\System\\ControlSet001\\Services\\x\\Device0", "Machine\\"});
  const std::vector<uint8_t> buffer = input.ConsumeRemainingBytes<uint8_t>();

  const std::string text = MultiStringToText(buffer);
  FUZZ_CHECK(text.size() <= buffer.size());
  FUZZ_CHECK(IsNonZeroSubsequence(text, buffer));

  const std::string path = AdapterKeyPath(device);
  FUZZ_CHECK(path.size() <= kAdapterPathCapacity);
  FUZZ_CHECK(path.empty() || device.find(path) != std::string::npos);
  return 0;
}
