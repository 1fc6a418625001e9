/*
 * Decodes the processor's CPUID answers: it tests for CPUID by toggling the EFLAGS ID bit, splits
 * the leaf 1 signature into its 4-bit fields, and turns the register words of leaf 0 and of leaves
 * 0x80000002 to 0x80000004 into vendor and brand text, each word laid out least significant byte
 * first. TCPUID's constructor runs Probe once, which reads leaf 1, then leaf 0, through the
 * CpuidAccess it was given and stores the results in its public fields; the extended flags and
 * brand string are read later through that same access.
 */
#include "probes/cpu/cpuid.h"

#include <cstring>

namespace corvane {
namespace {

constexpr size_t kBrandSize = 48;

void AppendLittleEndian(uint32_t word, uint8_t* bytes) {
  // Byte i receives bits 8i to 8i+7, so the word 0x64636261 is stored as 0x61, 0x62, 0x63, 0x64.
  for (int i = 0; i < 4; ++i) bytes[i] = static_cast<uint8_t>(word >> (8 * i));
}

std::string TextUpToZero(const uint8_t* bytes, size_t size) {
  const char* text = reinterpret_cast<const char*>(bytes);
  // strnlen stops at size when no zero byte is present, so twelve or forty-eight bytes without a
  // terminator still give bounded text.
  return std::string(text, strnlen(text, size));
}

std::string TrimBlanks(const std::string& text) {
  const size_t first = text.find_first_not_of(' ');
  if (first == std::string::npos) return std::string();
  // For "  ab ", first is 2 and the last non-blank is 3, so the substring has length 3 - 2 + 1 =
  // 2.
  return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

}  // namespace

bool CpuidSupported(const CpuidAccess& cpu) {
  const uint32_t original = cpu.ReadFlags();
  const uint32_t readBack = cpu.WriteFlagsAndReadBack(original ^ kEflagsIdBit);
  // EFLAGS is written back to its first value whatever the toggle did, and only then are the two
  // reads compared.
  cpu.WriteFlagsAndReadBack(original);
  return readBack != original;
}

SignatureFields DecodeSignature(uint32_t signature) {
  SignatureFields fields;
  // Example: signature 0x0543 gives type 0, family 5, model 4 and stepping 3.
  fields.ProcessorType = static_cast<int32_t>((signature >> 12) & 0x3);
  fields.Family = static_cast<int32_t>((signature >> 8) & 0xF);
  fields.Model = static_cast<int32_t>((signature >> 4) & 0xF);
  fields.Stepping = static_cast<int32_t>(signature & 0xF);
  return fields;
}

bool HasExtendedSignature(uint32_t signature) {
  const uint32_t extendedFamily = (signature >> 20) & 0xFF;
  const uint32_t extendedModel = (signature >> 16) & 0xF;
  return extendedFamily != 0 || extendedModel != 0;
}

VendorIdBytes VendorIdFromLeaf(const CpuidRegisters& leaf0) {
  VendorIdBytes bytes{};
  AppendLittleEndian(leaf0.ebx, &bytes[0]);
  AppendLittleEndian(leaf0.edx, &bytes[4]);
  AppendLittleEndian(leaf0.ecx, &bytes[8]);
  return bytes;
}

std::string VendorText(const VendorIdBytes& vendorId) {
  return TextUpToZero(vendorId.data(), vendorId.size());
}

std::string BrandText(const std::array<CpuidRegisters, 3>& leaves) {
  uint8_t bytes[kBrandSize];
  uint8_t* at = bytes;
  for (const CpuidRegisters& leaf : leaves) {
    for (uint32_t word : {leaf.eax, leaf.ebx, leaf.ecx, leaf.edx}) {
      AppendLittleEndian(word, at);
      at += 4;
    }
  }
  return TrimBlanks(TextUpToZero(bytes, sizeof bytes));
}

TCPUID::TCPUID(const CpuidAccess& cpu) : cpu_(cpu) { Available = Probe(); }

bool TCPUID::Probe() {
  if (!CpuidSupported(cpu_)) return false;

  const CpuidRegisters leaf1 = ReadSignatureLeaf();
  Signature = leaf1.eax;
  Leaf1Ebx = leaf1.ebx;
  Leaf1Ecx = leaf1.ecx;
  FeatureFlags = leaf1.edx;

  const SignatureFields fields = DecodeSignature(Signature);
  ProcessorType = fields.ProcessorType;
  Family = fields.Family;
  Model = fields.Model;
  Stepping = fields.Stepping;

  VendorId = ReadVendorLeaf();
  Vendor = VendorText(VendorId);
  return true;
}

CpuidRegisters TCPUID::ReadSignatureLeaf() const { return cpu_.Cpuid(kSignatureLeaf); }

VendorIdBytes TCPUID::ReadVendorLeaf() const { return VendorIdFromLeaf(cpu_.Cpuid(kVendorLeaf)); }

uint32_t TCPUID::ReadExtendedFeatureFlags() const { return cpu_.Cpuid(kExtendedFeatureLeaf).edx; }

std::optional<std::string> TCPUID::ReadBrandString() const {
  // Below 0x80000004 the brand leaves are never executed, and the caller gets nothing rather than
  // a partial string.
  if (cpu_.Cpuid(kExtendedLeafCount).eax < kBrandLeafLast) return std::nullopt;
  std::array<CpuidRegisters, 3> leaves;
  for (uint32_t i = 0; i < leaves.size(); ++i) leaves[i] = cpu_.Cpuid(kBrandLeafFirst + i);
  return BrandText(leaves);
}

}  // namespace corvane
