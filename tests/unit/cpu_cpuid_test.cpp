/*
 * Checks the CPUID probe against a FakeProcessor. Vendor strings are matched to numeric codes,
 * vendor bytes and brand leaves become text, and signatures are split into their fields. The tests
 * also check which leaves TCPUID's constructor runs and what it keeps. Each fake is filled before
 * the probe is built, because the constructor reads leaves 0 and 1 straight away. ReadBrandString
 * reads the fake again on every call.
 */
#include "probes/cpu/cpuid.h"

#include <gtest/gtest.h>

#include <string>

#include "probes/cpu/vendor_code.h"
#include "tests/unit/cpu_fakes.h"

namespace corvane {
namespace {

// One row: a vendor string and the code VendorCode must return for it, where -1 means no match.
struct VendorCase {
  std::string vendor;
  int32_t code;
};

TEST(VendorCode, MatchesAllTwelveCharactersExactly) {
  // Only an exact match of all twelve characters counts. A dropped trailing blank, a different
  // case, an extra character, a prefix, an empty string or a zero byte in place of a letter each
  // give -1.
  const VendorCase cases[] = {
      {"GenuineIntel", 1},
      {"UMC UMC UMC ", 2},
      {"AuthenticAMD", 3},
      {"CyrixInstead", 4},
      {"NexGenDriven", 5},
      {"CentaurHauls", 6},
      {"RiseRiseRise", 7},
      {"UMC UMC UMC", -1},  // without its trailing blank
      {"genuineintel", -1},
      {"GenuineIntel ", -1},
      {"GenuineIntelX", -1},
      {"Genu", -1},
      {"unknown", -1},
      {"", -1},
      {"GenuineTMx86", -1},
      {std::string("Genuine\0ntel", 12), -1},
  };
  for (const VendorCase& c : cases) {
    SCOPED_TRACE("vendor \"" + c.vendor + "\"");
    EXPECT_EQ(c.code, VendorCode(c.vendor));
  }
}

TEST(VendorText, EndsAtTheFirstZeroByteAndTakesAtMostTwelve) {
  // VendorIdFromLeaf builds the twelve vendor bytes from these register values. VendorText then
  // stops at the first zero byte, so the fourth case keeps only four characters and an empty array
  // gives an empty string.
  const CpuidRegisters intel = {0, 0x756E6547, 0x6C65746E, 0x49656E69};  // EBX, ECX, EDX
  EXPECT_EQ("GenuineIntel", VendorText(VendorIdFromLeaf(intel)));
  EXPECT_EQ("UMC UMC UMC ",
            VendorText({'U', 'M', 'C', ' ', 'U', 'M', 'C', ' ', 'U', 'M', 'C', ' '}));
  EXPECT_EQ("Genu", VendorText({'G', 'e', 'n', 'u', 0, 'n', 'e', 'I', 'n', 't', 'e', 'l'}));
  EXPECT_EQ("", VendorText({}));
}

// Expected fields for one signature: stepping in bits 0-3, model in 4-7, family in 8-11 and type
// in 12-13, and whether HasExtendedSignature sees any extended bit.
struct SignatureCase {
  uint32_t signature;
  int32_t type, family, model, stepping;
  bool extended;
};

TEST(DecodeSignature, TakesTheBaseFieldsOnly) {
  // DecodeSignature ignores the extended fields, so 0x00A20F10 still gives family 15 and model 1.
  // Only HasExtendedSignature reports them, and bits 28-31 count for neither.
  constexpr SignatureCase kCases[] = {
      {0x00000543, 0, 5, 4, 3, false},  // Pentium with MMX technology
      {0x00001633, 1, 6, 3, 3, false},  // an Overdrive
      {0x00002000, 2, 0, 0, 0, false},
      {0x00003FFF, 3, 15, 15, 15, false},
      {0x0000C681, 0, 6, 8, 1, false},  // bits 14-15 are not part of the type
      {0x00010676, 0, 6, 7, 6, true},   // extended model 1
      {0x00A20F10, 0, 15, 1, 0, true},  // extended family 10, extended model 2
      {0x0FF00000, 0, 0, 0, 0, true},
      {0xF0000000, 0, 0, 0, 0, false},  // bits 28-31 are reserved
  };
  for (const SignatureCase& c : kCases) {
    SCOPED_TRACE(testing::Message() << "signature 0x" << std::hex << c.signature);
    const SignatureFields fields = DecodeSignature(c.signature);
    EXPECT_EQ(c.type, fields.ProcessorType);
    EXPECT_EQ(c.family, fields.Family);
    EXPECT_EQ(c.model, fields.Model);
    EXPECT_EQ(c.stepping, fields.Stepping);
    EXPECT_EQ(c.extended, HasExtendedSignature(c.signature));
  }
}

// Blanks are trimmed at both ends but kept inside, and text after a zero byte is dropped. All 48
// bytes come back when none is zero, and an all-blank brand gives an empty string, not an empty
// optional.
TEST(BrandText, RemovesLeadingAndTrailingBlanksAndEndsAtZero) {
  FakeProcessor cpu;
  TCPUID probe(cpu);
  const struct {
    std::string stored, shown;
  } cases[] = {
      {"      Intel(R) Pentium(R) 4 CPU 2.80GHz", "Intel(R) Pentium(R) 4 CPU 2.80GHz"},
      {"AMD EPYC 7B13 64-Core Processor                 ", "AMD EPYC 7B13 64-Core Processor"},
      {std::string("Inner  blanks\0stay after", 24), "Inner  blanks"},
      {std::string(48, 'x'), std::string(48, 'x')},
      {"    ", ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE("brand \"" + c.stored + "\"");
    cpu.SetBrand(c.stored);
    EXPECT_EQ(c.shown, probe.ReadBrandString().value_or("<none>"));
  }
}

// When the highest extended leaf is below the last brand leaf, no value comes back and the first
// brand leaf is never run. Raising that limit on the same probe then yields the text.
TEST(ReadBrandString, GivesNothingBelowLeaf0x80000004WithoutReadingTheBrandLeaves) {
  FakeProcessor cpu;
  cpu.SetBrand("Some Processor", 0x80000003);
  TCPUID probe(cpu);
  EXPECT_FALSE(probe.ReadBrandString().has_value());
  EXPECT_EQ(0, cpu.Calls(kBrandLeafFirst));

  cpu.SetBrand("Some Processor", 0x80000008);
  EXPECT_EQ("Some Processor", probe.ReadBrandString().value_or("<none>"));
}

// The flags must end as they started whether or not the ID bit can be changed; the fake without
// CPUID keeps its old ID bit when written.
TEST(CpuidSupported, TogglesTheIdBitAndRestoresFlags) {
  FakeProcessor with(true);
  EXPECT_TRUE(CpuidSupported(with));
  EXPECT_EQ(FakeProcessor::kStartFlags, with.Flags());

  FakeProcessor without(false);
  EXPECT_FALSE(CpuidSupported(without));
  EXPECT_EQ(FakeProcessor::kStartFlags, without.Flags());
}

// Without CPUID not one leaf runs, even though the fake holds leaves 0 and 1, and every field
// keeps its starting value.
TEST(TCPUID, WithoutCpuidKeepsItsStartingValuesAndRunsNoLeaf) {
  FakeProcessor cpu(false);
  cpu.SetVendorBytes("GenuineIntel");
  cpu.SetSignature(0x00000543, 0x008003BF);
  const TCPUID probe(cpu);

  EXPECT_FALSE(probe.Available);
  EXPECT_EQ("unknown", probe.Vendor);
  EXPECT_EQ(0u, probe.Signature);
  EXPECT_EQ(0u, probe.FeatureFlags);
  EXPECT_EQ(0, probe.Family);
  EXPECT_EQ(0, probe.Model);
  EXPECT_EQ(0, probe.Stepping);
  EXPECT_EQ(0, probe.ProcessorType);
  EXPECT_EQ(0, cpu.TotalCalls());
}

// 0x00001432 gives type 1, family 4, model 3 and stepping 2. Leaf1Ebx and Leaf1Ecx are the fixed
// values SetSignature stores, and exactly two leaf calls are made.
TEST(TCPUID, ReadsLeavesOneAndZeroOnceAndDecodesThem) {
  FakeProcessor cpu;
  cpu.SetVendorBytes("UMC UMC UMC ");
  cpu.SetSignature(0x00001432, 0x00000001);
  const TCPUID probe(cpu);

  EXPECT_TRUE(probe.Available);
  EXPECT_EQ(0x00001432u, probe.Signature);
  EXPECT_EQ(0x01020304u, probe.Leaf1Ebx);
  EXPECT_EQ(0x05060708u, probe.Leaf1Ecx);
  EXPECT_EQ(0x00000001u, probe.FeatureFlags);
  EXPECT_EQ(1, probe.ProcessorType);
  EXPECT_EQ(4, probe.Family);
  EXPECT_EQ(3, probe.Model);
  EXPECT_EQ(2, probe.Stepping);
  EXPECT_EQ("UMC UMC UMC ", probe.Vendor);
  EXPECT_EQ(1, cpu.Calls(kSignatureLeaf));
  EXPECT_EQ(1, cpu.Calls(kVendorLeaf));
  EXPECT_EQ(2, cpu.TotalCalls());
}

// VendorId keeps all twelve raw bytes while Vendor ends at the zero byte, so the shorter text
// matches no vendor code.
TEST(TCPUID, VendorBytesWithAZeroByteGiveAShorterVendor) {
  FakeProcessor cpu;
  cpu.SetVendorBytes("Cyrix\0nstead");
  cpu.SetSignature(0x00000520, 0);
  const TCPUID probe(cpu);

  EXPECT_EQ("Cyrix", probe.Vendor);
  EXPECT_EQ('n', probe.VendorId[6]);  // the bytes themselves are kept whole
  EXPECT_EQ(-1, VendorCode(probe.Vendor));
}

}  // namespace
}  // namespace corvane
