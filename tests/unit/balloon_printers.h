#pragma once
// How the balloon's points and rectangles show in test failures.

#include <ostream>

#include "components/balloon_types.h"

namespace corvane {

inline void PrintTo(const BalloonPoint& p, std::ostream* out) {
  *out << "(" << p.x << ", " << p.y << ")";
}

inline void PrintTo(const BalloonRect& r, std::ostream* out) {
  *out << "(" << r.left << ", " << r.top << ", " << r.right << ", " << r.bottom << ")";
}

}  // namespace corvane
