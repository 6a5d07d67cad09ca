/*
 * Drives the widget's refresh cycle: each request shows an entry and schedules the next request,
 * so the cycle keeps itself going after start. Scheduled tasks hold a weak pointer to alive_ and
 * do nothing once the host is gone.
 */
#include "widget/PetWidgetHost.h"

#include <algorithm>

namespace kibblet {

PetWidgetHost::PetWidgetHost(const PetProvider& provider, platform::Scheduler& scheduler,
                             const platform::WallClock& clock, Show show)
    : provider_(provider), scheduler_(scheduler), clock_(clock), show_(std::move(show)) {}

PetWidgetHost::~PetWidgetHost() {
  *alive_ = false;
  scheduler_.cancel(refresh_);
}

void PetWidgetHost::start() { requestTimeline(); }

void PetWidgetHost::reload() {
  if (reloadPosted_) return;
  reloadPosted_ = true;
  scheduler_.post([this, alive = std::weak_ptr<bool>(alive_)] {
    if (alive.expired()) return;
    // Cleared before the request, so that a change arriving from then on can post another.
    reloadPosted_ = false;
    requestTimeline();
  });
}

void PetWidgetHost::requestTimeline() {
  const PetTimeline timeline = provider_.timeline();
  if (!timeline.entries.empty() && show_) {
    // The latest entry that has begun, or the first when none has.
    const QDateTime now = clock_.now();
    const PetEntry* shown = &timeline.entries.front();
    for (const PetEntry& e : timeline.entries)
      if (e.date <= now) shown = &e;
    show_(*shown);
  }
  // A reload can come while the timed refresh is still waiting; without this cancel, two cycles
  // would run side by side.
  scheduler_.cancel(refresh_);
  // A reload date already past gives a wait of 0, not a negative one.
  const double wait = std::max(0.0, double(clock_.now().msecsTo(timeline.reloadAfter)) / 1000.0);
  refresh_ = scheduler_.afterUnlessCancelled(wait, [this, alive = std::weak_ptr<bool>(alive_)] {
    if (!alive.expired()) requestTimeline();
  });
}

}  // namespace kibblet
