/*
 * Geometry helpers for the artwork: bounding-box union, composing affine maps, and signed
 * distances for rounded boxes, smooth unions and segments.
 */
#include "resources/geometry.h"

#include <algorithm>
#include <cmath>

namespace corvane {

Box Union(const Box& a, const Box& b) {
  return {std::min(a.left, b.left), std::min(a.top, b.top), std::max(a.right, b.right),
          std::max(a.bottom, b.bottom)};
}

Affine Affine::Then(const Affine& next) const {
  // Composes so that Apply gives next(this(p)). Translate(2, 0).Then(Scale(3, 1)) maps x to 3(x +
  // 2), so e = 6.
  return {next.a * a + next.c * b,          next.b * a + next.d * b,
          next.a * c + next.c * d,          next.b * c + next.d * d,
          next.a * e + next.c * f + next.e, next.b * e + next.d * f + next.f};
}

double RoundedBoxDistance(Point p, const Box& box, double radius) {
  const double cx = (box.left + box.right) / 2, cy = (box.top + box.bottom) / 2;
  // q measures how far p lies past the box shrunk by the radius. Its outside part is a length, and
  // its inside part is the negative largest coordinate. Radius 0 gives a plain box.
  const double qx = std::abs(p.x - cx) - ((box.right - box.left) / 2 - radius);
  const double qy = std::abs(p.y - cy) - ((box.bottom - box.top) / 2 - radius);
  const double ox = std::max(qx, 0.0), oy = std::max(qy, 0.0);
  return std::sqrt(ox * ox + oy * oy) + std::min(std::max(qx, qy), 0.0) - radius;
}

double SmoothUnion(double a, double b, double radius) {
  // When a and b differ by at least the radius, h is 0 or 1 and the result is the smaller
  // distance. Nearer than that, up to radius/4 (at h = 0.5) is taken off.
  const double h = std::clamp(0.5 + 0.5 * (b - a) / radius, 0.0, 1.0);
  return b + (a - b) * h - radius * h * (1 - h);
}

double SegmentDistanceSquared(Point p, Point a, Point b) {
  const double dx = b.x - a.x, dy = b.y - a.y;
  const double px = p.x - a.x, py = p.y - a.y;
  const double length = dx * dx + dy * dy;
  // A zero-length segment gives t = 0, so the result is the squared distance to a.
  const double t = length > 0 ? std::clamp((px * dx + py * dy) / length, 0.0, 1.0) : 0.0;
  const double ex = px - t * dx, ey = py - t * dy;
  return ex * ex + ey * ey;
}

}  // namespace corvane
