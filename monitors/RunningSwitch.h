#pragma once
// The switch every monitor has: store whether it runs, and start or stop it when that changes.
#include "platform/Observable.h"

namespace kibblet {

template <class Start, class Stop>
void switchRunning(platform::Observable<bool>& isRunning, bool running, Start&& start,
                   Stop&& stop) {
  const bool was = isRunning.peek();
  isRunning.set(running);
  if (running == was) return;
  if (running)
    start();
  else
    stop();
}

}  // namespace kibblet
