#include "probes/devices/memory.h"

#include <cmath>

namespace corvane {
namespace {

constexpr double kStep = 1024.0;
constexpr const char* kLargerUnits[] = {"Kb", "Mb", "Gb"};

struct Amount {
  double value;
  const char* unit;
};

Amount ScaleBytes(uint64_t bytes) {
  Amount amount{static_cast<double>(bytes), "bytes"};
  for (const char* unit : kLargerUnits) {
    if (amount.value <= kStep) break;
    amount = Amount{amount.value / kStep, unit};
  }
  return amount;
}

// Halves go to the even neighbour (the default rounding mode).
uint64_t RoundHalfEven(double value) { return static_cast<uint64_t>(std::nearbyint(value)); }

}  // namespace

std::string MemoryAmountText(uint64_t bytes) {
  const Amount amount = ScaleBytes(bytes);
  return std::to_string(RoundHalfEven(amount.value)) + " " + amount.unit;
}

std::string MemoryLineText(const MemoryCounts& counts) {
  return MemoryAmountText(counts.total) + " [" + MemoryAmountText(counts.available) + " free]";
}

uint8_t MemoryGaugePercent(const MemoryCounts& counts) {
  if (counts.total == 0) return 0;  // nothing known to be in use
  const double freePercent =
      static_cast<double>(counts.available) / static_cast<double>(counts.total) * 100.0;
  const uint64_t roundedFree = RoundHalfEven(freePercent);
  // A free count above the total would otherwise turn the gauge negative.
  return static_cast<uint8_t>(roundedFree >= 100 ? 0 : 100 - roundedFree);
}

}  // namespace corvane
