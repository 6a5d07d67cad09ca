#pragma once
// A pointer source that asks the one below it at most once per `maxAge` seconds of the clock: the
// readers of one turn of the event loop (the pointer watcher, the dock reveal, the pet views)
// share one round trip to the X server.
#include <optional>

#include "platform/MonotonicClock.h"
#include "platform/PointerSource.h"

namespace kibblet::platform {

class CachedPointerSource final : public PointerSource {
 public:
  static constexpr double kDefaultMaxAge = 0.004;

  CachedPointerSource(PointerSource& source, const MonotonicClock& clock,
                      double maxAge = kDefaultMaxAge)
      : source_(source), clock_(clock), maxAge_(maxAge) {}

  std::optional<layers::Point> location() override {
    auto s = state();
    if (!s) return std::nullopt;
    return s->location;
  }

  std::optional<PointerState> state() override {
    const double now = clock_.now();
    if (!read_ || now - readAt_ > maxAge_ || now < readAt_) {
      cached_ = source_.state();
      readAt_ = now;
      read_ = true;
    }
    return cached_;
  }

  // The next read asks the source again.
  void invalidate() { read_ = false; }

 private:
  PointerSource& source_;
  const MonotonicClock& clock_;
  double maxAge_;
  bool read_ = false;
  double readAt_ = 0;
  std::optional<PointerState> cached_;
};

}  // namespace kibblet::platform
