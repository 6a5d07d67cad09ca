#pragma once
// A random source for effect tests that answers every draw with the next scripted fraction of
// its range (0: the low end, 1: the high end), or with `fallback` once the script is used up.
// Closed-range draws (ClosedRange::draw) land exactly on the fraction.
#include <cmath>
#include <cstdint>
#include <deque>
#include <initializer_list>

#include "platform/RandomSource.h"

namespace kibblet::effects::testing {

class FractionRandom final : public platform::RandomSource {
 public:
  explicit FractionRandom(std::initializer_list<double> fractions = {}, double fallback = 0.5)
      : script_(fractions), fallback_(fallback) {}

  void script(std::initializer_list<double> fractions) {
    script_.insert(script_.end(), fractions.begin(), fractions.end());
  }
  int draws() const { return draws_; }
  size_t pending() const { return script_.size(); }

  double real(double lo, double hi) override { return lo + next() * (hi - lo); }
  int64_t integer(int64_t lo, int64_t hi) override {
    return lo + std::llround(next() * double(hi - lo));
  }
  bool coin() override { return next() >= 0.5; }

 private:
  double next() {
    ++draws_;
    if (script_.empty()) return fallback_;
    const double f = script_.front();
    script_.pop_front();
    return f;
  }

  std::deque<double> script_;
  double fallback_;
  int draws_ = 0;
};

}  // namespace kibblet::effects::testing
