/*
 * Fills and tests shapes on a sample grid of 4 x 4 points per pixel. Each Shape gives a bounding
 * box and an inside test. CoverageMask::Mark tests only the samples under that box, clipped to the
 * mask, and sets them on (Add) or off (Cut), so a later call overwrites an earlier one. Paint
 * blends a colour into each pixel by its count of samples that are on. ShadeSupersampled averages
 * a point shader over the same sample positions and uses no mask.
 */
#include "resources/coverage.h"

#include <algorithm>
#include <cmath>

namespace corvane {
namespace {

// Samples sit at sample centres: 0.125, 0.375, 0.625 and 0.875 of a pixel.
double SampleOffset(int index) { return (index + 0.5) / kSamplesPerSide; }

// Winding contribution of the edge a-b for a ray from p towards +x.
int Crossing(Point p, Point a, Point b) {
  // The sign of this cross product tells which side of the line through a and b the point p lies
  // on.
  const double side = (b.x - a.x) * (p.y - a.y) - (p.x - a.x) * (b.y - a.y);
  // The half-open test (a.y <= p.y < b.y, or the reverse) counts a vertex shared by two edges only
  // once. Edges running in opposite y directions add opposite signs.
  if (a.y <= p.y && b.y > p.y && side > 0) return 1;
  if (a.y > p.y && b.y <= p.y && side < 0) return -1;
  return 0;
}

}  // namespace

EllipseShape::EllipseShape(Point centre, double radiusX, double radiusY)
    : centre_(centre), radiusX_(radiusX), radiusY_(radiusY) {}

Box EllipseShape::Bounds() const {
  return {centre_.x - radiusX_, centre_.y - radiusY_, centre_.x + radiusX_, centre_.y + radiusY_};
}

bool EllipseShape::Contains(Point p) const {
  const double dx = (p.x - centre_.x) / radiusX_, dy = (p.y - centre_.y) / radiusY_;
  // Scaling each axis by its radius turns the ellipse into the unit circle.
  return dx * dx + dy * dy <= 1;
}

PolygonShape::PolygonShape(std::vector<Polyline> outlines) : outlines_(std::move(outlines)) {
  // The first point seeds the box. Starting from a default Box would wrongly take in the origin.
  // With no points, bounds_ stays the zero box.
  bool first = true;
  for (const Polyline& line : outlines_) {
    for (const Point& p : line) {
      const Box dot{p.x, p.y, p.x, p.y};
      bounds_ = first ? dot : Union(bounds_, dot);
      first = false;
    }
  }
}

bool PolygonShape::Contains(Point p) const {
  int winding = 0;
  for (const Polyline& line : outlines_) {
    for (size_t i = 0; i < line.size(); ++i)
      winding += Crossing(p, line[i], line[(i + 1) % line.size()]);
  }
  // Non-zero winding: a region wound twice the same way stays inside, while an opposite-wound
  // inner outline cuts a hole.
  return winding != 0;
}

PenSegment::PenSegment(Point a, Point b, const Nib& nib) : a_(a), nib_(nib) {
  // b is kept relative to a and in nib space, so Contains needs only the distance from the origin
  // to one segment.
  b_ = ToNibSpace(b);
  // Padding by the larger half-axis covers the nib in any direction.
  const double reach = std::max(nib.along, nib.across);
  bounds_ = {std::min(a.x, b.x) - reach, std::min(a.y, b.y) - reach, std::max(a.x, b.x) + reach,
             std::max(a.y, b.y) + reach};
}

Point PenSegment::ToNibSpace(Point p) const {
  const double dx = p.x - a_.x, dy = p.y - a_.y;
  // Rotates by the unit vector (ux, uy), then divides by the half-axes, so the nib becomes a unit
  // circle. With Round(1.1), a point 1.1 px from a maps to distance 1.
  return {(dx * nib_.ux + dy * nib_.uy) / nib_.along, (dy * nib_.ux - dx * nib_.uy) / nib_.across};
}

bool PenSegment::Contains(Point p) const {
  return SegmentDistanceSquared(ToNibSpace(p), Point{0, 0}, b_) <= 1;
}

CoverageMask::CoverageMask(int width, int height)
    : width_(width),
      height_(height),
      samples_(static_cast<size_t>(width) * height * kSamplesPerPixel, 0) {}

void CoverageMask::AddStroke(const std::vector<Polyline>& lines, const Nib& nib) {
  for (const Polyline& line : lines) {
    // A one-point line becomes a zero-length segment, which stamps a single nib dot. An empty line
    // adds nothing.
    if (line.size() == 1) Add(PenSegment(line[0], line[0], nib));
    for (size_t i = 1; i < line.size(); ++i) Add(PenSegment(line[i - 1], line[i], nib));
  }
}

int CoverageMask::Count(int x, int y) const {
  int count = 0;
  for (int j = 0; j < kSamplesPerSide; ++j) {
    // Sample rows run the whole mask width: pixel row y owns sample rows y*4 to y*4+3, each
    // width*4 samples long.
    const size_t row = (static_cast<size_t>(y) * kSamplesPerSide + j) * width_ * kSamplesPerSide;
    for (int i = 0; i < kSamplesPerSide; ++i)
      count += samples_[row + static_cast<size_t>(x) * kSamplesPerSide + i];
  }
  return count;
}

void CoverageMask::Mark(const Shape& shape, uint8_t value) {
  const Box box = shape.Bounds();
  const int columns = width_ * kSamplesPerSide, rows = height_ * kSamplesPerSide;
  // The box is turned into sample indices and widened by a sample on each side, then clipped to
  // the mask, so shapes partly off the image are fine.
  const int left = std::max(0, static_cast<int>(std::floor(box.left * kSamplesPerSide)));
  const int top = std::max(0, static_cast<int>(std::floor(box.top * kSamplesPerSide)));
  const int right = std::min(columns, static_cast<int>(std::ceil(box.right * kSamplesPerSide)) + 1);
  const int bottom = std::min(rows, static_cast<int>(std::ceil(box.bottom * kSamplesPerSide)) + 1);
  for (int sy = top; sy < bottom; ++sy) {
    const double y = (sy + 0.5) / kSamplesPerSide;
    for (int sx = left; sx < right; ++sx) {
      if (shape.Contains({(sx + 0.5) / kSamplesPerSide, y}))
        samples_[static_cast<size_t>(sy) * columns + sx] = value;
    }
  }
}

void Paint(Image& image, const CoverageMask& mask, Rgb colour) {
  // Wraps the colour as a shader that returns it for every pixel.
  Paint(image, mask, [colour](int, int) { return colour; });
}

void Paint(Image& image, const CoverageMask& mask, const PixelShader& shader) {
  for (int y = 0; y < mask.Height(); ++y) {
    for (int x = 0; x < mask.Width(); ++x) {
      const int count = mask.Count(x, y);
      // Pixels with no samples on are left exactly as they were. Otherwise the count out of
      // kSamplesPerPixel sets how much of the shader's colour Mix takes.
      if (count > 0) image.Set(x, y, Mix(image.At(x, y), shader(x, y), count, kSamplesPerPixel));
    }
  }
}

void ShadeSupersampled(Image& image, const Box& area, const PointShader& shade) {
  // The area is truncated to whole pixels and clipped to the image. Right and bottom are
  // exclusive.
  const int left = std::max(0, static_cast<int>(area.left));
  const int top = std::max(0, static_cast<int>(area.top));
  const int right = std::min(image.Width(), static_cast<int>(area.right));
  const int bottom = std::min(image.Height(), static_cast<int>(area.bottom));
  for (int y = top; y < bottom; ++y) {
    for (int x = left; x < right; ++x) {
      int r = 0, g = 0, b = 0;
      for (int j = 0; j < kSamplesPerSide; ++j) {
        for (int i = 0; i < kSamplesPerSide; ++i) {
          const Rgb c = shade({x + SampleOffset(i), y + SampleOffset(j)});
          r += c.r;
          g += c.g;
          b += c.b;
        }
      }
      // Adding half rounds to nearest: channel sum 2040 gives (2040 + 8) / 16 = 128 where plain
      // division gives 127.
      const int half = kSamplesPerPixel / 2;
      image.Set(x, y,
                {static_cast<uint8_t>((r + half) / kSamplesPerPixel),
                 static_cast<uint8_t>((g + half) / kSamplesPerPixel),
                 static_cast<uint8_t>((b + half) / kSamplesPerPixel)});
    }
  }
}

}  // namespace corvane
