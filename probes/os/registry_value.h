#pragma once
// The reader's rules for key paths and value types, apart from the calls that fetch them.

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace corvane {

// Value types as the registry stores them.
enum : uint32_t {
  kRegNone = 0,
  kRegSz = 1,
  kRegExpandSz = 2,
  kRegBinary = 3,
  kRegDword = 4,
  kRegMultiSz = 7,
};

struct RegistryValue {
  uint32_t type = kRegNone;
  std::vector<uint8_t> data;
};

struct KeyPathRequest {
  bool fromRoot;      // true: start at HKEY_LOCAL_MACHINE; false: at the open key
  std::string path;   // without the leading backslash
};

KeyPathRequest ResolveKeyPath(const std::string& path, bool keyIsOpen);

// The text of "Invalid data type for '<name>'".
std::string InvalidDataTypeText(const std::string& name);

// The text up to its first zero character; throws RegistryError unless the
// value is REG_SZ or REG_EXPAND_SZ.
std::string TextOfValue(const std::string& name, const RegistryValue& value);

// The value's bytes; throws RegistryError unless it is REG_BINARY and no larger
// than the capacity.
std::vector<uint8_t> RawOfValue(const std::string& name, const RegistryValue& value,
                                size_t capacity);

}  // namespace corvane
