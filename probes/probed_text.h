#pragma once
// A text a probe read: the text, or nothing when the value is there but could
// not be read as text (a registry value of another type, say).

#include <optional>
#include <string>

#include "probes/os/registry.h"
#include "probes/placeholders.h"

namespace corvane {

using ProbedText = std::optional<std::string>;

// Runs one registry read; a value that cannot be read the way asked gives
// nothing, and the reads after it go on.
template <typename Read>
ProbedText NothingOnReadError(Read read) {
  try {
    return ProbedText(read());
  } catch (const RegistryError&) {
    return std::nullopt;
  }
}

// The value's text when it exists, else "Unknown?!"; nothing for a non-text value.
inline ProbedText ValueTextOrUnknown(const Registry& registry, const char* name) {
  if (!registry.ValueExists(name)) return std::string(kUnknown);
  return NothingOnReadError([&] { return registry.ReadText(name); });
}

}  // namespace corvane
