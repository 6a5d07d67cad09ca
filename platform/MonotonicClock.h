#pragma once
// Seconds on a clock that never goes back and keeps counting while the machine sleeps.

namespace kibblet::platform {

class MonotonicClock {
 public:
  virtual ~MonotonicClock() = default;
  virtual double now() const = 0;
};

// CLOCK_BOOTTIME.
class SystemMonotonicClock final : public MonotonicClock {
 public:
  double now() const override;
  static SystemMonotonicClock& instance();
};

// A clock that moves only when told to, for tests and simulations.
class ManualClock final : public MonotonicClock {
 public:
  explicit ManualClock(double start = 1000.0) : now_(start) {}
  double now() const override { return now_; }
  void set(double t) { now_ = t; }
  void advance(double seconds) { now_ += seconds; }

 private:
  double now_;
};

}  // namespace kibblet::platform
