#pragma once
// A duration in seconds in words, from centuries down to seconds.

#include <string>

namespace corvane {

// WholeSeconds drops the fraction of the last second ("%.0f"), otherwise it is
// shown with two decimals. ShowAllUnits starts at centuries; otherwise the
// text starts at the largest unit whose count is not 0. Seconds is a finite
// number, not negative; each unit's count wraps at 65536.
std::string FormatSeconds(bool WholeSeconds, bool ShowAllUnits, double Seconds);

}  // namespace corvane
