// The DirectX line made of the bytes of "InstalledVersion": two numbers of
// one byte each, joined by a point, whatever the value holds.
#include <cstdlib>

#include "probes/os/environment.h"
#include "tests/fuzz/fuzz_check.h"

using namespace corvane;

namespace {

bool IsByteNumber(const std::string& text) {
  if (text.empty() || text.size() > 3) return false;
  for (char c : text)
    if (c < '0' || c > '9') return false;
  return std::atoi(text.c_str()) <= 255;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::vector<uint8_t> value(data, data + size);
  const std::string line = DirectXFromInstalledVersion(value);
  const size_t point = line.find('.');
  FUZZ_CHECK(point != std::string::npos);
  FUZZ_CHECK(IsByteNumber(line.substr(0, point)));
  FUZZ_CHECK(IsByteNumber(line.substr(point + 1)));
  FUZZ_CHECK(line.substr(0, point) == std::to_string(value.empty() ? 0 : value[0]));
  return 0;
}
