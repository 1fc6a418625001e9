/*
 * Reads the environment section's registry lines: the DirectX version, the time zone's standard
 * name, and the title and registration values from a key chosen by platform family. Each step
 * opens its own key, reads its values by name and closes the key before the next step starts. When
 * a key does not open, that line is left empty, while the title group uses the unknown text.
 */
#include "probes/os/environment.h"

#include "probes/placeholders.h"

namespace corvane {
namespace {

constexpr char kDirectXKey[] = "SOFTWARE\\Microsoft\\DirectX";
constexpr char kTimeZoneKey[] = "SYSTEM\\CurrentControlSet\\Control\\TimeZoneInformation";

// "InstalledVersion" comes in two sizes; the smaller is tried first.
constexpr size_t kInstalledVersionSizes[] = {4, 8};

struct TitleSource {
  bool ntFamily;
  const char* key;
  const char* value;
};

constexpr TitleSource kTitleSources[] = {
    {true, "SOFTWARE\\Microsoft\\Windows NT\\CurrentVersion", "CurrentType"},
    {false, "SOFTWARE\\Microsoft\\Windows\\CurrentVersion", "Version"},
};

const TitleSource& TitleSourceFor(bool ntFamily) {
  for (const TitleSource& source : kTitleSources)
    if (source.ntFamily == ntFamily) return source;
  return kTitleSources[0];
}

// A position past the end reads as 0, so short values still give a number.
uint8_t ByteOrZero(const std::vector<uint8_t>& value, size_t index) {
  return index < value.size() ? value[index] : 0;
}

// An empty value holds no version at all, not version 0.0: the line is left.
ProbedText InstalledDirectX(Registry& registry) {
  // Each size is tried in turn. A read error moves on to the larger size, and if both sizes fail
  // the line is left empty.
  for (size_t capacity : kInstalledVersionSizes) {
    try {
      const std::vector<uint8_t> value = registry.ReadRaw("InstalledVersion", capacity);
      if (value.empty()) return std::nullopt;
      return DirectXFromInstalledVersion(value);
    } catch (const RegistryError&) {
      // too large or not binary: try the next size
    }
  }
  return std::nullopt;
}

ProbedText DirectXLine(Registry& registry) {
  if (!registry.OpenKey(kDirectXKey)) return std::nullopt;
  ProbedText line;
  // A text "Version" value takes precedence, and the binary "InstalledVersion" is used only when
  // there is no "Version".
  if (registry.ValueExists("Version"))
    line = NothingOnReadError([&] { return registry.ReadText("Version"); });
  else if (registry.ValueExists("InstalledVersion"))
    line = InstalledDirectX(registry);
  registry.CloseKey();
  return line;
}

ProbedText TimeZoneLine(Registry& registry) {
  if (!registry.OpenKey(kTimeZoneKey)) return std::nullopt;
  ProbedText line = ValueTextOrUnknown(registry, "StandardName");
  registry.CloseKey();
  return line;
}

// Title and registration share one key; when it does not open, all four are unknown.
void TitleAndRegistration(Registry& registry, bool ntFamily, EnvironmentLines& lines) {
  const TitleSource& source = TitleSourceFor(ntFamily);
  registry.OpenKey(source.key);
  lines.title = ValueTextOrUnknown(registry, source.value);
  lines.company = ValueTextOrUnknown(registry, "RegisteredOrganization");
  lines.owner = ValueTextOrUnknown(registry, "RegisteredOwner");
  lines.serial = ValueTextOrUnknown(registry, "ProductID");
  registry.CloseKey();
}

}  // namespace

std::string DirectXFromInstalledVersion(const std::vector<uint8_t>& value) {
  // The minor byte is taken from the middle of the value. For {7,0,2,0} the major is byte 0 = 7
  // and the minor is byte 2 = 2, giving "7.2". A one-byte {5} gives "5.0".
  const uint8_t minor = value.size() < 2 ? 0 : value[value.size() / 2];
  return std::to_string(ByteOrZero(value, 0)) + "." + std::to_string(minor);
}

void ReadRegistryEnvironment(Registry& registry, bool ntFamily, EnvironmentLines& lines) {
  lines.directX = DirectXLine(registry);
  lines.timeZone = TimeZoneLine(registry);
  // The title step comes last and closes its own key, so each helper begins with no key left open
  // by the one before it.
  TitleAndRegistration(registry, ntFamily, lines);
}

}  // namespace corvane
