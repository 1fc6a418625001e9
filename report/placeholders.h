#pragma once
// Texts a field shows where there is no value: before any run, and where a
// probe could not answer. They are the page's own texts, never data: outputs
// that want data leave them out.

#include <string>

#include "report/field.h"

namespace corvane {

inline constexpr const char kUnknown[] = "Unknown?!";  // a value that could not be found
// A service or device that did not answer.
inline constexpr const char kUnavailable[] = "UnAvailable?!";

inline bool IsPlaceholder(const std::string& text) {
  return text == kFieldPlaceholder || text == kUnknown || text == kUnavailable;
}

}  // namespace corvane
