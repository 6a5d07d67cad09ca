#pragma once
// How the user is using the computer right now: typing, Caps Lock, gone away, late at night, and
// when a long stretch of work calls for a break or a glass of water. Polls the session's input
// state and the wall clock on the main thread; installs no event hook.
#include <QDateTime>
#include <cstdint>
#include <functional>
#include <optional>

#include "platform/PollLoop.h"
#include "platform/ActivitySource.h"
#include "platform/Observable.h"
#include "platform/Scheduler.h"
#include "platform/WallClock.h"

namespace kibblet {

// The current stretch of work without a 5-minute pause, and its last break nudge.
struct WorkStreak {
  static constexpr double kAwayAfter = 300;    // idle seconds that end a stretch
  static constexpr double kFirstNudge = 5400;  // seconds of work before the first nudge
  static constexpr double kNudgeEvery = 1800;  // seconds between later nudges

  std::optional<QDateTime> start;
  std::optional<QDateTime> lastNudge;

  // The break rule at `now` with `idle` seconds since the last input: true when a nudge is due.
  bool update(const QDateTime& now, double idle);
  bool operator==(const WorkStreak&) const = default;
};

// Activity counted since the last water nudge.
struct WaterClock {
  static constexpr double kIdleAfter = 300;    // idle seconds that count nothing
  static constexpr double kMaxGap = 300;       // longer gaps between readings count nothing
  static constexpr double kNudgeAfter = 7200;  // seconds of counted activity per nudge

  double activeTime = 0;
  std::optional<QDateTime> lastReading;

  // The water rule at `now` with `idle` seconds since the last input: true when a nudge is due.
  bool update(const QDateTime& now, double idle);
  bool operator==(const WaterClock&) const = default;
};

class ActivityMonitor {
 public:
  static constexpr double kTypingWindow = 0.3;    // a key-down younger than this is typing
  static constexpr double kAwayAfter = 300;       // idle seconds that make the user away
  static constexpr double kAwayCheckEvery = 1;    // seconds between two away checks
  static constexpr double kClockCheckEvery = 60;  // seconds between two clock checks
  static constexpr double kFastPoll = 0.1;        // poll interval while typing is watched
  static constexpr double kSlowPoll = 1.0;        // otherwise

  // Reads `input` and `clock` in polls run on `scheduler`, whose clock is the continuous one.
  ActivityMonitor(platform::ActivitySource& input, platform::WallClock& clock,
                  platform::Scheduler& scheduler);
  ActivityMonitor(const ActivityMonitor&) = delete;
  ActivityMonitor& operator=(const ActivityMonitor&) = delete;

  // A key went down less than kTypingWindow ago (only while typing is watched).
  bool isTyping() const { return isTyping_.get(); }
  // Caps Lock is on (only while typing is watched).
  bool isCapsLockOn() const { return isCapsLockOn_.get(); }
  // No input of any kind for kAwayAfter seconds or more.
  bool isAway() const { return isAway_.get(); }
  // The local hour is 23, 0, 1, 2, 3 or 4.
  bool isLateNight() const { return isLateNight_.get(); }
  // Break nudges so far; workedFor is the stretch's length, written just before each rise.
  int64_t walkNudgeCount() const { return walkNudgeCount_.get(); }
  double workedFor() const { return workedFor_.get(); }
  // Water nudges so far.
  int64_t waterNudgeCount() const { return waterNudgeCount_.get(); }

  // Writing always stores; only a change starts or stops the polling.
  bool isRunning() const { return isRunning_.get(); }
  void setIsRunning(bool v);

  // When false, typing and Caps Lock are not sampled and polls come kSlowPoll apart. Takes
  // effect at the next poll.
  bool watchesTyping() const { return watchesTyping_.get(); }
  void setWatchesTyping(bool v) { watchesTyping_.set(v); }

  // Called from a poll that saw a new key-down (once per poll, however many keys went down).
  void setOnKeyPress(std::function<void()> fn) { onKeyPress_ = std::move(fn); }

  // One poll; returns the seconds to sleep before the next.
  double tick();

  const WorkStreak& streak() const { return streak_; }
  const WaterClock& water() const { return water_; }

 private:
  void start();
  void stop();

  platform::ActivitySource& input_;
  platform::WallClock& clock_;
  platform::Scheduler& scheduler_;

  platform::Observable<bool> isTyping_{false};
  platform::Observable<bool> isCapsLockOn_{false};
  platform::Observable<bool> isAway_{false};
  platform::Observable<bool> isLateNight_{false};
  platform::Observable<int64_t> walkNudgeCount_{0};
  platform::Observable<double> workedFor_{0};
  platform::Observable<int64_t> waterNudgeCount_{0};
  platform::Observable<bool> isRunning_{false};
  platform::Observable<bool> watchesTyping_{true};

  std::function<void()> onKeyPress_;
  std::optional<double> lastAwayCheck_;
  std::optional<double> lastClockCheck_;
  std::optional<double> lastPoll_;
  std::optional<double> stoppedAt_;  // when the monitor last stopped
  WorkStreak streak_;
  WaterClock water_;
  // Each poll sets the sleep before the next.
  PollLoop loop_;
};

}  // namespace kibblet
