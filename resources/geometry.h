#pragma once
// Points, boxes, affine maps and signed distances used to draw the artwork.

namespace corvane {

struct Point {
  double x = 0, y = 0;
};

// Left and top inclusive, right and bottom exclusive, in pixels.
struct Box {
  double left = 0, top = 0, right = 0, bottom = 0;
};

Box Union(const Box& a, const Box& b);

// (x, y) -> (a x + c y + e, b x + d y + f)
struct Affine {
  double a = 1, b = 0, c = 0, d = 1, e = 0, f = 0;

  Point Apply(Point p) const { return {a * p.x + c * p.y + e, b * p.x + d * p.y + f}; }
  // This map first, then `next`.
  Affine Then(const Affine& next) const;

  static Affine Translate(double dx, double dy) { return {1, 0, 0, 1, dx, dy}; }
  static Affine Scale(double sx, double sy) { return {sx, 0, 0, sy, 0, 0}; }
  // Leans upright strokes to the right by `lean` pixels per pixel of height (y up).
  static Affine Slant(double lean) { return {1, 0, lean, 1, 0, 0}; }
};

// Negative inside, positive outside, in pixels from the outline.
double RoundedBoxDistance(Point p, const Box& box, double radius);

// Joins two distances with a fillet of about `radius` where the shapes meet.
double SmoothUnion(double a, double b, double radius);

// Squared distance from p to the segment a-b.
double SegmentDistanceSquared(Point p, Point a, Point b);

}  // namespace corvane
