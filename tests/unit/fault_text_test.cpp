/*
 * Checks the message built from a section name and a fault code. Known codes get a readable name
 * and any other code gets the plain word fault, each followed by the code in eight upper-case hex
 * digits. A null section turns the lead-in into "an unexpected fault".
 */
#include "app/fault_text.h"

#include <gtest/gtest.h>

namespace corvane {
namespace {

TEST(FaultText, NamesTheSectionAndTheFault) {
  struct Case {
    const char* section;
    uint32_t code;
    const char* expected;
  };
  const Case kCases[] = {
      {"environment", 0xC0000005u, "the environment section failed: access violation (C0000005)"},
      {"processor", 0xC000001Du, "the processor section failed: illegal instruction (C000001D)"},
      {"drives", 0xC00000FDu, "the drives section failed: stack overflow (C00000FD)"},
      {"network", 0xE06D7363u, "the network section failed: fault (E06D7363)"},
      {nullptr, 0xC0000094u, "an unexpected fault: integer division by zero (C0000094)"},
  };
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.expected);
    EXPECT_EQ(c.expected, FaultText(c.section, c.code));
  }
}

}  // namespace
}  // namespace corvane
