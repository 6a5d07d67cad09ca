#pragma once
// Explicit animations of layer properties: basic (from one value to another), keyframe (through
// a list of values or along a path) and groups. An animation is a description; adding it to a
// layer copies it, so changing the object afterwards changes nothing that runs.
//
// Key paths name what an animation drives: "opacity", "position", "position.y",
// "backgroundColor", "transform" (the whole matrix), and the components "transform.rotation"
// (= "transform.rotation.z"), "transform.scale", "transform.scale.x", "transform.scale.y",
// "transform.translation.x", "transform.translation.y"; the same components of
// "sublayerTransform". A component replaces that part of the layer's transform (translation,
// rotation, scale) and keeps the others, so several component animations on one layer compose.
#include <QColor>
#include <limits>
#include <memory>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "platform/layers/Geometry.h"
#include "platform/layers/Path.h"
#include "platform/layers/TimingFunction.h"

namespace kibblet::layers {

// A repeat count that never ends.
inline constexpr double repeatForever = std::numeric_limits<double>::infinity();

// What an animation shows outside its active time. Backwards: the first value before it begins;
// forwards: the last value after it ends (only while it stays on the layer, see
// Animation::removedOnCompletion).
enum class FillMode { removed, forwards, backwards, both };

enum class CalculationMode {
  linear,  // straight from key value to key value, at the key times
  paced,   // even speed along the whole track; key times and segment timing are ignored
  cubic,   // a smooth curve through the key values (Catmull-Rom, level at both ends)
};

// One animated value: a number, a point, a transform or a colour, as the key path needs.
class Value {
 public:
  Value(double v) : v_(v) {}                  // NOLINT: values read like the numbers they are
  Value(Point v) : v_(v) {}                   // NOLINT
  Value(const AffineTransform& v) : v_(v) {}  // NOLINT
  Value(const QColor& v) : v_(v) {}           // NOLINT

  template <class T>
  bool holds() const {
    return std::holds_alternative<T>(v_);
  }
  template <class T>
  const T& get() const {
    return std::get<T>(v_);
  }

 private:
  std::variant<double, Point, AffineTransform, QColor> v_;
};

class Animation {
 public:
  virtual ~Animation() = default;

  // Seconds of one pass. 0 means 0.25 s, except that a member of a group takes the group's.
  double duration = 0;
  // When it starts, on the media clock (see mediaTime()); 0 means when it is added. For a member
  // of a group: seconds into the group's time.
  double beginTime = 0;
  // Shifts where in its passes the animation is at its begin time, wrapping around.
  double timeOffset = 0;
  // Passes to play (fractions allowed); 0 means 1; `repeatForever` never ends.
  double repeatCount = 0;
  // Each pass plays forwards, then backwards, taking twice the duration.
  bool autoreverses = false;
  FillMode fillMode = FillMode::removed;
  // Whether the animation leaves the layer when it ends (a group's members ignore it).
  bool removedOnCompletion = true;
  TimingFunction timingFunction;

  virtual std::shared_ptr<const Animation> clone() const = 0;

 protected:
  Animation() = default;
  Animation(const Animation&) = default;
  Animation& operator=(const Animation&) = default;
};

class BasicAnimation final : public Animation {
 public:
  BasicAnimation(std::string keyPath, Value from, Value to)
      : keyPath(std::move(keyPath)), fromValue(from), toValue(to) {}

  std::string keyPath;
  Value fromValue;
  Value toValue;

  std::shared_ptr<const Animation> clone() const override {
    return std::make_shared<BasicAnimation>(*this);
  }
};

class KeyframeAnimation final : public Animation {
 public:
  explicit KeyframeAnimation(std::string keyPath) : keyPath(std::move(keyPath)) {}

  std::string keyPath;
  // The key values; ignored when a path is given.
  std::vector<Value> values;
  // For "position" only: a track to follow, in the superlayer's coordinates. Each move, line or
  // curve end is a key point; a curve is followed along its shape.
  std::optional<Path> path;
  // Fractions of the duration (0 to 1, one per key value or key point, rising); empty means
  // evenly spaced.
  std::vector<double> keyTimes;
  CalculationMode calculationMode = CalculationMode::linear;
  // Per segment between key values (one fewer than the values); empty means linear.
  std::vector<TimingFunction> timingFunctions;

  std::shared_ptr<const Animation> clone() const override {
    return std::make_shared<KeyframeAnimation>(*this);
  }
};

// Members run in the group's time: each starts at its own begin time (seconds into the group),
// keeps its own duration, offset and repeats, and is cut off at the end of the group's pass.
class AnimationGroup final : public Animation {
 public:
  std::vector<std::shared_ptr<const Animation>> animations;

  void add(const Animation& a) { animations.push_back(a.clone()); }

  std::shared_ptr<const Animation> clone() const override {
    return std::make_shared<AnimationGroup>(*this);
  }
};

}  // namespace kibblet::layers
