/*
 * Splits a hint caption into lines and works out how much extra width each justified line spreads
 * over its spaces. Skipped blank lines keep their index, so the lines after them stay in their
 * rows.
 */
#include "components/justified_text.h"

#include <algorithm>

#include "components/balloon_types.h"

namespace corvane {
namespace {

std::vector<std::string> SplitLines(const std::string& text) {
  std::vector<std::string> lines;
  size_t start = 0;
  while (start < text.size()) {
    const size_t end = text.find_first_of("\r\n", start);
    if (end == std::string::npos) {
      lines.push_back(text.substr(start));
      break;
    }
    lines.push_back(text.substr(start, end - start));
    start = end + 1;
    // A CR followed by LF counts as one break: "a", CR LF, CR LF, "b" gives "a", an empty line and
    // "b".
    if (text[end] == '\r' && start < text.size() && text[start] == '\n') ++start;
  }
  return lines;
}

bool Blank(const std::string& line) {
  return line.find_first_not_of(' ') == std::string::npos;
}

}  // namespace

std::vector<JustifiedLine> JustifiedLines(const std::string& caption) {
  const std::vector<std::string> lines = SplitLines(caption);
  std::vector<JustifiedLine> drawn;
  for (size_t i = 0; i < lines.size(); ++i) {
    if (Blank(lines[i])) continue;
    const auto spaces = std::count(lines[i].begin(), lines[i].end(), ' ');
    drawn.push_back({lines[i], static_cast<int32_t>(i), static_cast<int32_t>(spaces),
                     i + 1 == lines.size()});
  }
  return drawn;
}

int32_t JustificationExtra(const JustifiedLine& line, int32_t rectWidth, int32_t lineWidth) {
  if (line.last || line.spaces == 0) return 0;
  return Saturate32(int64_t{rectWidth} - lineWidth);
}

}  // namespace corvane
