#include "platform/MonotonicClock.h"

#include <time.h>

namespace kibblet::platform {

double SystemMonotonicClock::now() const {
  timespec ts{};
  clock_gettime(CLOCK_BOOTTIME, &ts);
  return double(ts.tv_sec) + double(ts.tv_nsec) * 1e-9;
}

SystemMonotonicClock& SystemMonotonicClock::instance() {
  static SystemMonotonicClock clock;
  return clock;
}

}  // namespace kibblet::platform
