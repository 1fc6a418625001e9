#pragma once
// What a probe gives one report field: a new text, or nothing when the field
// is to keep the text it has.

#include <optional>
#include <string>

#include "probes/os/registry.h"
#include "probes/placeholders.h"

namespace corvane {

using ReportLine = std::optional<std::string>;

// Runs one line's registry read; a value that cannot be read the way asked
// leaves that line unchanged, and the rest of its section goes on.
template <typename Read>
ReportLine KeepLineOnReadError(Read read) {
  try {
    return ReportLine(read());
  } catch (const RegistryError&) {
    return std::nullopt;
  }
}

// The value's text when it exists, else "Unknown?!"; a non-text value leaves the line.
inline ReportLine ValueTextOrUnknown(const Registry& registry, const char* name) {
  if (!registry.ValueExists(name)) return std::string(kUnknown);
  return KeepLineOnReadError([&] { return registry.ReadText(name); });
}

}  // namespace corvane
