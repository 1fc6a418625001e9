#pragma once
// The physical-memory line and the share of memory in use for its gauge.

#include <cstdint>
#include <string>

namespace corvane {

struct MemoryCounts {
  uint64_t total = 0;      // physical memory, bytes
  uint64_t available = 0;  // of it free, bytes
};

// "1024 bytes", "1 Kb", "124 Mb", "3 Gb": the unit steps up while the unrounded
// amount is above 1024; Gb is the largest unit.
std::string MemoryAmountText(uint64_t bytes);

// "<total> [<available> free]", each amount scaled on its own: "64 Mb [768 Kb free]".
std::string MemoryLineText(const MemoryCounts& counts);

// The whole percentage of memory in use, 0 to 100; 0 when the total is 0.
uint8_t MemoryGaugePercent(const MemoryCounts& counts);

// Asks the system: GlobalMemoryStatusEx where kernel32 has it (64-bit counts),
// GlobalMemoryStatus otherwise. Win32 only.
MemoryCounts ReadMemoryCounts();
// The older call alone, which caps its counts at 32 bits. Win32 only.
MemoryCounts ReadMemoryCountsOfMemoryStatus();

}  // namespace corvane
