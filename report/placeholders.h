#pragma once
// Texts a report field shows when its probe cannot answer. They are the
// page's own texts, never data: outputs that want data leave them out.

#include <string>

namespace corvane {

inline constexpr const char kFieldPlaceholder[] = "-";  // before the first run
inline constexpr const char kUnknown[] = "Unknown?!";   // a value that could not be found
// A service or device that did not answer.
inline constexpr const char kUnavailable[] = "UnAvailable?!";

inline bool IsPlaceholder(const std::string& text) {
  return text == kFieldPlaceholder || text == kUnknown || text == kUnavailable;
}

}  // namespace corvane
