#pragma once
// The processor's answers to CPUID: raw leaves, kept once per collection run, and their decoding.

#include <array>
#include <cstdint>
#include <optional>
#include <string>

namespace corvane {

struct CpuidRegisters {
  uint32_t eax = 0;
  uint32_t ebx = 0;
  uint32_t ecx = 0;
  uint32_t edx = 0;
};

// The instructions the probe needs. The real ones run on the processor (NativeCpuid, win32
// tree); tests hand in a processor of their own.
class CpuidAccess {
 public:
  virtual ~CpuidAccess() = default;
  virtual CpuidRegisters Cpuid(uint32_t leaf) const = 0;
  virtual uint32_t ReadFlags() const = 0;  // EFLAGS
  // Writes EFLAGS, then reads it back at once.
  virtual uint32_t WriteFlagsAndReadBack(uint32_t flags) const = 0;
};

// The processor this program runs on. Defined in the win32 tree only.
const CpuidAccess& NativeCpuid();

inline constexpr uint32_t kEflagsIdBit = 0x200000;  // bit 21, writable only where CPUID exists
inline constexpr uint32_t kVendorLeaf = 0;
inline constexpr uint32_t kSignatureLeaf = 1;
inline constexpr uint32_t kExtendedLeafCount = 0x80000000;  // EAX: highest extended leaf
inline constexpr uint32_t kExtendedFeatureLeaf = 0x80000001;
inline constexpr uint32_t kBrandLeafFirst = 0x80000002;
inline constexpr uint32_t kBrandLeafLast = 0x80000004;

inline constexpr size_t kVendorIdSize = 12;
using VendorIdBytes = std::array<uint8_t, kVendorIdSize>;

inline constexpr char kVendorBeforeProbe[] = "unknown";

// Whether the EFLAGS ID bit can be toggled. EFLAGS is restored afterwards.
bool CpuidSupported(const CpuidAccess& cpu);

struct SignatureFields {
  int32_t ProcessorType = 0;  // bits 12-13
  int32_t Family = 0;         // bits 8-11
  int32_t Model = 0;          // bits 4-7
  int32_t Stepping = 0;       // bits 0-3
};

SignatureFields DecodeSignature(uint32_t signature);

// True when the extended family (bits 20-27) or extended model (bits 16-19) is in use; such a
// processor is named by its own brand string rather than by the 4-bit family and model.
bool HasExtendedSignature(uint32_t signature);

// EBX, EDX, ECX of leaf 0, each least significant byte first.
VendorIdBytes VendorIdFromLeaf(const CpuidRegisters& leaf0);

// The bytes as characters up to the first zero byte, at most twelve.
std::string VendorText(const VendorIdBytes& vendorId);

// Leaves 0x80000002..4 (EAX, EBX, ECX, EDX each) as text up to the first zero byte, with leading
// and trailing blanks removed.
std::string BrandText(const std::array<CpuidRegisters, 3>& leaves);

// One probe of the processor: leaves 1 and 0 are read once, by the constructor, and kept.
class TCPUID {
 public:
  // cpu is not owned and must outlive the probe: the extended leaves are read on demand.
  explicit TCPUID(const CpuidAccess& cpu);

  bool Probe();
  CpuidRegisters ReadSignatureLeaf() const;
  VendorIdBytes ReadVendorLeaf() const;
  // Executes leaf 0x80000001 without first asking for the highest extended leaf.
  uint32_t ReadExtendedFeatureFlags() const;
  // The brand string, when leaf 0x80000000 reports leaves up to 0x80000004.
  std::optional<std::string> ReadBrandString() const;

  bool Available = false;
  uint32_t Signature = 0;
  uint32_t Leaf1Ebx = 0;  // kept, never interpreted
  uint32_t Leaf1Ecx = 0;  // kept, never interpreted
  uint32_t FeatureFlags = 0;
  int32_t ProcessorType = 0;
  int32_t Family = 0;
  int32_t Model = 0;
  int32_t Stepping = 0;
  VendorIdBytes VendorId{};
  std::string Vendor = kVendorBeforeProbe;

 private:
  const CpuidAccess& cpu_;  // not owned
};

}  // namespace corvane
