#pragma once
// A calendar for tests: the events and the permission are whatever the test sets; an access
// request is answered when the test says.
#include "platform/CalendarSource.h"

namespace kibblet::platform {

class FakeCalendarSource final : public CalendarSource {
 public:
  CalendarAuthorization status = CalendarAuthorization::fullAccess;
  std::vector<CalendarStoreEvent> all;  // filtered by start in events()
  int fetches = 0;
  int requests = 0;

  CalendarAuthorization authorization() override { return status; }
  void requestFullAccess(std::function<void()> done) override {
    ++requests;
    pending_ = std::move(done);
  }
  // Answers the pending request with `answer`.
  void answer(CalendarAuthorization answer) {
    status = answer;
    if (auto done = std::move(pending_)) done();
  }
  std::vector<CalendarStoreEvent> events(const QDateTime& from, const QDateTime& to) override {
    ++fetches;
    std::vector<CalendarStoreEvent> found;
    for (const auto& e : all)
      if (e.start < to && e.start.addSecs(3600) > from) found.push_back(e);  // hour-long events
    return found;
  }
  bool watch(std::function<void()> changed) override {
    changed_ = std::move(changed);
    return true;
  }
  void unwatch() override { changed_ = nullptr; }
  bool isWatched() const { return bool(changed_); }
  // The calendars changed.
  void fire() {
    if (changed_) changed_();
  }

 private:
  std::function<void()> pending_;
  std::function<void()> changed_;
};

}  // namespace kibblet::platform
