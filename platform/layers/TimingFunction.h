#pragma once
// The pacing of an animation: a cubic Bézier from (0, 0) to (1, 1) that maps the fraction of
// time elapsed to the fraction of the change shown.

namespace kibblet::layers {

class TimingFunction {
 public:
  // Linear.
  TimingFunction() = default;
  // The curve with control points (x1, y1) and (x2, y2); x1 and x2 are clamped to 0...1.
  TimingFunction(double x1, double y1, double x2, double y2);

  static TimingFunction linear() { return {}; }
  static TimingFunction easeIn() { return {0.42, 0, 1, 1}; }
  static TimingFunction easeOut() { return {0, 0, 0.58, 1}; }
  static TimingFunction easeInEaseOut() { return {0.42, 0, 0.58, 1}; }
  // The curve of changes animated by a transaction.
  static TimingFunction defaultCurve() { return {0.25, 0.1, 0.25, 1}; }

  // The progress at time fraction t (clamped to 0...1).
  double operator()(double t) const;

  bool isLinear() const { return linear_; }
  friend bool operator==(const TimingFunction&, const TimingFunction&) = default;

 private:
  double x1_ = 0, y1_ = 0, x2_ = 1, y2_ = 1;
  bool linear_ = true;
};

}  // namespace kibblet::layers
