#pragma once
// A wall clock that moves with a ManualClock: the date at which the test's virtual time began
// plus the virtual seconds since, so wall dates and scheduled sleeps stay in step.
#include "platform/MonotonicClock.h"
#include "platform/WallClock.h"

namespace kibblet::testing {

class FollowingWallClock final : public platform::WallClock {
 public:
  FollowingWallClock(const platform::ManualClock& clock, QDateTime start, QTimeZone zone)
      : clock_(clock), origin_(clock.now()), start_(std::move(start)), zone_(std::move(zone)) {}
  QDateTime now() const override {
    return start_.addMSecs(qint64((clock_.now() - origin_) * 1000.0 + 0.5));
  }
  QTimeZone zone() const override { return zone_; }

 private:
  const platform::ManualClock& clock_;
  double origin_;
  QDateTime start_;
  QTimeZone zone_;
};

}  // namespace kibblet::testing
