/*
 * Compiles animation descriptions and evaluates them at a given time into a PresentedState.
 * Compiled::make resolves key paths, checks value types and settles timing, throwing
 * std::invalid_argument on a mismatch, so evaluation can read values by kind. Compiled::apply gets
 * a progress fraction from Timing, turns it into a value through key times, a path or paced
 * lengths, and writes that to the target; a group hands its local time to its children instead.
 * Transforms are blended as decomposed parts rather than as raw matrix entries.
 */
#include "platform/layers/detail/Evaluation.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace kibblet::layers::detail {

namespace {

// f is not clamped: a timing function with control points outside 0...1 in y can overshoot, and
// the result then passes beyond a or b.
double lerp(double a, double b, double f) { return a + (b - a) * f; }

const char* kindName(ValueKind k) {
  switch (k) {
    case ValueKind::number:
      return "a number";
    case ValueKind::point:
      return "a point";
    case ValueKind::transform:
      return "a transform";
    case ValueKind::color:
      return "a colour";
  }
  return "";
}

bool fits(const Value& v, ValueKind k) {
  switch (k) {
    case ValueKind::number:
      return v.holds<double>();
    case ValueKind::point:
      return v.holds<Point>();
    case ValueKind::transform:
      return v.holds<AffineTransform>();
    case ValueKind::color:
      return v.holds<QColor>();
  }
  return false;
}

// An invalid colour stands for none and takes the other colour's RGB at alpha 0. Fading from none
// to opaque red is therefore half-transparent red at f = 0.5, with no dark tint. Two invalid
// colours stay invalid.
QColor lerpColor(QColor a, QColor b, double f) {
  if (!a.isValid() && !b.isValid()) return {};
  if (!a.isValid()) {
    a = b;
    a.setAlphaF(0);
  }
  if (!b.isValid()) {
    b = a;
    b.setAlphaF(0);
  }
  return QColor::fromRgbF(static_cast<float>(lerp(a.redF(), b.redF(), f)),
                          static_cast<float>(lerp(a.greenF(), b.greenF(), f)),
                          static_cast<float>(lerp(a.blueF(), b.blueF(), f)),
                          static_cast<float>(lerp(a.alphaF(), b.alphaF(), f)));
}

// Both values must hold the type that belongs to kind; Compiled::make has checked this for the
// values it stores.
Value interpolateValue(const Value& a, const Value& b, double f, ValueKind kind) {
  switch (kind) {
    case ValueKind::number:
      return lerp(a.get<double>(), b.get<double>(), f);
    case ValueKind::point: {
      const Point& p = a.get<Point>();
      const Point& q = b.get<Point>();
      return Point{lerp(p.x, q.x, f), lerp(p.y, q.y, f)};
    }
    case ValueKind::transform:
      return interpolate(a.get<AffineTransform>(), b.get<AffineTransform>(), f);
    case ValueKind::color:
      return lerpColor(a.get<QColor>(), b.get<QColor>(), f);
  }
  return a;
}

// Hermite interpolation on segment i of (times, values) with tangents from the neighbours' slope
// and level tangents at both ends.
double cubicAt(const std::vector<double>& t, const std::vector<double>& v, size_t i, double u) {
  const size_t n = v.size();
  auto tangent = [&](size_t k) {
    // Flat tangents at both ends make the value start and stop gently.
    if (k == 0 || k + 1 >= n) return 0.0;
    const double dt = t[k + 1] - t[k - 1];
    return dt > 0 ? (v[k + 1] - v[k - 1]) / dt : 0.0;
  };
  const double h = t[i + 1] - t[i];
  // Two keys at the same time form a jump, so the later value applies.
  if (h <= 0) return v[i + 1];
  const double u2 = u * u, u3 = u2 * u;
  const double h00 = 2 * u3 - 3 * u2 + 1, h10 = u3 - 2 * u2 + u, h01 = -2 * u3 + 3 * u2,
               h11 = u3 - u2;
  // Tangents are per unit of key time while u runs 0...1 along the segment, hence the factor h.
  // For times 0, 0.5, 1 and values 0, 10, 20 the middle tangent is 20, and u = 0.5 in the first
  // segment gives 5 - 0.125 × 0.5 × 20 = 3.75.
  return h00 * v[i] + h10 * h * tangent(i) + h01 * v[i + 1] + h11 * h * tangent(i + 1);
}

// Which segment of rising key times holds fraction f, and how far along it f lies.
std::pair<size_t, double> segmentOf(const std::vector<double>& kt, double f) {
  const size_t n = kt.size();
  // A table with fewer than two entries has no segment, so callers must deal with a single key
  // before they read entry i + 1.
  if (n < 2 || f <= kt.front()) return {0, 0.0};
  if (f >= kt.back()) return {n - 2, 1.0};
  // upper_bound finds the first key after f, so among equal key times the last one wins: with 0,
  // 0.5, 0.5, 1 and f = 0.5 the result is segment 2 at its start. The two returns above keep i
  // within 0...n - 2.
  const size_t i = static_cast<size_t>(std::upper_bound(kt.begin(), kt.end(), f) - kt.begin()) - 1;
  const double span = kt[i + 1] - kt[i];
  return {i, span > 0 ? (f - kt[i]) / span : 1.0};
}

}  // namespace

