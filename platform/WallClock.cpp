#include "platform/WallClock.h"

namespace kibblet::platform {

SystemWallClock& SystemWallClock::instance() {
  static SystemWallClock clock;
  return clock;
}

}  // namespace kibblet::platform
