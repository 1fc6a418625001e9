#pragma once
// A registry held in memory, filled by a fuzz target from its input. It keeps
// the reader's contract (probes/os/registry.h), so the probes' own lookups run
// on it unchanged: key paths relative to the open key or, with a leading
// backslash or no key open, to the root; names compared without regard to
// letter case, as the system compares them; subkeys in the order they were
// added; text and raw reads decoded by the reader's own rules.

#include <algorithm>
#include <cctype>
#include <map>
#include <string>
#include <vector>

#include "probes/os/registry.h"
#include "probes/os/registry_value.h"

namespace corvane {

class MemoryRegistry final : public Registry {
 public:
  MemoryRegistry() { keys_[""]; }  // the root

  // Adds the key at path (relative to the root) and any missing parents.
  // False for a path with an empty part, which no key can have.
  bool AddKey(const std::string& path) {
    const std::vector<std::string> parts = Split(path);
    if (parts.empty() && !path.empty()) return false;
    std::string parent;
    for (const std::string& part : parts) {
      if (part.empty()) return false;
      const std::string child = parent.empty() ? part : parent + "\\" + part;
      if (keys_.find(child) == keys_.end()) {
        keys_[child];
        keys_[parent].subkeys.push_back(part);
      }
      parent = child;
    }
    return true;
  }

  // Sets a value of the key at path, adding the key when it is missing.
  void SetValue(const std::string& path, const std::string& name, RegistryValue value) {
    if (AddKey(path)) keys_[path].values[name] = std::move(value);
  }

  bool OpenKey(const std::string& path) override {
    const KeyPathRequest request = ResolveKeyPath(path, HasOpenKey());
    std::string full = request.fromRoot ? request.path : openPath_;
    if (!request.fromRoot && !request.path.empty())
      full = full.empty() ? request.path : full + "\\" + request.path;
    const auto found = keys_.find(full);
    if (found == keys_.end()) return false;
    open_ = &found->second;
    openPath_ = full;
    return true;
  }

  bool HasOpenKey() const override { return open_ != nullptr; }

  bool ValueExists(const std::string& name) const override { return Find(name) != nullptr; }

  std::string ReadText(const std::string& name) const override {
    const RegistryValue* value = Find(name);
    return value ? TextOfValue(name, *value) : std::string();
  }

  std::vector<uint8_t> ReadRaw(const std::string& name, size_t capacity) const override {
    const RegistryValue* value = Find(name);
    if (!value) throw RegistryError(InvalidDataTypeText(name));
    return RawOfValue(name, *value, capacity);
  }

  std::vector<std::string> SubkeyNames() const override {
    return open_ ? open_->subkeys : std::vector<std::string>();
  }

  void CloseKey() override {
    open_ = nullptr;
    openPath_.clear();
  }

 private:
  // Orders names as the system compares them, without regard to letter case.
  struct CaselessLess {
    bool operator()(const std::string& a, const std::string& b) const {
      return std::lexicographical_compare(a.begin(), a.end(), b.begin(), b.end(),
                                          [](char x, char y) { return Lower(x) < Lower(y); });
    }
    static unsigned char Lower(char c) {
      return static_cast<unsigned char>(std::tolower(static_cast<unsigned char>(c)));
    }
  };

  struct Key {
    std::vector<std::string> subkeys;                           // names as added, in order
    std::map<std::string, RegistryValue, CaselessLess> values;  // by name
  };

  static std::vector<std::string> Split(const std::string& path) {
    std::vector<std::string> parts;
    if (path.empty()) return parts;
    std::string::size_type start = 0;
    while (true) {
      const std::string::size_type end = path.find('\\', start);
      parts.push_back(path.substr(start, end == std::string::npos ? end : end - start));
      if (end == std::string::npos) return parts;
      start = end + 1;
    }
  }

  const RegistryValue* Find(const std::string& name) const {
    if (!open_) return nullptr;
    const auto found = open_->values.find(name);
    return found == open_->values.end() ? nullptr : &found->second;
  }

  std::map<std::string, Key, CaselessLess> keys_;  // by path from the root
  const Key* open_ = nullptr;        // not owned: a key of keys_, or none
  std::string openPath_;
};

}  // namespace corvane
