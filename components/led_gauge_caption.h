#pragma once
// The LED gauge's caption: a pattern with integer placeholders, filled with the
// numbers its caption style names.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace corvane {

// Which numbers the caption shows, in placeholder order.
enum class gaCaptionStyle : uint8_t {
  gaPctBar,    // percent
  gaTotalBar,  // value
  gaTotPct,    // value, percent
  gaPctTot,    // percent, value
};

// The numbers of a caption style, in placeholder order.
std::vector<int32_t> CaptionArguments(gaCaptionStyle style, int32_t value, uint8_t percent);

// Fills "%d" (or "%D") with the next argument and turns "%%" into "%". Empty
// when the placeholders do not fit: another conversion, a lone "%" at the end,
// or more placeholders than arguments. Arguments left over are ignored.
std::optional<std::string> FormatIntegers(const std::string& pattern,
                                          const std::vector<int32_t>& arguments);

// The caption text; a pattern that does not fit its numbers shows as it is.
std::string FormatGaugeCaption(const std::string& pattern, gaCaptionStyle style, int32_t value,
                               uint8_t percent);

}  // namespace corvane
