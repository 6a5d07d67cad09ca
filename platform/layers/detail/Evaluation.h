#pragma once
// The running form of an animation: its key path parsed, its timing resolved against the media
// clock, and the means to write its value at a given time into a layer's presentation state.
#include <QColor>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/layers/Animation.h"
#include "platform/layers/Geometry.h"

namespace kibblet::layers::detail {

enum class Target { opacity, position, positionY, backgroundColor, transform, sublayerTransform };
enum class Component { whole, rotation, scale, scaleX, scaleY, translationX, translationY };
enum class ValueKind { number, point, transform, color };

struct KeyPath {
  Target target = Target::opacity;
  Component component = Component::whole;
  ValueKind kind = ValueKind::number;
};
// Throws std::invalid_argument for a key path this engine does not animate.
KeyPath parseKeyPath(const std::string& keyPath);

// A transform split into translation, rotation, shear and scale:
// translate(tx, ty) · rotate(rotation) · shear(shear) · scale(sx, sy).
struct TransformParts {
  double tx = 0, ty = 0, rotation = 0, shear = 0, sx = 1, sy = 1;
};
TransformParts decompose(const AffineTransform& m);
AffineTransform compose(const TransformParts& p);
AffineTransform interpolate(const AffineTransform& a, const AffineTransform& b, double f);

// A transform being presented: a whole matrix, or parts once a component has been replaced.
class TransformSlot {
 public:
  void reset(const AffineTransform& m) {
    matrix_ = m;
    split_ = false;
  }
  void setWhole(const AffineTransform& m) { reset(m); }
  void setComponent(Component c, double v);
  AffineTransform result() const { return split_ ? compose(parts_) : matrix_; }

 private:
  AffineTransform matrix_;
  TransformParts parts_;
  bool split_ = false;
};

// The animatable values of one layer at one time.
struct PresentedState {
  Point position;
  double opacity = 1;
  QColor background;  // invalid: none
  TransformSlot transform;
  TransformSlot sublayerTransform;
};

struct Timing {
  double duration = 0.25;
  double begin = 0;
  double offset = 0;
  double repeat = 1;
  bool autoreverses = false;
  FillMode fill = FillMode::removed;
  bool removedOnCompletion = true;
  TimingFunction function;

  double activeDuration() const;
  // The eased fraction (0 to 1) of the pass the animation shows at parent time t, or nothing
  // when it shows nothing then.
  std::optional<double> progress(double t, bool topLevel) const;
};

// Arc-length tables of a motion path.
class PathTrack {
 public:
  explicit PathTrack(const Path& path);
  // The number of segments (one per line, curve or move after the first point).
  size_t segments() const { return segments_.size(); }
  // The point at fraction u (0 to 1) of segment i, along the curve's own parameter.
  Point at(size_t i, double u) const;
  // The point at fraction f (0 to 1) of the whole track's length.
  Point atLength(double f) const;
  Point start() const { return start_; }
  double length() const { return total_; }

 private:
  struct Segment {
    Path::ElementType type;
    Point p0, c1, c2, p1;
  };
  struct Sample {
    double length;  // from the track's start
    size_t segment;
    double u;
  };
  std::vector<Segment> segments_;
  std::vector<Sample> samples_;
  Point start_;
  double total_ = 0;
};

class Compiled {
 public:
  // Resolves `a` added at media time `now`; a group member gets its group's duration when it
  // has none. Throws std::invalid_argument for key paths, values or key times that do not fit.
  static Compiled make(const Animation& a, double now, bool topLevel, double groupDuration = 0);

  // Writes what the animation shows at parent time t into s.
  void apply(double t, PresentedState& s) const;

  double endTime() const { return timing_.begin + timing_.activeDuration(); }
  const Timing& timing() const { return timing_; }
  bool touches(Target t, Component c) const;

 private:
  enum class Kind { basic, keyframe, group };
  void applyFraction(double f, PresentedState& s) const;
  void write(const Value& v, PresentedState& s) const;
  Value valueAt(double f) const;

  Kind kind_ = Kind::basic;
  bool topLevel_ = true;
  Timing timing_;
  KeyPath keyPath_;
  std::vector<Value> values_;
  std::vector<double> keyTimes_;
  std::vector<TimingFunction> segmentTimings_;
  CalculationMode mode_ = CalculationMode::linear;
  std::shared_ptr<const PathTrack> track_;
  std::vector<double> pacedLengths_;  // cumulative, for paced key values
  std::vector<Compiled> children_;
};

}  // namespace kibblet::layers::detail
