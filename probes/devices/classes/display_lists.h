#pragma once
// The monitor and display-adapter lists of the "Video" section.

#include <cstdint>
#include <string>
#include <vector>

#include "probes/os/registry.h"
#include "probes/os/version.h"

namespace corvane {

// Every non-zero byte, in order, up to the first two zero bytes in a row (or
// the end): a UTF-16 string gives its characters below 256 as 8-bit text, a
// list of zero-terminated strings gives them joined.
std::string MultiStringToText(const std::vector<uint8_t>& Buffer);

// The registry path of the adapter key named by "\Device\Video0": what follows
// the first "Machine\", or without one the text from its eighth character on;
// at most 255 characters.
std::string AdapterKeyPath(const std::string& videoDevice);

// The NT 4 way: the adapter string of the key that the video device map names,
// as the single entry of list (emptied first). The registry must have no key open.
void CollectVideoMapAdapter(Registry& registry, std::vector<std::string>& list);

// Where this family and version keep the adapters.
enum class AdapterSource { DisplayClass, VideoDeviceMap };
AdapterSource AdapterSourceFor(const VersionRecord& version);

// The lists on this machine, into the run's working list (emptied first).
void GetMonitorList(const VersionRecord& version, std::vector<std::string>& list);
void GetAdapterList(const VersionRecord& version, std::vector<std::string>& list);

}  // namespace corvane
