/*
 * Checks the virtual scheduler that other tests rely on for time. drain() runs posted work and
 * leaves the clock alone, while advance() moves the manual clock and runs the sleeps that fall due
 * on the way. A sleep's callback receives true when it was cancelled and false when it ran its
 * length.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "platform/fake/VirtualScheduler.h"

using namespace kibblet::platform;

struct SchedulerTest : ::testing::Test {
  ManualClock clock{100.0};
  VirtualScheduler scheduler{clock};
  std::vector<std::string> log;
};

TEST_F(SchedulerTest, PostRunsInOrderOnDrainWithoutMovingTime) {
  scheduler.post([&] {
    log.push_back("a");
    // Posted while drain() is running, this task joins the back of the queue: it runs after "b"
    // but within the same drain().
    scheduler.post([&] { log.push_back("c"); });
  });
  scheduler.post([&] { log.push_back("b"); });
  EXPECT_TRUE(log.empty());
  scheduler.drain();
  EXPECT_EQ(log, (std::vector<std::string>{"a", "b", "c"}));
  EXPECT_EQ(clock.now(), 100.0);
}

TEST_F(SchedulerTest, SleepsRunAtTheirDeadlinesInOrder) {
  scheduler.after(2.0, [&](bool c) { log.push_back("two" + std::string(c ? "!" : "")); });
  scheduler.after(1.0, [&](bool) {
    log.push_back("one@" + std::to_string(int(clock.now())));
    // Due at 101.5, counted from the moment this callback runs, so it comes before the sleep due
    // at 102. The clock must therefore stand at each deadline during advance(), not already at its
    // end.
    scheduler.after(0.5, [&](bool) { log.push_back("one+half"); });
  });
  scheduler.after(1.0, [&](bool) { log.push_back("one-b"); });
  scheduler.advance(0.999);
  EXPECT_TRUE(log.empty());
  scheduler.advance(5);
  EXPECT_EQ(log, (std::vector<std::string>{"one@101", "one-b", "one+half", "two"}));
  EXPECT_DOUBLE_EQ(clock.now(), 105.999);
}

TEST_F(SchedulerTest, BothKindsOfCancelledSleep) {
  // A sleep that still acts when cancelled learns so through its argument, on the next turn.
  auto acting = scheduler.after(
      10, [&](bool cancelled) { log.push_back(cancelled ? "cut short" : "slept"); });
  // A sleep that does nothing once cancelled.
  auto silent = scheduler.afterUnlessCancelled(10, [&] { log.push_back("silent ran"); });
  scheduler.cancel(acting);
  scheduler.cancel(silent);
  EXPECT_TRUE(log.empty());
  // The handle changes state at once, although the callback that reports the cancellation waits
  // for the next drain().
  EXPECT_FALSE(acting.isPending());
  EXPECT_TRUE(acting.isCancelled());
  scheduler.drain();
  EXPECT_EQ(log, std::vector<std::string>{"cut short"});
  scheduler.advance(20);
  EXPECT_EQ(log, std::vector<std::string>{"cut short"});
}

TEST_F(SchedulerTest, CancelAfterRunIsHarmlessAndBadDelaysRunSoon) {
  auto h = scheduler.after(1, [&](bool c) { log.push_back(c ? "cancelled" : "ran"); });
  scheduler.advance(1);
  scheduler.cancel(h);
  scheduler.drain();
  EXPECT_EQ(log, std::vector<std::string>{"ran"});
  scheduler.after(-5, [&](bool) { log.push_back("negative"); });
  scheduler.after(std::nan(""), [&](bool) { log.push_back("nan"); });
  // Time does not move, yet both run: a negative or NaN delay counts as due now, in the order
  // asked for.
  scheduler.advance(0);
  EXPECT_EQ(log, (std::vector<std::string>{"ran", "negative", "nan"}));
}
