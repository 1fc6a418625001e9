/*
 * Reads the NT family's BIOS lines from the registry's system description key. Each value is read
 * by name while that key is open, and raw binary values are cut at their first zero byte.
 */
#include "probes/os/bios.h"

#include <algorithm>

#include "probes/placeholders.h"

namespace corvane {
namespace {

constexpr char kSystemKey[] = "HARDWARE\\DESCRIPTION\\System";

// Only a binary value that fits the buffer is shown; anything else leaves the line.
ProbedText BiosVersionLine(Registry& registry) {
  if (!registry.ValueExists("SystemBiosVersion")) return std::nullopt;
  return NothingOnReadError(
      [&] { return TextUpToFirstZero(registry.ReadRaw("SystemBiosVersion", kBiosTextCapacity)); });
}

}  // namespace

std::string TextUpToFirstZero(const std::vector<uint8_t>& bytes) {
  // The bytes {'A','B',0,'C'} give "AB". If there is no zero, find returns end() and every byte is
  // kept.
  return std::string(bytes.begin(), std::find(bytes.begin(), bytes.end(), uint8_t{0}));
}

BiosLines ReadRegistryBios(Registry& registry) {
  BiosLines lines;
  // When the key does not open, every line is left empty and nothing needs closing.
  if (!registry.OpenKey(kSystemKey)) return lines;
  lines.name = ValueTextOrUnknown(registry, "Identifier");
  lines.copyright = BiosVersionLine(registry);
  lines.date = ValueTextOrUnknown(registry, "SystemBiosDate");
  registry.CloseKey();
  return lines;
}

}  // namespace corvane
