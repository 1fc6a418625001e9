/*
 * The rules behind the reader: path resolution and the type checks that turn a fetched value into
 * text, bytes or a RegistryError.
 */
#include "probes/os/registry_value.h"

#include <algorithm>

#include "probes/os/registry.h"

namespace corvane {

KeyPathRequest ResolveKeyPath(const std::string& path, bool keyIsOpen) {
  const bool absolute = !path.empty() && path.front() == '\\';
  // "\\Software" gives {true, "Software"}; "Sub" gives {false, "Sub"} with a key open and {true,
  // "Sub"} without.
  return KeyPathRequest{absolute || !keyIsOpen, absolute ? path.substr(1) : path};
}

std::string InvalidDataTypeText(const std::string& name) {
  return "Invalid data type for '" + name + "'";
}

std::string TextOfValue(const std::string& name, const RegistryValue& value) {
  if (value.type != kRegSz && value.type != kRegExpandSz)
    throw RegistryError(InvalidDataTypeText(name));
  // Text with no zero byte is kept whole.
  const auto end = std::find(value.data.begin(), value.data.end(), uint8_t{0});
  return std::string(value.data.begin(), end);
}

std::vector<uint8_t> RawOfValue(const std::string& name, const RegistryValue& value,
                                size_t capacity) {
  if (value.type != kRegBinary || value.data.size() > capacity)
    throw RegistryError(InvalidDataTypeText(name));
  return value.data;
}

}  // namespace corvane
