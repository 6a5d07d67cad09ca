#pragma once
// A random source that hands out exactly the draws a test scripts, in order, and fails the test on
// any other draw: one it did not expect, of another kind, or over other bounds, and any scripted
// draw left unused when it is checked or destroyed. A refused operation is seen to draw nothing.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <deque>
#include <sstream>
#include <string>

#include "platform/RandomSource.h"

class ScriptedRandom final : public kibblet::platform::RandomSource {
 public:
  ScriptedRandom() = default;
  ScriptedRandom(const ScriptedRandom&) = delete;
  ScriptedRandom& operator=(const ScriptedRandom&) = delete;
  ~ScriptedRandom() override { expectDone(); }

  // A draw from a closed range (53 random bits) that lands at `fraction` of the range: 0 gives
  // its low end, 1 its high end.
  ScriptedRandom& closed(double fraction) {
    Draw d{Kind::integer};
    d.lo = 0;
    d.hi = double(kSteps);
    d.integerValue = std::llround(fraction * double(kSteps));
    script_.push_back(d);
    return *this;
  }

  // A draw from 0 ..< `hi` that gives `value`.
  ScriptedRandom& below(double hi, double value) {
    Draw d{Kind::real};
    d.lo = 0;
    d.hi = hi;
    d.realValue = value;
    script_.push_back(d);
    return *this;
  }

  ScriptedRandom& coin(bool value) {
    Draw d{Kind::coin};
    d.coinValue = value;
    script_.push_back(d);
    return *this;
  }

  int pending() const { return int(script_.size()); }

  // Fails the test for every scripted draw that was not made, and forgets them.
  void expectDone() {
    for (const Draw& d : script_) ADD_FAILURE() << "scripted draw not made: " << describe(d);
    script_.clear();
  }

  double real(double lo, double hi) override {
    const Draw* d = next(Kind::real, lo, hi);
    return d ? d->realValue : lo;
  }

  int64_t integer(int64_t lo, int64_t hi) override {
    const Draw* d = next(Kind::integer, double(lo), double(hi));
    return d ? d->integerValue : lo;
  }

  bool coin() override {
    const Draw* d = next(Kind::coin, 0, 0);
    return d ? d->coinValue : false;
  }

 private:
  static constexpr int64_t kSteps = int64_t{1} << 53;
  enum class Kind { real, integer, coin };

  struct Draw {
    Kind kind;
    double lo = 0;
    double hi = 0;
    double realValue = 0;
    int64_t integerValue = 0;
    bool coinValue = false;
  };

  static std::string describe(const Draw& d) {
    std::ostringstream out;
    out.precision(17);
    switch (d.kind) {
      case Kind::real:
        out << "real in " << d.lo << " ..< " << d.hi;
        break;
      case Kind::integer:
        out << "integer in " << d.lo << " ... " << d.hi;
        break;
      case Kind::coin:
        out << "coin";
        break;
    }
    return out.str();
  }

  static bool near(double a, double b) {
    return std::abs(a - b) <= 1e-9 * std::max(1.0, std::abs(b));
  }

  const Draw* next(Kind kind, double lo, double hi) {
    Draw asked{kind};
    asked.lo = lo;
    asked.hi = hi;
    if (script_.empty()) {
      ADD_FAILURE() << "unexpected draw: " << describe(asked);
      return nullptr;
    }
    last_ = script_.front();
    script_.pop_front();
    if (last_.kind != kind || !near(last_.lo, lo) || !near(last_.hi, hi)) {
      ADD_FAILURE() << "expected draw " << describe(last_) << " but got " << describe(asked);
      return nullptr;
    }
    return &last_;
  }

  std::deque<Draw> script_;
  Draw last_{Kind::coin};
};
