#pragma once
// What a pet view takes from the world: the main-thread scheduler its frame loop and timeouts
// run on, the monotonic clock its instants are read from, the random source of its effects, the
// desktop's pointer (its place and buttons) and the icons of its task buttons. Tests hand in a
// virtual scheduler, a manual clock and fakes.
#include "platform/MonotonicClock.h"
#include "platform/PointerSource.h"
#include "platform/RandomSource.h"
#include "platform/Scheduler.h"
#include "platform/Symbols.h"

namespace kibblet {

struct PetViewServices {
  platform::Scheduler& scheduler;
  const platform::MonotonicClock& clock;
  platform::RandomSource& random;
  platform::PointerSource& pointer;
  const platform::Symbols& symbols;

  // The running system's: the Qt event loop's scheduler, the boot-time clock, an unseeded
  // generator, the X pointer and the installed icon font.
  static PetViewServices system();
};

}  // namespace kibblet
