#pragma once
// Anti-aliasing by supersampling: a mask keeps kSamplesPerSide x kSamplesPerSide
// sample points per pixel, shapes switch samples on or off, and painting blends a
// colour into an image by the share of samples that are on.

#include <functional>
#include <vector>

#include "resources/geometry.h"
#include "resources/path.h"
#include "resources/raster.h"

namespace corvane {

inline constexpr int kSamplesPerSide = 4;
inline constexpr int kSamplesPerPixel = kSamplesPerSide * kSamplesPerSide;

class Shape {
 public:
  virtual ~Shape() = default;
  virtual Box Bounds() const = 0;
  virtual bool Contains(Point p) const = 0;
};

class EllipseShape : public Shape {
 public:
  EllipseShape(Point centre, double radiusX, double radiusY);
  Box Bounds() const override;
  bool Contains(Point p) const override;

 private:
  Point centre_;
  double radiusX_, radiusY_;
};

class RoundedBoxShape : public Shape {
 public:
  RoundedBoxShape(const Box& box, double radius) : box_(box), radius_(radius) {}
  Box Bounds() const override { return box_; }
  bool Contains(Point p) const override { return RoundedBoxDistance(p, box_, radius_) <= 0; }

 private:
  Box box_;
  double radius_;
};

// Closed outlines filled by the non-zero winding rule.
class PolygonShape : public Shape {
 public:
  explicit PolygonShape(std::vector<Polyline> outlines);
  Box Bounds() const override { return bounds_; }
  bool Contains(Point p) const override;

 private:
  std::vector<Polyline> outlines_;
  Box bounds_;
};

// The pen tip: an ellipse with half-axes `along` (in the direction (ux, uy), a unit
// vector) and `across`. A round pen has both half-axes equal.
struct Nib {
  double along = 1, across = 1;
  double ux = 1, uy = 0;

  static Nib Round(double radius) { return {radius, radius, 1, 0}; }
};

// The area a nib covers when moved along the segment a-b.
class PenSegment : public Shape {
 public:
  PenSegment(Point a, Point b, const Nib& nib);
  Box Bounds() const override { return bounds_; }
  bool Contains(Point p) const override;

 private:
  Point ToNibSpace(Point p) const;

  Point a_;
  Point b_;  // relative to a_, in nib space
  Nib nib_;
  Box bounds_;
};

class CoverageMask {
 public:
  CoverageMask(int width, int height);

  int Width() const { return width_; }
  int Height() const { return height_; }
  void Add(const Shape& shape) { Mark(shape, 1); }
  void Cut(const Shape& shape) { Mark(shape, 0); }
  // Every segment of the lines, drawn with the nib.
  void AddStroke(const std::vector<Polyline>& lines, const Nib& nib);
  // Samples on in pixel (x, y): 0 to kSamplesPerPixel.
  int Count(int x, int y) const;

 private:
  void Mark(const Shape& shape, uint8_t value);

  int width_;
  int height_;
  std::vector<uint8_t> samples_;  // width * height * kSamplesPerPixel, row of samples first
};

using PixelShader = std::function<Rgb(int x, int y)>;

void Paint(Image& image, const CoverageMask& mask, Rgb colour);
void Paint(Image& image, const CoverageMask& mask, const PixelShader& shader);

// Average of `shade` over the sample points of each pixel of `area`.
using PointShader = std::function<Rgb(Point p)>;
void ShadeSupersampled(Image& image, const Box& area, const PointShader& shade);

}  // namespace corvane
