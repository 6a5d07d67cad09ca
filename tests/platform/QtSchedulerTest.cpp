#include "platform/linux/QtScheduler.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <string>
#include <vector>

using kibblet::platform::QtScheduler;

namespace {
// Turns the event loop until `done` holds; the tasks here are all due at once, so this is a
// bounded spin over already-queued events, not a sleep.
template <class F>
bool spinUntil(F done) {
  QElapsedTimer t;
  t.start();
  while (!done() && t.elapsed() < 5000) QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
  return done();
}
}  // namespace

TEST(QtScheduler, PostsRunInOrderAndDueSleepsFireOnTheLoop) {
  QtScheduler scheduler;
  std::vector<std::string> log;
  scheduler.post([&] { log.push_back("a"); });
  scheduler.post([&] { log.push_back("b"); });
  scheduler.after(0, [&](bool c) { log.push_back(c ? "cancelled" : "slept"); });
  auto cut = scheduler.after(3600, [&](bool c) { log.push_back(c ? "cut" : "overslept"); });
  scheduler.cancel(cut);
  ASSERT_TRUE(spinUntil([&] { return log.size() == 4; }));
  EXPECT_EQ(log[0], "a");
  EXPECT_EQ(log[1], "b");
  EXPECT_TRUE((log[2] == "cut" && log[3] == "slept") || (log[2] == "slept" && log[3] == "cut"));
}
