#pragma once
// Outlines written as short path texts: "M x y" starts a line, "L x y" draws to a
// point, "Q cx cy x y" and "C c1x c1y c2x c2y x y" draw Bezier curves, "Z" closes.
// Coordinates are absolute. Curves become straight pieces here.

#include <vector>

#include "resources/geometry.h"

namespace corvane {

using Polyline = std::vector<Point>;

// Throws std::invalid_argument naming the offending text on a malformed path.
std::vector<Polyline> ParsePath(const char* text);

std::vector<Polyline> Transformed(const std::vector<Polyline>& lines, const Affine& map);

}  // namespace corvane
