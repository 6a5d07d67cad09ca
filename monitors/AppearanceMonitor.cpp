/*
 * Compares the desktop scheme with the last one recorded and counts each change by direction.
 * Change notices are posted to the scheduler before the scheme is read.
 */
#include "monitors/AppearanceMonitor.h"

namespace kibblet {

AppearanceMonitor::AppearanceMonitor(platform::Scheduler& scheduler,
                                     platform::AppearanceSource& source)
    : scheduler_(scheduler), source_(source), isDark_(source.isDark()) {
  source_.watch([this, alive = std::weak_ptr<int>(alive_)] {
    // The weak pointer turns a task still queued after destruction into a no-op.
    scheduler_.post([this, alive] {
      if (!alive.expired()) refresh();
    });
  });
}

// Replaces the handler, which captures this, with an empty one.
AppearanceMonitor::~AppearanceMonitor() { source_.watch({}); }

void AppearanceMonitor::refresh() {
  const bool dark = source_.isDark();
  if (dark == isDark_.peek()) return;
  isDark_.set(dark);
  if (dark)
    switchedToDarkCount_.set(switchedToDarkCount_.peek() + 1);
  else
    switchedToLightCount_.set(switchedToLightCount_.peek() + 1);
}

}  // namespace kibblet