KeyPath parseKeyPath(const std::string& keyPath) {
  if (keyPath == "opacity") return {Target::opacity, Component::whole, ValueKind::number};
  if (keyPath == "position") return {Target::position, Component::whole, ValueKind::point};
  if (keyPath == "position.y") return {Target::positionY, Component::whole, ValueKind::number};
  if (keyPath == "backgroundColor")
    return {Target::backgroundColor, Component::whole, ValueKind::color};
  for (auto [prefix, target] :
       {std::pair{std::string("transform"), Target::transform},
        std::pair{std::string("sublayerTransform"), Target::sublayerTransform}}) {
    // The prefix must stand at the start, so "sublayerTransform" does not match "transform" and
    // the order of the two doesn't matter.
    if (keyPath.compare(0, prefix.size(), prefix) != 0) continue;
    const std::string rest = keyPath.substr(prefix.size());
    if (rest.empty()) return {target, Component::whole, ValueKind::transform};
    static const std::pair<const char*, Component> parts[] = {
        {".rotation", Component::rotation},
        {".rotation.z", Component::rotation},
        {".scale", Component::scale},
        {".scale.x", Component::scaleX},
        {".scale.y", Component::scaleY},
        {".translation.x", Component::translationX},
        {".translation.y", Component::translationY}};
    for (const auto& [name, component] : parts) {
      if (rest == name) return {target, component, ValueKind::number};
    }
  }
  // Also reached by a known prefix with an unknown ending, such as "transform.foo".
  throw std::invalid_argument("layers: no animatable property at key path \"" + keyPath + "\"");
}

// Splits the matrix into scale, then shear, then rotation, then translation, the form that
// compose() puts back together.
TransformParts decompose(const AffineTransform& m) {
  TransformParts p;
  p.tx = m.tx;
  p.ty = m.ty;
  double sx = std::hypot(m.a, m.b);
  // A horizontal flip gives sx = -1 with no rotation. A vertical flip also gives sx = -1, with sy
  // = 1 and a half turn.
  if (m.determinant() < 0) sx = -sx;  // a mirror reads as a negative x scale
  double cs = 1, sn = 0;
  // When the x axis has collapsed to zero length no angle can be read from it, so the rotation
  // stays at its default and the division is avoided.
  if (sx != 0) {
    cs = m.a / sx;
    sn = m.b / sx;
    p.rotation = std::atan2(sn, cs);
  }
  p.sx = sx;
  p.sy = m.d * cs - m.c * sn;
  // With sy = 0 compose() would multiply the shear away, so 0 stands in for the undefined
  // quotient.
  p.shear = p.sy != 0 ? (m.c * cs + m.d * sn) / p.sy : 0;
  return p;
}

AffineTransform compose(const TransformParts& p) {
  const double cs = std::cos(p.rotation), sn = std::sin(p.rotation);
  return {cs * p.sx, sn * p.sx, p.sy * (p.shear * cs - sn), p.sy * (p.shear * sn + cs), p.tx, p.ty};
}

