/*
 * Implements RegistryReader over the Win32 registry calls: QueryValue fetches a value's type and
 * bytes, and ReadText and ReadRaw hand them to the type checks of registry_value. The reader owns
 * at most one key, swapped by OpenKey and released by CloseKey and the destructor.
 */
#include <windows.h>

#include "probes/os/registry_reader.h"

namespace corvane {
namespace {

constexpr DWORD kFirstReadSize = 256;

}  // namespace

RegistryReader::~RegistryReader() { CloseKey(); }

bool RegistryReader::OpenKey(const std::string& path) {
  const KeyPathRequest request = ResolveKeyPath(path, HasOpenKey());
  const HKEY base = request.fromRoot ? HKEY_LOCAL_MACHINE : key_;
  HKEY opened = nullptr;
  // The new key is opened before the old one is closed, because a relative path is opened from the
  // old key and a failed open must leave it in place.
  if (RegOpenKeyExA(base, request.path.c_str(), 0, KEY_READ, &opened) != ERROR_SUCCESS)
    return false;
  CloseKey();
  key_ = opened;
  return true;
}

bool RegistryReader::ValueExists(const std::string& name) const {
  if (!HasOpenKey()) return false;
  DWORD type = 0;
  DWORD size = 0;
  // With no data buffer the call only reports whether the value is there and its size.
  return RegQueryValueExA(key_, name.c_str(), nullptr, &type, nullptr, &size) == ERROR_SUCCESS;
}

// Most values fit the first buffer, so one call reads them; a longer one
// (or one that grew meanwhile) is asked for again with the size it needs.
std::optional<RegistryValue> RegistryReader::QueryValue(const std::string& name) const {
  if (!HasOpenKey()) return std::nullopt;
  RegistryValue value;
  value.data.resize(kFirstReadSize);
  DWORD type = 0;
  DWORD size = kFirstReadSize;
  LONG status = RegQueryValueExA(key_, name.c_str(), nullptr, &type, value.data.data(), &size);
  // After ERROR_MORE_DATA, size holds the bytes needed, so the buffer grows to it and the call is
  // repeated.
  while (status == ERROR_MORE_DATA) {
    value.data.resize(size);
    status = RegQueryValueExA(key_, name.c_str(), nullptr, &type,
                              value.data.empty() ? nullptr : value.data.data(), &size);
  }
  if (status != ERROR_SUCCESS) return std::nullopt;
  // Trims the buffer to the bytes written, say from 256 down to 10 for a short string.
  value.data.resize(size);
  value.type = type;
  return value;
}

std::string RegistryReader::ReadText(const std::string& name) const {
  const std::optional<RegistryValue> value = QueryValue(name);
  return value ? TextOfValue(name, *value) : std::string();
}

std::vector<uint8_t> RegistryReader::ReadRaw(const std::string& name, size_t capacity) const {
  const std::optional<RegistryValue> value = QueryValue(name);
  if (!value) throw RegistryError(InvalidDataTypeText(name));
  return RawOfValue(name, *value, capacity);
}

std::vector<std::string> RegistryReader::SubkeyNames() const {
  std::vector<std::string> names;
  if (!HasOpenKey()) return names;
  DWORD count = 0;
  DWORD longest = 0;
  if (RegQueryInfoKeyA(key_, nullptr, nullptr, nullptr, &count, &longest, nullptr, nullptr,
                       nullptr, nullptr, nullptr, nullptr) != ERROR_SUCCESS)
    return names;
  // The longest name length excludes the terminating zero, hence one more byte.
  std::vector<char> name(longest + 1);
  for (DWORD index = 0; index < count; ++index) {
    // RegEnumKeyExA takes the buffer size and gives back the name's length, so it is reset for
    // each index.
    DWORD length = static_cast<DWORD>(name.size());
    if (RegEnumKeyExA(key_, index, name.data(), &length, nullptr, nullptr, nullptr, nullptr) !=
        ERROR_SUCCESS)
      break;
    names.emplace_back(name.data(), length);
  }
  return names;
}

void RegistryReader::CloseKey() {
  if (key_) RegCloseKey(key_);
  key_ = nullptr;
}

}  // namespace corvane
