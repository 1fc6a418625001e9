/*
 * Turns the path texts described in path.h into polylines. PathReader walks the text one command
 * letter or number at a time. ParsePath starts a new polyline at each M and extends the latest one
 * for L, Q, C and Z. Curves are flattened by evaluating the Bezier at even steps through repeated
 * linear interpolation. Transformed then maps every point through an Affine and keeps the line
 * structure.
 */
#include "resources/path.h"

#include <cstdlib>
#include <stdexcept>
#include <string>

namespace corvane {
namespace {

// Each curve appends exactly 16 points, at t = 1/16, 2/16 up to 1; its start is the line's
// existing last point.
constexpr int kCurvePieces = 16;

class PathReader {
 public:
  // text_ stays at the start so that Fail can quote the whole path, while at_ advances.
  explicit PathReader(const char* text) : text_(text), at_(text) {}

  // The next command letter, or 0 at the end of the text.
  char NextCommand() {
    SkipSpace();
    if (*at_ == '\0') return 0;
    const char command = *at_;
    // A number where a command is expected also fails here, so every number must belong to the
    // command before it.
    if (std::string("MLQCZ").find(command) == std::string::npos) Fail();
    ++at_;
    return command;
  }

  Point NextPoint() {
    const double x = NextNumber();
    return {x, NextNumber()};
  }

  [[noreturn]] void Fail() const { throw std::invalid_argument(std::string("bad path: ") + text_); }

 private:
  void SkipSpace() {
    while (*at_ == ' ' || *at_ == ',') ++at_;
  }

  double NextNumber() {
    SkipSpace();
    char* end = nullptr;
    const double value = std::strtod(at_, &end);
    // strtod leaves end at at_ when no number starts there, for example at a letter when a point
    // is given too few numbers.
    if (end == at_) Fail();
    at_ = end;
    return value;
  }

  const char* text_;
  const char* at_;
};

Point Lerp(Point a, Point b, double t) { return {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t}; }

void AddCubic(Polyline& line, Point p1, Point p2, Point p3) {
  const Point p0 = line.back();
  for (int i = 1; i <= kCurvePieces; ++i) {
    const double t = static_cast<double>(i) / kCurvePieces;
    // Three interpolations, then two, then one give the cubic's point at t.
    const Point a = Lerp(p0, p1, t), b = Lerp(p1, p2, t), c = Lerp(p2, p3, t);
    line.push_back(Lerp(Lerp(a, b, t), Lerp(b, c, t), t));
  }
}

void AddQuadratic(Polyline& line, Point control, Point end) {
  const Point start = line.back();
  for (int i = 1; i <= kCurvePieces; ++i) {
    const double t = static_cast<double>(i) / kCurvePieces;
    line.push_back(Lerp(Lerp(start, control, t), Lerp(control, end, t), t));
  }
}

}  // namespace

std::vector<Polyline> ParsePath(const char* text) {
  PathReader reader(text);
  std::vector<Polyline> lines;
  while (const char command = reader.NextCommand()) {
    if (command == 'M') {
      lines.push_back({reader.NextPoint()});
      continue;
    }
    // A command before any M has no line to extend.
    if (lines.empty()) reader.Fail();
    Polyline& line = lines.back();
    if (command == 'L') {
      line.push_back(reader.NextPoint());
    } else if (command == 'Q') {
      const Point control = reader.NextPoint();
      AddQuadratic(line, control, reader.NextPoint());
    } else if (command == 'C') {
      const Point p1 = reader.NextPoint();
      const Point p2 = reader.NextPoint();
      AddCubic(line, p1, p2, reader.NextPoint());
    } else {
      // Z appends a copy of the line's first point, closing it.
      line.push_back(line.front());
    }
  }
  return lines;
}

std::vector<Polyline> Transformed(const std::vector<Polyline>& lines, const Affine& map) {
  std::vector<Polyline> result;
  result.reserve(lines.size());
  for (const Polyline& line : lines) {
    Polyline& mapped = result.emplace_back();
    mapped.reserve(line.size());
    for (const Point& p : line) mapped.push_back(map.Apply(p));
  }
  return result;
}

}  // namespace corvane