AffineTransform interpolate(const AffineTransform& a, const AffineTransform& b, double f) {
  const TransformParts p = decompose(a), q = decompose(b);
  TransformParts r;
  r.tx = lerp(p.tx, q.tx, f);
  r.ty = lerp(p.ty, q.ty, f);
  // Angles come from atan2 and are blended as they are, not by the shorter way: from 170° to -170°
  // the turn runs back through 0, over 340°. A full turn between two matrices shows no rotation;
  // it needs the rotation component, whose number is interpolated directly.
  r.rotation = lerp(p.rotation, q.rotation, f);
  r.shear = lerp(p.shear, q.shear, f);
  r.sx = lerp(p.sx, q.sx, f);
  r.sy = lerp(p.sy, q.sy, f);
  return compose(r);
}

void TransformSlot::setComponent(Component c, double v) {
  // Splits the matrix once and keeps the parts, so that several component animations combine.
  // Decomposing afresh each time would lose the rotation as soon as a scale reached 0.
  if (!split_) {
    parts_ = decompose(matrix_);
    split_ = true;
  }
  switch (c) {
    case Component::whole:
      break;
    case Component::rotation:
      parts_.rotation = v;
      break;
    case Component::scale:
      parts_.sx = parts_.sy = v;
      break;
    case Component::scaleX:
      parts_.sx = v;
      break;
    case Component::scaleY:
      parts_.sy = v;
      break;
    case Component::translationX:
      parts_.tx = v;
      break;
    case Component::translationY:
      parts_.ty = v;
      break;
  }
}

// A duration of 2 with autoreverse and 3 repeats lasts 2 × 2 × 3 = 12 seconds.
double Timing::activeDuration() const { return duration * (autoreverses ? 2 : 1) * repeat; }

// Returns the eased fraction of one pass, or nullopt when the animation has no effect at t. For a
// top-level animation t is on the clock of begin; for a group member it is time within the group's
// pass.
std::optional<double> Timing::progress(double t, bool topLevel) const {
  const double elapsed = t - begin;
  const double cycle = duration * (autoreverses ? 2 : 1);
  const double active = activeDuration();
  const bool backwards = fill == FillMode::backwards || fill == FillMode::both;
  const bool forwards = fill == FillMode::forwards || fill == FillMode::both;
  double e = elapsed;
  bool atEnd = false;
  if (elapsed < 0) {
    if (!backwards) return std::nullopt;
    e = 0;
  } else if (elapsed >= active) {
    // A group member's active time includes its end, so a group held at its end (or turning
    // back there) shows the member's last values.
    const bool memberAtEnd = !topLevel && elapsed <= active + 1e-9 * std::max(1.0, active);
    // Holding the end at top level needs both a forwards fill and removedOnCompletion off. Members
    // ignore removedOnCompletion.
    if (!memberAtEnd && (!forwards || (topLevel && removedOnCompletion))) return std::nullopt;
    e = active;
    atEnd = true;
  }
  const double shifted = e + offset;
  double r = std::fmod(shifted, cycle);
  // fmod keeps the sign of its first argument, so a negative offset needs a shift: -0.5 in a cycle
  // of 2 becomes 1.5.
  if (r < 0) r += cycle;
  // A finished animation that ends on a pass boundary shows the end of that pass, not the start
  // of the next.
  if (atEnd && shifted > 0 && r < 1e-9 * cycle) r = cycle;
  // The second half of an autoreversing cycle runs backwards: with duration 2, r = 3 becomes 1, or
  // half progress. At the very end r = cycle becomes 0, so a held animation rests on its starting
  // value.
  if (autoreverses && r > duration) r = cycle - r;
  return function(std::clamp(r / duration, 0.0, 1.0));
}

