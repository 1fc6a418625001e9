// The address line from any text the socket layer might give: the address
// itself, then at most one provider tag, chosen by how the address begins.
#include "probes/devices/network.h"
#include "tests/fuzz/fuzz_check.h"
#include "tests/fuzz/fuzzed_values.h"

using namespace corvane;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  FuzzedDataProvider input(data, size);
  const std::string address =
      FuzzedText(input, {"192.168.1.10", "62.4.", "212.46.1.1", "169", "0.0.0.0", ""});
  const std::string tags = ProviderTags(address);
  const std::string line = AddressLineText(address);
  FUZZ_CHECK(line == address + tags);
  FUZZ_CHECK(tags.empty() || (tags.front() == ' ' && tags[1] == '[' && tags.back() == ']'));
  FUZZ_CHECK(tags.find(" [", 1) == std::string::npos);  // one tag at most
  FUZZ_CHECK(address.size() >= 3 || tags.empty());
  return 0;
}
