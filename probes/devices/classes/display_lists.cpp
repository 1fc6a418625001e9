/*
 * Finds the display adapter the NT 4 way and picks where the adapters are kept. The video device
 * map's "\Device\Video0" value names a registry path. AdapterKeyPath turns that path into a key
 * path. That key's adapter string is read as raw bytes and flattened to text by MultiStringToText.
 * AdapterSourceFor chooses this route or the display class from the version.
 */
#include "probes/devices/classes/display_lists.h"

namespace corvane {
namespace {

constexpr char kVideoMapKey[] = "HARDWARE\\DEVICEMAP\\VIDEO";
constexpr char kVideoDevice[] = "\\Device\\Video0";
constexpr char kAdapterString[] = "HardwareInformation.AdapterString";
constexpr char kMachinePrefix[] = "Machine\\";
constexpr size_t kWithoutMachineStart = 7;  // the eighth character
constexpr size_t kAdapterPathCapacity = 255;
constexpr size_t kAdapterStringCapacity = 255;
// On NT, major 4 gives VideoDeviceMap and major 5 gives DisplayClass; every other family gets
// DisplayClass.
constexpr int32_t kFirstDisplayClassMajor = 5;

std::string VideoDeviceValue(Registry& registry) {
  // If the map key does not open, the value is empty and CollectVideoMapAdapter lists nothing.
  if (!registry.OpenKey(kVideoMapKey)) return {};
  std::string value;
  if (registry.ValueExists(kVideoDevice)) {
    try {
      value = registry.ReadText(kVideoDevice);
    } catch (const RegistryError&) {
      // a device map entry that is not text names no adapter
    }
  }
  registry.CloseKey();
  return value;
}

}  // namespace

std::string MultiStringToText(const std::vector<uint8_t>& Buffer) {
  std::string text;
  for (size_t i = 0; i < Buffer.size(); ++i) {
    if (Buffer[i] != 0) {
      text += static_cast<char>(Buffer[i]);
    } else if (i + 1 < Buffer.size() && Buffer[i + 1] == 0) {
      break;
    }
  }
  return text;
}

std::string AdapterKeyPath(const std::string& videoDevice) {
  const size_t at = videoDevice.find(kMachinePrefix);
  // sizeof counts the terminator, hence the -1: "...\Machine\System\X" gives "System\X".
  const size_t start = at == std::string::npos ? kWithoutMachineStart
                                               : at + sizeof kMachinePrefix - 1;
  // A device value of seven characters or fewer leaves no path.
  if (start >= videoDevice.size()) return {};
  return videoDevice.substr(start, kAdapterPathCapacity);
}

void CollectVideoMapAdapter(Registry& registry, std::vector<std::string>& list) {
  list.clear();
  const std::string device = VideoDeviceValue(registry);
  if (device.empty() || !registry.OpenKey(AdapterKeyPath(device))) return;
  if (registry.ValueExists(kAdapterString)) {
    try {
      list.push_back(MultiStringToText(registry.ReadRaw(kAdapterString, kAdapterStringCapacity)));
    } catch (const RegistryError&) {
      // not binary, or longer than the buffer: no adapter is listed
    }
  }
  registry.CloseKey();
}

AdapterSource AdapterSourceFor(const VersionRecord& version) {
  return version.IsNtFamily() && static_cast<int32_t>(version.major) < kFirstDisplayClassMajor
             ? AdapterSource::VideoDeviceMap
             : AdapterSource::DisplayClass;
}

}  // namespace corvane