// Flattens the path's elements into segments that each know both their ends, then samples the
// running length along them for travel at even speed.
PathTrack::PathTrack(const Path& path) {
  Point cur, subStart;
  bool have = false;
  for (const Path::Element& e : path.elements()) {
    const Point* p = e.points;
    switch (e.type) {
      case Path::ElementType::moveTo:
        if (have) {
          // A later moveTo becomes a jump segment. It counts when key times are matched to
          // segments but adds no length.
          segments_.push_back({Path::ElementType::moveTo, cur, {}, {}, p[0]});
        } else {
          start_ = p[0];
        }
        cur = subStart = p[0];
        have = true;
        break;
      case Path::ElementType::lineTo:
        segments_.push_back({Path::ElementType::lineTo, cur, {}, {}, p[0]});
        cur = p[0];
        break;
      case Path::ElementType::quadCurveTo:
        segments_.push_back({Path::ElementType::quadCurveTo, cur, p[0], {}, p[1]});
        cur = p[1];
        break;
      case Path::ElementType::curveTo:
        segments_.push_back({Path::ElementType::curveTo, cur, p[0], p[1], p[2]});
        cur = p[2];
        break;
      case Path::ElementType::closeSubpath:
        // Closing adds a line back to the subpath's start unless the path is already there, which
        // avoids a zero-length segment that would need its own key time.
        if (!(cur == subStart)) {
          segments_.push_back({Path::ElementType::lineTo, cur, {}, {}, subStart});
        }
        cur = subStart;
        break;
    }
  }
  // This leading sample at length 0 gives each later one a predecessor to interpolate from in
  // atLength().
  samples_.push_back({0, 0, 0});
  double length = 0;
  for (size_t i = 0; i < segments_.size(); ++i) {
    const Path::ElementType type = segments_[i].type;
    // The length of a curve is approximated by 48 chords; a line or a jump needs one step.
    const int steps =
        type == Path::ElementType::quadCurveTo || type == Path::ElementType::curveTo ? 48 : 1;
    Point prev = at(i, 0);
    for (int k = 1; k <= steps; ++k) {
      const double u = static_cast<double>(k) / steps;
      const Point q = at(i, u);
      if (type != Path::ElementType::moveTo) length += std::hypot(q.x - prev.x, q.y - prev.y);
      samples_.push_back({length, i, u});
      prev = q;
    }
  }
  total_ = length;
}

Point PathTrack::at(size_t i, double u) const {
  // Covers a path without segments, for which there is just the starting point.
  if (i >= segments_.size()) return start_;
  const Segment& s = segments_[i];
  const double v = 1 - u;
  switch (s.type) {
    case Path::ElementType::moveTo:
      // A jump shows the old point at u = 0 and the new one at any u above it.
      return u > 0 ? s.p1 : s.p0;
    case Path::ElementType::lineTo:
      return {lerp(s.p0.x, s.p1.x, u), lerp(s.p0.y, s.p1.y, u)};
    case Path::ElementType::quadCurveTo:
      return {v * v * s.p0.x + 2 * u * v * s.c1.x + u * u * s.p1.x,
              v * v * s.p0.y + 2 * u * v * s.c1.y + u * u * s.p1.y};
    case Path::ElementType::curveTo:
      return {
          v * v * v * s.p0.x + 3 * v * v * u * s.c1.x + 3 * v * u * u * s.c2.x + u * u * u * s.p1.x,
          v * v * v * s.p0.y + 3 * v * v * u * s.c1.y + 3 * v * u * u * s.c2.y +
              u * u * u * s.p1.y};
    case Path::ElementType::closeSubpath:
      break;
  }
  return s.p1;
}

Point PathTrack::atLength(double f) const {
  // A path without length can't be divided by distance, so it rests at its last point.
  if (segments_.empty() || total_ <= 0) return segments_.empty() ? start_ : segments_.back().p1;
  const double target = std::clamp(f, 0.0, 1.0) * total_;
  auto it = std::lower_bound(samples_.begin(), samples_.end(), target,
                             [](const Sample& s, double len) { return s.length < len; });
  if (it == samples_.begin()) return at(0, 0);
  if (it == samples_.end()) return segments_.back().p1;
  const Sample& hi = *it;
  const Sample& lo = *(it - 1);
  const double span = hi.length - lo.length;
  const double w = span > 0 ? (target - lo.length) / span : 1.0;
  // If the lower sample closes an earlier segment, this one begins at u = 0. With lines of lengths
  // 30 and 10, f = 0.875 targets 35, between the samples at 30 and 40, and gives u = 0.5 on the
  // second line; the lower sample's own u of 1 would put the point at its end.
  const double u0 = lo.segment == hi.segment ? lo.u : 0.0;
  return at(hi.segment, lerp(u0, hi.u, w));
}

