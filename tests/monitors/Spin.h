#pragma once
// Turns the Qt event loop until a condition holds. The events waited for (inotify reports of file
// operations the test has already made) are queued before the spin starts, so this is a bounded
// pass over pending events, not a sleep.
#include <QCoreApplication>
#include <QElapsedTimer>

namespace kibblet::testing {

template <class F>
bool spinUntil(F done) {
  QElapsedTimer t;
  t.start();
  while (!done() && t.elapsed() < 5000) QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
  return done();
}

}  // namespace kibblet::testing
