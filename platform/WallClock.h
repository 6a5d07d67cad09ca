#pragma once
// The current date and the local time zone, both replaceable in tests.
#include <QDateTime>
#include <QTimeZone>

namespace kibblet::platform {

class WallClock {
 public:
  virtual ~WallClock() = default;
  virtual QDateTime now() const = 0;
  virtual QTimeZone zone() const = 0;
};

class SystemWallClock final : public WallClock {
 public:
  QDateTime now() const override { return QDateTime::currentDateTimeUtc(); }
  QTimeZone zone() const override { return QTimeZone::systemTimeZone(); }
  static SystemWallClock& instance();
};

// A wall clock fixed at a chosen instant in a chosen zone, moved by hand.
class FixedWallClock final : public WallClock {
 public:
  FixedWallClock(QDateTime now, QTimeZone zone) : now_(std::move(now)), zone_(std::move(zone)) {}
  QDateTime now() const override { return now_; }
  QTimeZone zone() const override { return zone_; }
  void set(QDateTime now) { now_ = std::move(now); }
  void advance(double seconds) { now_ = now_.addMSecs(qint64(seconds * 1000.0)); }
  void setZone(QTimeZone zone) { zone_ = std::move(zone); }

 private:
  QDateTime now_;
  QTimeZone zone_;
};

}  // namespace kibblet::platform
