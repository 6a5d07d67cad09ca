#pragma once
// A vector path in the y-up layer world: subpaths of lines and quadratic and cubic curves, plus
// the closed primitives the drawings use. Every closed primitive (rectangle, rounded rectangle,
// ellipse) winds counter-clockwise, and paths fill by the non-zero rule, so overlapping
// primitives merge into one shape without holes.
#include <memory>
#include <optional>
#include <vector>

#include "platform/layers/Geometry.h"

namespace kibblet::layers {

class Renderer;
namespace detail {
struct PathCache;
}

class Path {
 public:
  enum class ElementType { moveTo, lineTo, quadCurveTo, curveTo, closeSubpath };
  // Points in drawing order: the end point of a line or move; control then end point of a
  // quadratic curve; both control points then the end point of a cubic curve.
  struct Element {
    ElementType type;
    Point points[3];
  };

  Path() = default;

  // Starts a new subpath at p.
  void moveTo(Point p);
  // A straight line from the current point; without one, starts a subpath at p.
  void lineTo(Point p);
  void addQuadCurve(Point to, Point control);
  void addCurve(Point to, Point control1, Point control2);
  // Closes the current subpath with a line back to its start, which becomes the current point.
  void closeSubpath();

  // The rectangle as a closed subpath from its bottom-left corner.
  void addRect(const Rect& r);
  // A rectangle whose corners are quarter ellipses cornerWidth wide and cornerHeight tall
  // (each at most half the rectangle's side); a closed subpath.
  void addRoundedRect(const Rect& r, double cornerWidth, double cornerHeight);
  // The ellipse inscribed in r, a closed subpath of four cubic curves that starts at the rightmost
  // point (maxX, midY) and runs counter-clockwise.
  void addEllipse(const Rect& r);
  // An arc of the circle about center, from startAngle to endAngle (radians, counter-clockwise
  // from the positive x axis), running clockwise or counter-clockwise. A line joins the current
  // point, if any, to the arc's start.
  void addArc(Point center, double radius, double startAngle, double endAngle, bool clockwise);
  // Appends every subpath of p, mapped by t.
  void addPath(const Path& p, const AffineTransform& t = AffineTransform::identity());

  Path transformed(const AffineTransform& t) const;

  bool isEmpty() const { return elements_.empty(); }
  std::optional<Point> currentPoint() const;
  // The box around every point of the path, control points included.
  Rect boundingBox() const;
  const std::vector<Element>& elements() const { return elements_; }

 private:
  friend class Renderer;
  // Rendering data derived from the path, shared by copies and rebuilt after a change.
  const detail::PathCache& cache() const;

  void append(const Element& e);

  std::vector<Element> elements_;
  Point subpathStart_;
  Point current_;
  bool hasCurrent_ = false;
  mutable std::shared_ptr<const detail::PathCache> cache_;
};

}  // namespace kibblet::layers
