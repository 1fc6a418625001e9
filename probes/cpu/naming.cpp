/*
 * Names a processor from its CPUID signature: a table of rows maps a family, a set of vendor codes
 * and a set of models to a display name, with both sets packed as bits of a 32-bit word.
 * GetCPUDescription returns the text of the first row whose family equals the given one and whose
 * sets contain the vendor code and model, or kUnknown. ProcessorDescription uses that table only
 * when the extended signature fields are zero, and otherwise asks the probe for its brand string.
 */
#include "probes/cpu/naming.h"

#include <initializer_list>

#include "probes/cpu/cpuid.h"
#include "probes/placeholders.h"

namespace corvane {
namespace {

constexpr int32_t kIntel = 1;
constexpr int32_t kUmc = 2;
constexpr int32_t kAmd = 3;
constexpr int32_t kCyrix = 4;
constexpr int32_t kNexGen = 5;
constexpr int32_t kCentaur = 6;
constexpr int32_t kRise = 7;
constexpr int32_t kHighestModel = 15;

// A set of small numbers (vendor codes 1-7, models 0-15) as bits.
constexpr uint32_t Set(std::initializer_list<int32_t> members) {
  uint32_t bits = 0;
  // Example: Set({1, 2, 6, 7}) is 2 + 4 + 64 + 128 = 198, that is 0xC6.
  for (int32_t member : members) bits |= 1u << member;
  return bits;
}

constexpr uint32_t Range(int32_t low, int32_t high) {
  uint32_t bits = 0;
  // Both bounds are included: Range(1, 15) sets bits 1 through 15, giving 0xFFFE.
  for (int32_t member = low; member <= high; ++member) bits |= 1u << member;
  return bits;
}

// family must equal the probe's family exactly, while vendors and models are bit sets built by Set
// or Range.
struct NameRow {
  int32_t family;
  uint32_t vendors;
  uint32_t models;
  const char* text;
};

// Rows are searched in order and the first match wins, so a later row that overlaps an earlier one
// is never reached.
constexpr NameRow kNames[] = {
    {4, Set({kIntel}), Set({0}), "intel 80486 DX [25/33]"},
    {4, Set({kIntel}), Set({1}), "intel 80486 DX [50]"},
    {4, Set({kIntel}), Set({2}), "intel 80486 SX"},
    {4, Set({kIntel}), Set({3}), "intel 80486 DX-2"},
    {4, Set({kIntel}), Set({4}), "intel 80486 SL"},
    {4, Set({kIntel}), Set({5}), "intel 80486 SX-2"},
    {4, Set({kIntel}), Set({7}), "intel 80486 DX-2 *WB*"},
    {4, Set({kIntel}), Set({8}), "intel 80486 DX-4"},
    {4, Set({kIntel}), Set({9}), "intel 80486 DX-4 *WB*"},
    // UMC and AMD share their 486 rows.
    {4, Set({kUmc, kAmd}), Set({1}), "UMC 80486 *U5D*"},
    {4, Set({kUmc, kAmd}), Set({2}), "UMC 80486 *U5S*"},
    {4, Set({kUmc, kAmd}), Set({3}), "AMD 80486 DX-2"},
    {4, Set({kUmc, kAmd}), Set({7}), "AMD 80486 DX-2 *WB*"},
    {4, Set({kUmc, kAmd}), Set({8}), "AMD 80486 DX-4"},
    {4, Set({kUmc, kAmd}), Set({9}), "AMD 80486 DX-4 *WB*"},
    {4, Set({kUmc, kAmd}), Set({14}), "AMD 5x86"},
    {4, Set({kUmc, kAmd}), Set({15}), "AMD 5x86 *WB*"},
    {4, Set({kCyrix}), Set({4}), "Cyrix MediaGX"},
    {4, Set({kCyrix}), Set({9}), "Cyrix 5x86"},

    {5, Set({kIntel}), Set({0}), "intel Pentium *A-Step*"},
    {5, Set({kIntel}), Set({1, 2, 6, 7}), "intel Pentium"},
    {5, Set({kIntel}), Set({3}), "intel Pentium Overdrive"},
    {5, Set({kIntel}), Set({4, 8}), "intel Pentium with MMX technology"},
    {5, Set({kAmd}), Set({0}), "AMD K5 [PR75/PR90/PR100]"},
    {5, Set({kAmd}), Set({1}), "AMD K5 [PR120/PR133]"},
    {5, Set({kAmd}), Set({2}), "AMD K5 [PR166]"},
    {5, Set({kAmd}), Set({3}), "AMD K5 [PR200]"},
    {5, Set({kAmd}), Set({6, 7}), "AMD K6"},
    {5, Set({kAmd}), Set({8}), "AMD K6-2"},
    {5, Set({kAmd}), Set({9}), "AMD K6-III"},
    {5, Set({kAmd}), Set({13}), "AMD K6-2+ or K6-III+"},
    {5, Set({kCyrix}), Set({2}), "IBM Cyrix 6x86 M1"},
    {5, Set({kNexGen}), Set({0}), "NexGen Nx586"},
    {5, Set({kCentaur}), Set({4}), "IDT Centaur WinChip [C6]"},
    {5, Set({kCentaur}), Set({8}), "IDT Centaur WinChip2 [C2]"},
    {5, Set({kCentaur}), Set({9}), "IDT Centaur WinChip3 [C3]"},

    {6, Set({kIntel}), Set({0}), "intel Pentium Pro *A-Step*"},
    {6, Set({kIntel}), Set({1}), "intel Pentium Pro"},
    {6, Set({kIntel}), Set({3, 5, 6}), "intel Pentium II, Celeron or Xeon"},
    {6, Set({kIntel}), Set({7, 8, 10}), "intel Pentium III or Xeon"},
    {6, Set({kAmd}), Set({1, 2}), "AMD Athlon"},
    {6, Set({kAmd}), Set({3}), "AMD Thunderbird"},
    {6, Set({kAmd}), Set({4}), "AMD Duron"},
    {6, Set({kCyrix}), Set({0}), "IBM Cyrix 6x86 M2"},
    {6, Set({kCyrix}), Range(1, kHighestModel), "VIA Cyrix III"},
    {6, Set({kRise}), Set({0, 2}), "Rise mP6"},
};

bool Contains(uint32_t set, int32_t member, int32_t highest) {
  // The bounds are tested before the shift, so a negative or too large member is refused instead
  // of shifting by 32 or more; model 16 fails with highest 15.
  return member >= 0 && member <= highest && (set & (1u << member)) != 0;
}

}  // namespace

std::string GetCPUDescription(int32_t family, int32_t vendorCode, int32_t model) {
  for (const NameRow& row : kNames) {
    // Vendor codes above kRise (7) and models above 15 match no row and fall through to kUnknown.
    if (row.family == family && Contains(row.vendors, vendorCode, kRise) &&
        Contains(row.models, model, kHighestModel))
      return row.text;
  }
  return kUnknown;
}

std::string ProcessorDescription(const TCPUID& probe, int32_t vendorCode) {
  // Example: signature 0x00000633 has no extended bits and uses the table, while 0x00010676 has
  // extended model 1 and goes to the brand string.
  if (!HasExtendedSignature(probe.Signature))
    return GetCPUDescription(probe.Family, vendorCode, probe.Model);
  const std::optional<std::string> brand = probe.ReadBrandString();
  // An absent brand string and an empty one both give kUnknown rather than an empty name.
  return brand && !brand->empty() ? *brand : std::string(kUnknown);
}

}  // namespace corvane
