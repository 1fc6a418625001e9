#pragma once
// Justified hint text: the caption split into its lines, each stretched to the
// text rectangle's width by widening its spaces, except the last.

#include <cstdint>
#include <string>
#include <vector>

namespace corvane {

struct JustifiedLine {
  std::string text;
  int32_t index;   // among all lines, blank ones included: the line's row
  int32_t spaces;  // space characters (code 32) in the line
  bool last;       // the caption's last line, drawn without extra spacing
  bool operator==(const JustifiedLine& other) const {
    return text == other.text && index == other.index && spaces == other.spaces &&
           last == other.last;
  }
};

// The lines to draw: split at CR, LF or CR LF (a break at the very end opens no
// further line); empty lines and lines of spaces only are left out but keep
// their row.
std::vector<JustifiedLine> JustifiedLines(const std::string& caption);

// The extra width spread over a line's spaces: none for the last line or a line
// without spaces, else the text rectangle's width less the line's (negative
// when the line is wider).
int32_t JustificationExtra(const JustifiedLine& line, int32_t rectWidth, int32_t lineWidth);

}  // namespace corvane
