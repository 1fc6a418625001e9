#pragma once
// The four lines of the "BIOS" section: from the registry on the NT family,
// from the BIOS memory area on the Windows 95 family.

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "probes/os/registry.h"
#include "probes/probed_text.h"
#include "probes/os/version.h"

namespace corvane {

struct BiosLines {
  ProbedText name;
  ProbedText date;
  ProbedText copyright;
  ProbedText extendedInfo;  // never read on the NT family
};

// Raw registry reads and BIOS texts never take more than this many bytes.
inline constexpr size_t kBiosTextCapacity = 255;

// Where each line's text lies in the BIOS area (physical address below 1 MB).
struct BiosText {
  uint32_t address;
  ProbedText BiosLines::*line;
};

inline constexpr BiosText kBiosTexts[] = {
    {0xFE061, &BiosLines::name},
    {0xFFFF5, &BiosLines::date},
    {0xFE091, &BiosLines::copyright},
    {0xFEC71, &BiosLines::extendedInfo},
};

// The bytes up to the first zero byte, or all of them when there is none.
std::string TextUpToFirstZero(const std::vector<uint8_t>& bytes);

// The NT family's lines from "HARDWARE\DESCRIPTION\System". When the key does
// not open, no text is read. The reader must have no key open.
BiosLines ReadRegistryBios(Registry& registry);

// The zero-terminated text at address, at most kBiosTextCapacity bytes, read
// only from pages the process can read: it stops where they end, and is
// "UnAvailable?!" when the first byte cannot be read. A page counts as
// readable when the memory query says so, or, with guardedCheck, when a
// guarded read check succeeds on it. Never faults.
ProbedText ReadMemoryText(uintptr_t address, bool guardedCheck);

// The Windows 95 family's lines: each text read from the BIOS area where the
// process can read it (at most kBiosTextCapacity bytes), else "UnAvailable?!".
// That family maps the area into every process without always reporting the
// pages as committed, so the guarded check is used here.
BiosLines ReadBiosArea();

// The whole section for the platform family of the run's version record.
BiosLines ReadBiosLines(const VersionRecord& version);

}  // namespace corvane
