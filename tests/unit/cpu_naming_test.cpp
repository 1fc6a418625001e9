/*
 * Checks GetCPUDescription, which names a processor from its family, vendor code and model,
 * against kNamed, a table of every named combination. One test sweeps every family and model a
 * 4-bit field can hold, together with vendor codes -1 to 8. It expects the table's text where a
 * row matches and "Unknown?!" everywhere else. A second test checks the neighbours of listed rows,
 * plus inputs that no signature field or vendor code can produce.
 */
#include "probes/cpu/naming.h"

#include <gtest/gtest.h>

#include <string>

namespace corvane {
namespace {

// One combination in the argument order of GetCPUDescription, with its expected text.
struct NameCase {
  int32_t family, vendorCode, model;
  const char* text;
};

// Every named combination; all others are "Unknown?!".
constexpr NameCase kNamed[] = {
    {4, 1, 0, "intel 80486 DX [25/33]"},
    {4, 1, 1, "intel 80486 DX [50]"},
    {4, 1, 2, "intel 80486 SX"},
    {4, 1, 3, "intel 80486 DX-2"},
    {4, 1, 4, "intel 80486 SL"},
    {4, 1, 5, "intel 80486 SX-2"},
    {4, 1, 7, "intel 80486 DX-2 *WB*"},
    {4, 1, 8, "intel 80486 DX-4"},
    {4, 1, 9, "intel 80486 DX-4 *WB*"},
    {4, 2, 1, "UMC 80486 *U5D*"},
    {4, 2, 2, "UMC 80486 *U5S*"},
    {4, 2, 3, "AMD 80486 DX-2"},
    {4, 2, 7, "AMD 80486 DX-2 *WB*"},
    {4, 2, 8, "AMD 80486 DX-4"},
    {4, 2, 9, "AMD 80486 DX-4 *WB*"},
    {4, 2, 14, "AMD 5x86"},
    {4, 2, 15, "AMD 5x86 *WB*"},
    {4, 3, 1, "UMC 80486 *U5D*"},
    {4, 3, 2, "UMC 80486 *U5S*"},
    {4, 3, 3, "AMD 80486 DX-2"},
    {4, 3, 7, "AMD 80486 DX-2 *WB*"},
    {4, 3, 8, "AMD 80486 DX-4"},
    {4, 3, 9, "AMD 80486 DX-4 *WB*"},
    {4, 3, 14, "AMD 5x86"},
    {4, 3, 15, "AMD 5x86 *WB*"},
    {4, 4, 4, "Cyrix MediaGX"},
    {4, 4, 9, "Cyrix 5x86"},
    {5, 1, 0, "intel Pentium *A-Step*"},
    {5, 1, 1, "intel Pentium"},
    {5, 1, 2, "intel Pentium"},
    {5, 1, 3, "intel Pentium Overdrive"},
    {5, 1, 4, "intel Pentium with MMX technology"},
    {5, 1, 6, "intel Pentium"},
    {5, 1, 7, "intel Pentium"},
    {5, 1, 8, "intel Pentium with MMX technology"},
    {5, 3, 0, "AMD K5 [PR75/PR90/PR100]"},
    {5, 3, 1, "AMD K5 [PR120/PR133]"},
    {5, 3, 2, "AMD K5 [PR166]"},
    {5, 3, 3, "AMD K5 [PR200]"},
    {5, 3, 6, "AMD K6"},
    {5, 3, 7, "AMD K6"},
    {5, 3, 8, "AMD K6-2"},
    {5, 3, 9, "AMD K6-III"},
    {5, 3, 13, "AMD K6-2+ or K6-III+"},
    {5, 4, 2, "IBM Cyrix 6x86 M1"},
    {5, 5, 0, "NexGen Nx586"},
    {5, 6, 4, "IDT Centaur WinChip [C6]"},
    {5, 6, 8, "IDT Centaur WinChip2 [C2]"},
    {5, 6, 9, "IDT Centaur WinChip3 [C3]"},
    {6, 1, 0, "intel Pentium Pro *A-Step*"},
    {6, 1, 1, "intel Pentium Pro"},
    {6, 1, 3, "intel Pentium II, Celeron or Xeon"},
    {6, 1, 5, "intel Pentium II, Celeron or Xeon"},
    {6, 1, 6, "intel Pentium II, Celeron or Xeon"},
    {6, 1, 7, "intel Pentium III or Xeon"},
    {6, 1, 8, "intel Pentium III or Xeon"},
    {6, 1, 10, "intel Pentium III or Xeon"},
    {6, 3, 1, "AMD Athlon"},
    {6, 3, 2, "AMD Athlon"},
    {6, 3, 3, "AMD Thunderbird"},
    {6, 3, 4, "AMD Duron"},
    {6, 4, 0, "IBM Cyrix 6x86 M2"},
    {6, 4, 1, "VIA Cyrix III"},
    {6, 4, 2, "VIA Cyrix III"},
    {6, 4, 3, "VIA Cyrix III"},
    {6, 4, 4, "VIA Cyrix III"},
    {6, 4, 5, "VIA Cyrix III"},
    {6, 4, 6, "VIA Cyrix III"},
    {6, 4, 7, "VIA Cyrix III"},
    {6, 4, 8, "VIA Cyrix III"},
    {6, 4, 9, "VIA Cyrix III"},
    {6, 4, 10, "VIA Cyrix III"},
    {6, 4, 11, "VIA Cyrix III"},
    {6, 4, 12, "VIA Cyrix III"},
    {6, 4, 13, "VIA Cyrix III"},
    {6, 4, 14, "VIA Cyrix III"},
    {6, 4, 15, "VIA Cyrix III"},
    {6, 7, 0, "Rise mP6"},
    {6, 7, 2, "Rise mP6"},
};

// Linear search where the first match wins. A null result tells the sweep to expect "Unknown?!".
const NameCase* FindNamed(int32_t family, int32_t vendorCode, int32_t model) {
  for (const NameCase& c : kNamed) {
    if (c.family == family && c.vendorCode == vendorCode && c.model == model) return &c;
  }
  return nullptr;
}

TEST(GetCPUDescription, NamesEveryListedProcessorAndNothingElse) {
  // 16 families times 10 vendor codes times 16 models gives 2560 calls. Codes 0 and 8, which the
  // vendor-code test table never produces, must still give "Unknown?!".
  for (int32_t family = 0; family <= 15; ++family) {
    for (int32_t vendorCode = -1; vendorCode <= 8; ++vendorCode) {
      for (int32_t model = 0; model <= 15; ++model) {
        SCOPED_TRACE(testing::Message() << "family " << family << ", vendor code " << vendorCode
                                        << ", model " << model);
        const NameCase* named = FindNamed(family, vendorCode, model);
        EXPECT_EQ(named ? named->text : "Unknown?!", GetCPUDescription(family, vendorCode, model));
      }
    }
  }
}

// Neighbours of listed rows, and inputs no signature can produce.
constexpr NameCase kEdgeCases[] = {
    {6, 1, 9, "Unknown?!"},
    {6, 1, 10, "intel Pentium III or Xeon"},
    {6, 3, 3, "AMD Thunderbird"},
    {6, 3, 4, "AMD Duron"},
    {6, 4, 0, "IBM Cyrix 6x86 M2"},
    {6, 4, 15, "VIA Cyrix III"},
    {15, 1, 0, "Unknown?!"},
    {15, 3, 1, "Unknown?!"},
    {4, 1, 6, "Unknown?!"},
    {4, 3, 1, "UMC 80486 *U5D*"},  // AMD and UMC share the 486 rows
    {4, 2, 14, "AMD 5x86"},
    {5, 7, 0, "Unknown?!"},  // Rise is named in family 6 only
    {5, 7, 2, "Unknown?!"},
    {6, 7, 1, "Unknown?!"},
    {5, -1, 4, "Unknown?!"},
    {5, 1, -1, "Unknown?!"},
    {5, 1, 16, "Unknown?!"},
    {5, 1, 32, "Unknown?!"},
    {5, 0, 4, "Unknown?!"},
    {6, 32, 1, "Unknown?!"},
    {-1, 1, 1, "Unknown?!"},
};

TEST(GetCPUDescription, AnswersTheEdgeCases) {
  // Models such as 16 and 32, negative families and models, and vendor code 32 must all fall
  // through to "Unknown?!" rather than match a row. Vendor codes 2 and 3 share the same family-4
  // names, and Rise is named only in family 6.
  for (const NameCase& c : kEdgeCases) {
    SCOPED_TRACE(testing::Message() << "family " << c.family << ", vendor code " << c.vendorCode
                                    << ", model " << c.model);
    EXPECT_EQ(c.text, GetCPUDescription(c.family, c.vendorCode, c.model));
  }
}

}  // namespace
}  // namespace corvane
