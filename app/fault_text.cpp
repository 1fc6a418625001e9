/*
 * Builds the one-line text shown when a structured fault stops the program. The fault's name comes
 * from a small table of codes, "fault" stands in for any code the table lacks, and the text says
 * which section was under way, if one was.
 */
#include "app/fault_text.h"

#include <cstdio>

namespace corvane {
namespace {

struct FaultName {
  uint32_t code;
  const char* name;
};

constexpr FaultName kFaultNames[] = {
    {0xC0000005u, "access violation"},
    {0xC0000006u, "in-page error"},
    {0xC000001Du, "illegal instruction"},
    {0xC0000094u, "integer division by zero"},
    {0xC0000095u, "integer overflow"},
    {0xC00000FDu, "stack overflow"},
    {0xC0000096u, "privileged instruction"},
    {0xC000008Cu, "array bounds exceeded"},
    {0x80000002u, "misaligned data"},
};

// A linear search, so an unknown code gives "fault" rather than failing.
std::string FaultName(uint32_t code) {
  for (const auto& fault : kFaultNames)
    if (fault.code == code) return fault.name;
  return "fault";
}

}  // namespace

std::string FaultText(const char* section, uint32_t exceptionCode) {
  char code[16];
  // Eight upper-case hex digits fill the 16-byte buffer with room to spare, so 0xC0000005 prints
  // as "C0000005".
  std::snprintf(code, sizeof code, "%08X", static_cast<unsigned>(exceptionCode));
  const std::string what = FaultName(exceptionCode) + " (" + code + ")";
  // A null section means no section was running, which calls for the other wording.
  if (!section) return "an unexpected fault: " + what;
  return std::string("the ") + section + " section failed: " + what;
}

}  // namespace corvane
