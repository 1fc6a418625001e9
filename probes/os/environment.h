#pragma once
// The environment lines of the "Operating System" section: paths, names,
// DirectX, time zone, title and registration.

#include <cstdint>
#include <string>
#include <vector>

#include "probes/os/registry.h"
#include "probes/probed_text.h"
#include "probes/os/version.h"

namespace corvane {

struct EnvironmentLines {
  ProbedText windowsPath;
  ProbedText systemPath;
  ProbedText tempPath;  // ends in a backslash, as the system gives it
  ProbedText computerName;
  ProbedText loginName;
  ProbedText directX;
  ProbedText timeZone;
  ProbedText title;
  ProbedText company;  // registered organisation
  ProbedText owner;    // registered owner
  ProbedText serial;   // product id
};

// The DirectX line from the bytes of "InstalledVersion": the first byte, ".",
// and the first byte of the value's second half (byte 2 of 4, byte 4 of 8).
// A value too short to have such a byte gives 0 for it.
std::string DirectXFromInstalledVersion(const std::vector<uint8_t>& value);

// The registry part (directX to serial). The reader must have no key open.
void ReadRegistryEnvironment(Registry& registry, bool ntFamily, EnvironmentLines& lines);

// The login name of the user who runs the program, or "Unknown?!".
std::string GetLoginName();

// The whole section, asking the system and the registry.
EnvironmentLines ReadEnvironmentLines(const VersionRecord& version);

}  // namespace corvane
