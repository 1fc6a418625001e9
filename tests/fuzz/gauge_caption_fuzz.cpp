// The LED gauge's caption from any pattern and numbers: the placeholders
// filled when they fit the numbers of the caption style, the pattern as it is
// otherwise.
#include "components/led_gauge_caption.h"
#include "tests/fuzz/fuzz_check.h"
#include "tests/fuzz/fuzzed_values.h"

using namespace corvane;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  FuzzedDataProvider input(data, size);
  const auto style = input.PickValueInArray({gaCaptionStyle::gaPctBar, gaCaptionStyle::gaTotalBar,
                                             gaCaptionStyle::gaTotPct, gaCaptionStyle::gaPctTot});
  const int32_t value = input.ConsumeIntegral<int32_t>();
  const uint8_t percent = input.ConsumeIntegral<uint8_t>();
  const std::string pattern = FuzzedText(input, {"%d of %d", "%d%%", "%D", "%s", "%", "%d %d %d"});

  const std::vector<int32_t> arguments = CaptionArguments(style, value, percent);
  FUZZ_CHECK(arguments.size() == 1 || arguments.size() == 2);
  const std::optional<std::string> filled = FormatIntegers(pattern, arguments);
  const std::string caption = FormatGaugeCaption(pattern, style, value, percent);
  FUZZ_CHECK(caption == filled.value_or(pattern));
  if (filled && pattern.find('%') == std::string::npos) FUZZ_CHECK(*filled == pattern);
  return 0;
}
