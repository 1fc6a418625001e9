// CPUID and EFLAGS on the 32-bit x86 processor this program runs on.
#include <cpuid.h>

#include "probes/cpu/cpuid.h"

namespace corvane {
namespace {

class X86Cpuid : public CpuidAccess {
 public:
  CpuidRegisters Cpuid(uint32_t leaf) const override {
    CpuidRegisters r;
    __cpuid(leaf, r.eax, r.ebx, r.ecx, r.edx);
    return r;
  }

  uint32_t ReadFlags() const override {
    uint32_t flags;
    asm volatile("pushfl\n\tpopl %0" : "=r"(flags));
    return flags;
  }

  uint32_t WriteFlagsAndReadBack(uint32_t flags) const override {
    uint32_t readBack;
    asm volatile("pushl %1\n\tpopfl\n\tpushfl\n\tpopl %0" : "=r"(readBack) : "r"(flags) : "cc");
    return readBack;
  }
};

}  // namespace

const CpuidAccess& NativeCpuid() {
  static const X86Cpuid cpu;
  return cpu;
}

}  // namespace corvane