Compiled Compiled::make(const Animation& a, double now, bool topLevel, double groupDuration) {
  Compiled c;
  c.topLevel_ = topLevel;
  Timing& t = c.timing_;
  // A member without a duration lasts as long as its group's pass; otherwise the default is 0.25
  // seconds.
  t.duration =
      a.duration > 0 ? a.duration : (!topLevel && groupDuration > 0 ? groupDuration : 0.25);
  // At top level a begin time of 0 means now. For a member it is a delay from the start of the
  // group's pass.
  t.begin = topLevel ? (a.beginTime != 0 ? a.beginTime : now) : a.beginTime;
  t.offset = a.timeOffset;
  t.repeat = a.repeatCount > 0 ? a.repeatCount : 1;
  t.autoreverses = a.autoreverses;
  t.fill = a.fillMode;
  t.removedOnCompletion = a.removedOnCompletion;
  t.function = a.timingFunction;

  if (const auto* group = dynamic_cast<const AnimationGroup*>(&a)) {
    c.kind_ = Kind::group;
    for (const auto& child : group->animations) {
      // Members are compiled recursively, so an invalid one makes the whole group throw. Null
      // entries are skipped.
      if (child) c.children_.push_back(make(*child, now, false, t.duration));
    }
    return c;
  }

  auto checkValue = [&](const Value& v, const std::string& keyPath) {
    if (!fits(v, c.keyPath_.kind))
      throw std::invalid_argument("layers: \"" + keyPath + "\" animates " +
                                  kindName(c.keyPath_.kind));
  };

  if (const auto* basic = dynamic_cast<const BasicAnimation*>(&a)) {
    c.kind_ = Kind::basic;
    c.keyPath_ = parseKeyPath(basic->keyPath);
    checkValue(basic->fromValue, basic->keyPath);
    checkValue(basic->toValue, basic->keyPath);
    c.values_ = {basic->fromValue, basic->toValue};
    return c;
  }

  const auto* key = dynamic_cast<const KeyframeAnimation*>(&a);
  if (!key) throw std::invalid_argument("layers: unknown kind of animation");
  c.kind_ = Kind::keyframe;
  c.keyPath_ = parseKeyPath(key->keyPath);
  c.mode_ = key->calculationMode;
  size_t keys = 0;
  // A path takes precedence over values, which are then not read.
  if (key->path) {
    if (c.keyPath_.kind != ValueKind::point)
      throw std::invalid_argument("layers: only \"position\" follows a path");
    c.track_ = std::make_shared<PathTrack>(*key->path);
    // Keys are the points between segments plus both ends, so two lines need three key times.
    keys = c.track_->segments() + 1;
  } else {
    if (key->values.empty())
      throw std::invalid_argument("layers: keyframe animation of \"" + key->keyPath +
                                  "\" without values");
    for (const Value& v : key->values) checkValue(v, key->keyPath);
    c.values_ = key->values;
    keys = c.values_.size();
  }
  // Missing key times are spread evenly: five keys get 0, 0.25, 0.5, 0.75 and 1.
  if (key->keyTimes.empty()) {
    for (size_t i = 0; i < keys; ++i)
      c.keyTimes_.push_back(keys > 1 ? static_cast<double>(i) / static_cast<double>(keys - 1) : 0);
  } else {
    if (key->keyTimes.size() != keys)
      throw std::invalid_argument("layers: \"" + key->keyPath + "\" has " +
                                  std::to_string(key->keyTimes.size()) + " key times for " +
                                  std::to_string(keys) + " key values");
    c.keyTimes_ = key->keyTimes;
  }
  // The list may be shorter than the number of segments; valueAt() leaves the remaining ones
  // linear.
  c.segmentTimings_ = key->timingFunctions;
  // Stores the running distance between key values, which valueAt() uses in place of key times.
  // Points (0, 0), (30, 0) and (30, 10) give 0, 30, 40. A path is paced by its own samples
  // instead.
  if (c.mode_ == CalculationMode::paced && !c.track_ && keys > 1) {
    double total = 0;
    c.pacedLengths_.push_back(0);
    for (size_t i = 1; i < keys; ++i) {
      const Value& p = c.values_[i - 1];
      const Value& q = c.values_[i];
      double d = 0;
      if (p.holds<double>()) {
        d = std::abs(q.get<double>() - p.get<double>());
      } else if (p.holds<Point>()) {
        d = std::hypot(q.get<Point>().x - p.get<Point>().x, q.get<Point>().y - p.get<Point>().y);
      } else {
        d = 1;  // no distance between transforms or colours: even steps
      }
      total += d;
      c.pacedLengths_.push_back(total);
    }
  }
  return c;
}

