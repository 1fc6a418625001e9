#pragma once
// Texts a probe gives when it cannot answer.

namespace corvane {

inline constexpr const char kUnknown[] = "Unknown?!";      // a value that could not be found
inline constexpr const char kUnavailable[] = "UnAvailable?!";  // a service or device that did not answer

}  // namespace corvane
