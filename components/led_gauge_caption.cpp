/*
 * Builds the gauge caption: the caption style picks which numbers fill the placeholders and in
 * what order, FormatIntegers fills them, and a pattern that does not fit falls back to the pattern
 * as written. For example, "%d = %d%%" with gaTotPct, value 42 and percent 80 gives "42 = 80%".
 */
#include "components/led_gauge_caption.h"

namespace corvane {
namespace {

enum class CaptionNumber { Value, Percent };

struct CaptionStyleRow {
  gaCaptionStyle style;
  std::vector<CaptionNumber> numbers;
};

// A style missing from this table yields no arguments, so any %d in its pattern makes the caption
// show the pattern as it is.
const CaptionStyleRow kCaptionStyles[] = {
    {gaCaptionStyle::gaPctBar, {CaptionNumber::Percent}},
    {gaCaptionStyle::gaTotalBar, {CaptionNumber::Value}},
    {gaCaptionStyle::gaTotPct, {CaptionNumber::Value, CaptionNumber::Percent}},
    {gaCaptionStyle::gaPctTot, {CaptionNumber::Percent, CaptionNumber::Value}},
};

constexpr char kPlaceholder = '%';

bool IsIntegerConversion(char c) { return c == 'd' || c == 'D'; }

}  // namespace

std::vector<int32_t> CaptionArguments(gaCaptionStyle style, int32_t value, uint8_t percent) {
  std::vector<int32_t> arguments;
  for (const CaptionStyleRow& row : kCaptionStyles) {
    if (row.style != style) continue;
    for (CaptionNumber number : row.numbers)
      arguments.push_back(number == CaptionNumber::Value ? value : percent);
  }
  return arguments;
}

std::optional<std::string> FormatIntegers(const std::string& pattern,
                                          const std::vector<int32_t>& arguments) {
  std::string text;
  auto next = arguments.begin();
  for (size_t i = 0; i < pattern.size(); ++i) {
    if (pattern[i] != kPlaceholder) {
      text += pattern[i];
      continue;
    }
    // A % at the very end of the pattern has nothing to convert.
    if (++i == pattern.size()) return std::nullopt;
    if (pattern[i] == kPlaceholder) {
      text += kPlaceholder;
    } else if (IsIntegerConversion(pattern[i]) && next != arguments.end()) {
      text += std::to_string(*next++);
    } else {
      return std::nullopt;
    }
  }
  return text;
}

std::string FormatGaugeCaption(const std::string& pattern, gaCaptionStyle style, int32_t value,
                               uint8_t percent) {
  return FormatIntegers(pattern, CaptionArguments(style, value, percent)).value_or(pattern);
}

}  // namespace corvane