// Both target and component must match exactly: an animation of the whole transform does not count
// as touching its rotation, nor position as touching positionY.
bool Compiled::touches(Target t, Component comp) const {
  if (kind_ == Kind::group) {
    return std::any_of(children_.begin(), children_.end(),
                       [&](const Compiled& c) { return c.touches(t, comp); });
  }
  return keyPath_.target == t && keyPath_.component == comp;
}

void Compiled::apply(double t, PresentedState& s) const {
  const std::optional<double> f = timing_.progress(t, topLevel_);
  // Leaves the state as it was, so values already written to it stay visible.
  if (!f) return;
  if (kind_ == Kind::group) {
    // The group's eased progress becomes its members' clock, so its easing and reversal carry over
    // to them. In a 4-second autoreversing group, 6 seconds in, the members see time 2 and run
    // backwards.
    const double local = *f * timing_.duration;
    for (const Compiled& child : children_) child.apply(local, s);
    return;
  }
  write(valueAt(*f), s);
}

Value Compiled::valueAt(double f) const {
  if (kind_ == Kind::basic) return interpolateValue(values_[0], values_[1], f, keyPath_.kind);
  if (track_) {
    if (mode_ == CalculationMode::paced) return track_->atLength(f);
    // A single-point path has no segment to look up.
    if (track_->segments() == 0) return track_->start();
    auto [i, u] = segmentOf(keyTimes_, f);
    if (i < segmentTimings_.size()) u = segmentTimings_[i](u);
    return track_->at(i, u);
  }
  const size_t n = values_.size();
  // Must come before the lookups below: they read entry i + 1, and pacedLengths_ is empty for a
  // single key.
  if (n == 1) return values_[0];
  size_t i = 0;
  double u = 0;
  if (mode_ == CalculationMode::paced) {
    const double total = pacedLengths_.back();
    // All key values are equal here, so there is no distance to divide.
    if (total <= 0) return values_[0];
    // With lengths 0, 30, 40 and f = 0.875 the target is 35, halfway along segment 1.
    std::tie(i, u) = segmentOf(pacedLengths_, f * total);
    return interpolateValue(values_[i], values_[i + 1], u, keyPath_.kind);
  }
  std::tie(i, u) = segmentOf(keyTimes_, f);
  if (i < segmentTimings_.size()) u = segmentTimings_[i](u);
  // Transforms and colours have no cubic form here and fall through to linear blending within the
  // segment.
  if (mode_ == CalculationMode::cubic &&
      (keyPath_.kind == ValueKind::number || keyPath_.kind == ValueKind::point)) {
    // Smooth through the key values, each coordinate on its own.
    auto coordinate = [&](auto read) {
      std::vector<double> v(n);
      for (size_t k = 0; k < n; ++k) v[k] = read(values_[k]);
      return cubicAt(keyTimes_, v, i, u);
    };
    if (keyPath_.kind == ValueKind::number)
      return coordinate([](const Value& v) { return v.get<double>(); });
    return Point{coordinate([](const Value& v) { return v.get<Point>().x; }),
                 coordinate([](const Value& v) { return v.get<Point>().y; })};
  }
  return interpolateValue(values_[i], values_[i + 1], u, keyPath_.kind);
}

void Compiled::write(const Value& v, PresentedState& s) const {
  switch (keyPath_.target) {
    case Target::opacity:
      s.opacity = v.get<double>();
      break;
    case Target::position:
      s.position = v.get<Point>();
      break;
    case Target::positionY:
      // Leaves x alone, so it can combine with whatever set the horizontal position.
      s.position.y = v.get<double>();
      break;
    case Target::backgroundColor:
      s.background = v.get<QColor>();
      break;
    case Target::transform:
    case Target::sublayerTransform: {
      TransformSlot& slot =
          keyPath_.target == Target::transform ? s.transform : s.sublayerTransform;
      // A component changes one part of the slot's transform, whereas a whole value supplies the
      // full matrix; the order in which animations are applied therefore matters.
      if (keyPath_.component == Component::whole) {
        slot.setWhole(v.get<AffineTransform>());
      } else {
        slot.setComponent(keyPath_.component, v.get<double>());
      }
      break;
    }
  }
}

}  // namespace kibblet::layers::detail
