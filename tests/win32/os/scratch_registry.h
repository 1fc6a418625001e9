#pragma once
// A registry reader whose HKEY_LOCAL_MACHINE is a scratch key: paths from the
// root are taken below it, so a probe can be shown a case the prefix cannot
// hold (a key Wine recreates, a key Wine's own processes keep open).

#include <string>

#include "probes/os/registry_reader.h"

namespace corvane {

class ScratchRegistry final : public Registry {
 public:
  explicit ScratchRegistry(std::string root) : root_(std::move(root)) {}

  bool OpenKey(const std::string& path) override {
    const KeyPathRequest request = ResolveKeyPath(path, reader_.HasOpenKey());
    return reader_.OpenKey(request.fromRoot ? "\\" + root_ + "\\" + request.path : path);
  }
  bool HasOpenKey() const override { return reader_.HasOpenKey(); }
  bool ValueExists(const std::string& name) const override { return reader_.ValueExists(name); }
  std::string ReadText(const std::string& name) const override { return reader_.ReadText(name); }
  std::vector<uint8_t> ReadRaw(const std::string& name, size_t capacity) const override {
    return reader_.ReadRaw(name, capacity);
  }
  std::vector<std::string> SubkeyNames() const override { return reader_.SubkeyNames(); }
  void CloseKey() override { reader_.CloseKey(); }

 private:
  std::string root_;
  RegistryReader reader_;
};

}  // namespace corvane
