#pragma once
// The registry reader over the system's registry: root HKEY_LOCAL_MACHINE, at
// most one open key, opened read-only (KEY_READ) and closed with the reader.
// Failure modes are those of Registry (probes/os/registry.h).

#include <optional>

#include "probes/os/registry.h"
#include "probes/os/registry_value.h"

struct HKEY__;

namespace corvane {

class RegistryReader final : public Registry {
 public:
  RegistryReader() = default;
  ~RegistryReader() override;
  RegistryReader(const RegistryReader&) = delete;
  RegistryReader& operator=(const RegistryReader&) = delete;

  bool OpenKey(const std::string& path) override;
  bool HasOpenKey() const override { return key_ != nullptr; }
  bool ValueExists(const std::string& name) const override;
  std::string ReadText(const std::string& name) const override;
  std::vector<uint8_t> ReadRaw(const std::string& name, size_t capacity) const override;
  std::vector<std::string> SubkeyNames() const override;
  void CloseKey() override;

 private:
  std::optional<RegistryValue> QueryValue(const std::string& name) const;

  HKEY__* key_ = nullptr;  // owned; the open key, if any
};

}  // namespace corvane
