#pragma once
// The program's one way to read the registry, as the probes see it. Every key
// is opened read-only under HKEY_LOCAL_MACHINE and never created.
//
// Failure modes:
// - OpenKey returns false for a key that is absent or refused; the reader is
//   then left as it was.
// - ReadText and ReadRaw throw RegistryError when the value cannot be read the
//   way asked: text of a value that is neither REG_SZ nor REG_EXPAND_SZ, raw
//   bytes of a value that is not REG_BINARY or is larger than the capacity.
//   A missing value reads as empty text (and fails a raw read).
// - Without an open key, ValueExists is false and reads see no values.

#include <cstddef>
#include <cstdint>
#include <stdexcept>
#include <string>
#include <vector>

namespace corvane {

class RegistryError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

class Registry {
 public:
  virtual ~Registry() = default;

  // A path with a leading backslash starts at HKEY_LOCAL_MACHINE; one without
  // is relative to the open key, or to HKEY_LOCAL_MACHINE when none is open.
  // A successful open closes the key that was open before.
  virtual bool OpenKey(const std::string& path) = 0;
  virtual bool HasOpenKey() const = 0;
  virtual bool ValueExists(const std::string& name) const = 0;
  virtual std::string ReadText(const std::string& name) const = 0;
  virtual std::vector<uint8_t> ReadRaw(const std::string& name, size_t capacity) const = 0;
  // Names of the open key's subkeys, in the system's index order.
  virtual std::vector<std::string> SubkeyNames() const = 0;
  virtual void CloseKey() = 0;
};

}  // namespace corvane
