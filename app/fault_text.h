#pragma once
// What the program says when a fault (an access violation, say) stops it: a
// fault is no C++ exception, so no catch sees it, and the run cannot go on.

#include <cstdint>
#include <string>

namespace corvane {

// "the environment section failed: access violation (C0000005)"; without a
// section under way, "an unexpected fault: ...".
std::string FaultText(const char* section, uint32_t exceptionCode);

}  // namespace corvane
