/*
 * Builds paths as a list of elements and derives boxes and cached data from it. The shape builders
 * go through moveTo, lineTo, the curve calls and closeSubpath, which keep the current point and
 * subpath start in step with the list. They all end in append(), which drops the cache, so
 * elements must not be added any other way.
 */
#include "platform/layers/Path.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "platform/layers/detail/PathCache.h"

namespace kibblet::layers {

namespace {
// Control-point distance of a cubic quarter circle of radius 1.
constexpr double kQuarter = 0.5522847498307936;
}  // namespace

void Path::append(const Element& e) {
  elements_.push_back(e);
  cache_.reset();
}

void Path::moveTo(Point p) {
  append({ElementType::moveTo, {p, {}, {}}});
  subpathStart_ = current_ = p;
  hasCurrent_ = true;
}

void Path::lineTo(Point p) {
  if (!hasCurrent_) return moveTo(p);
  append({ElementType::lineTo, {p, {}, {}}});
  current_ = p;
}

// Without a current point the curve starts at its own control point, so it always has a start.
void Path::addQuadCurve(Point to, Point control) {
  if (!hasCurrent_) moveTo(control);
  append({ElementType::quadCurveTo, {control, to, {}}});
  current_ = to;
}

void Path::addCurve(Point to, Point control1, Point control2) {
  if (!hasCurrent_) moveTo(control1);
  append({ElementType::curveTo, {control1, control2, to}});
  current_ = to;
}

void Path::closeSubpath() {
  if (!hasCurrent_) return;
  // A repeated close adds nothing. After a close the current point is the subpath's start, so a
  // following lineTo continues from there.
  if (!elements_.empty() && elements_.back().type == ElementType::closeSubpath) return;
  append({ElementType::closeSubpath, {subpathStart_, {}, {}}});
  current_ = subpathStart_;
}

void Path::addRect(const Rect& r) {
  moveTo({r.minX(), r.minY()});
  lineTo({r.maxX(), r.minY()});
  lineTo({r.maxX(), r.maxY()});
  lineTo({r.minX(), r.maxY()});
  closeSubpath();
}

void Path::addRoundedRect(const Rect& r, double cornerWidth, double cornerHeight) {
  // Each radius is limited to half its side: corners of 30 by 30 on a 100 by 20 rectangle become
  // 30 by 10, and the vertical edges shrink to nothing.
  const double cw = std::clamp(cornerWidth, 0.0, r.width() / 2);
  const double ch = std::clamp(cornerHeight, 0.0, r.height() / 2);
  if (cw <= 0 || ch <= 0) return addRect(r);
  const double kx = cw * kQuarter, ky = ch * kQuarter;
  const double x0 = r.minX(), x1 = r.maxX(), y0 = r.minY(), y1 = r.maxY();
  moveTo({x0 + cw, y0});
  lineTo({x1 - cw, y0});
  addCurve({x1, y0 + ch}, {x1 - cw + kx, y0}, {x1, y0 + ch - ky});
  lineTo({x1, y1 - ch});
  addCurve({x1 - cw, y1}, {x1, y1 - ch + ky}, {x1 - cw + kx, y1});
  lineTo({x0 + cw, y1});
  addCurve({x0, y1 - ch}, {x0 + cw - kx, y1}, {x0, y1 - ch + ky});
  lineTo({x0, y0 + ch});
  addCurve({x0 + cw, y0}, {x0, y0 + ch - ky}, {x0 + cw - kx, y0});
  closeSubpath();
}

void Path::addEllipse(const Rect& r) {
  const double cx = r.midX(), cy = r.midY(), rx = r.width() / 2, ry = r.height() / 2;
  const double kx = rx * kQuarter, ky = ry * kQuarter;
  moveTo({cx + rx, cy});
  addCurve({cx, cy + ry}, {cx + rx, cy + ky}, {cx + kx, cy + ry});
  addCurve({cx - rx, cy}, {cx - kx, cy + ry}, {cx - rx, cy + ky});
  addCurve({cx, cy - ry}, {cx - rx, cy - ky}, {cx - kx, cy - ry});
  addCurve({cx + rx, cy}, {cx + kx, cy - ry}, {cx + rx, cy - ky});
  closeSubpath();
}

// The sweep is brought into one turn in the asked direction. From 0 to -π/2 counter-clockwise it
// becomes 3π/2, drawn in three pieces; clockwise it stays -π/2, one piece. A difference of a full
// turn or more in that direction draws exactly one full circle.
void Path::addArc(Point center, double radius, double startAngle, double endAngle, bool clockwise) {
  constexpr double kTau = 2 * std::numbers::pi;
  double sweep = endAngle - startAngle;
  if (!clockwise) {
    if (sweep >= kTau) {
      sweep = kTau;
    } else {
      sweep = std::fmod(sweep, kTau);
      if (sweep < 0) sweep += kTau;
    }
  } else {
    if (sweep <= -kTau) {
      sweep = -kTau;
    } else {
      sweep = std::fmod(sweep, kTau);
      if (sweep > 0) sweep -= kTau;
    }
  }
  auto at = [&](double angle) {
    return Point{center.x + radius * std::cos(angle), center.y + radius * std::sin(angle)};
  };
  const Point start = at(startAngle);
  if (hasCurrent_) {
    lineTo(start);
  } else {
    moveTo(start);
  }
  // Pieces span at most about a quarter turn, where a cubic follows the circle closely. The small
  // subtraction stops rounding error from adding a piece to an exact multiple, and the minimum of
  // one keeps the division below valid for a zero sweep.
  const int pieces = std::max(1, static_cast<int>(std::ceil(std::abs(sweep) / (kTau / 4) - 1e-9)));
  const double step = sweep / pieces;
  // For clockwise arcs step is negative, and so is k, which turns the control points to the other
  // side without a separate case.
  const double k = 4.0 / 3.0 * std::tan(step / 4) * radius;
  double a0 = startAngle;
  for (int i = 0; i < pieces; ++i) {
    const double a1 = a0 + step;
    const Point p0 = at(a0), p1 = at(a1);
    const Point c1{p0.x - k * std::sin(a0), p0.y + k * std::cos(a0)};
    const Point c2{p1.x + k * std::sin(a1), p1.y - k * std::cos(a1)};
    addCurve(p1, c1, c2);
    a0 = a1;
  }
}

void Path::addPath(const Path& p, const AffineTransform& t) {
  for (const Element& e : p.elements_) {
    switch (e.type) {
      case ElementType::moveTo:
        moveTo(t.apply(e.points[0]));
        break;
      case ElementType::lineTo:
        lineTo(t.apply(e.points[0]));
        break;
      case ElementType::quadCurveTo:
        // Elements store control points first and the end point last, while the curve calls take
        // the end point first.
        addQuadCurve(t.apply(e.points[1]), t.apply(e.points[0]));
        break;
      case ElementType::curveTo:
        addCurve(t.apply(e.points[2]), t.apply(e.points[0]), t.apply(e.points[1]));
        break;
      case ElementType::closeSubpath:
        closeSubpath();
        break;
    }
  }
}

Path Path::transformed(const AffineTransform& t) const {
  Path out;
  out.addPath(*this, t);
  return out;
}

std::optional<Point> Path::currentPoint() const {
  if (!hasCurrent_) return std::nullopt;
  return current_;
}

// Control points count, so the box can exceed the drawn curve: a quadratic from (0, 0) to (2, 0)
// with control (1, 2) gives height 2 though the curve only reaches 1. An empty path gives a zero
// rectangle at the origin.
Rect Path::boundingBox() const {
  bool any = false;
  double x0 = 0, y0 = 0, x1 = 0, y1 = 0;
  for (const Element& e : elements_) {
    const int n = e.type == ElementType::curveTo ? 3 : e.type == ElementType::quadCurveTo ? 2 : 1;
    for (int i = 0; i < n; ++i) {
      const Point& p = e.points[i];
      if (!any) {
        x0 = x1 = p.x;
        y0 = y1 = p.y;
        any = true;
      }
      x0 = std::min(x0, p.x);
      x1 = std::max(x1, p.x);
      y0 = std::min(y0, p.y);
      y1 = std::max(y1, p.y);
    }
  }
  return {x0, y0, x1 - x0, y1 - y0};
}

// Built on first use and kept until the next append(). Don't hold the returned reference across a
// change to the path, which may destroy the object.
const detail::PathCache& Path::cache() const {
  if (!cache_) cache_ = std::make_shared<const detail::PathCache>(*this);
  return *cache_;
}

}  // namespace kibblet::layers
