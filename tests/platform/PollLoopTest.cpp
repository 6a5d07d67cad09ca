// The repeating poll: when it polls, what stopping and restarting do, and sleeps that change.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "platform/PollLoop.h"
#include "platform/fake/VirtualScheduler.h"

using namespace kibblet;

namespace {

struct PollLoopTest : ::testing::Test {
  platform::ManualClock clock{0};
  platform::VirtualScheduler scheduler{clock};
  std::vector<double> polls;
  std::function<void()> extra;  // runs inside each poll, after it is recorded
  PollLoop loop{scheduler, 2, [this] {
                  polls.push_back(clock.now());
                  if (extra) extra();
                }};
};

}  // namespace

TEST_F(PollLoopTest, PollsAfterTheFirstDelayThenEveryInterval) {
  struct Case {
    double firstDelay;
    std::vector<double> polls;  // within the first 7 s
  } const cases[] = {
      {0, {0, 2, 4, 6}},
      {0.5, {0.5, 2.5, 4.5, 6.5}},
      {2, {2, 4, 6}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.firstDelay);
    clock.set(0);
    polls.clear();
    loop.start(c.firstDelay);
    EXPECT_TRUE(loop.isRunning());
    loop.start(0);  // already running: no second loop
    scheduler.advance(7);
    EXPECT_EQ(polls, c.polls);
    EXPECT_EQ(scheduler.pendingSleeps(), 1u);
    loop.stop();
  }
}

TEST_F(PollLoopTest, StopCancelsTheSleepAndAStartBeginsAfresh) {
  loop.start();
  scheduler.advance(3);
  loop.stop();
  EXPECT_FALSE(loop.isRunning());
  EXPECT_EQ(scheduler.pendingSleeps(), 0u);
  scheduler.advance(10);
  EXPECT_EQ(polls, (std::vector<double>{0, 2}));

  loop.start();
  scheduler.advance(2.5);
  EXPECT_EQ(polls, (std::vector<double>{0, 2, 13, 15}));
}

TEST_F(PollLoopTest, APollMayStopTheLoopOrRestartItWithASleepOfItsOwn) {
  extra = [this] {
    if (polls.size() == 2) loop.stop();
  };
  loop.start();
  scheduler.advance(10);
  EXPECT_EQ(polls, (std::vector<double>{0, 2}));
  EXPECT_EQ(scheduler.pendingSleeps(), 0u);

  polls.clear();
  clock.set(0);
  extra = [this] {
    if (polls.size() == 1) {
      loop.stop();
      loop.start(5);
    }
  };
  loop.start();
  scheduler.advance(10);
  EXPECT_EQ(polls, (std::vector<double>{0, 5, 7, 9}));
  EXPECT_EQ(scheduler.pendingSleeps(), 1u);
}

TEST_F(PollLoopTest, SetIntervalChangesTheSleepsThatFollow) {
  // Set by a poll: the sleep right after it.
  const double next[] = {1, 3, 0.5};
  extra = [&] { loop.setInterval(next[(polls.size() - 1) % 3]); };
  loop.start();
  scheduler.advance(10);
  EXPECT_EQ(polls, (std::vector<double>{0, 1, 4, 4.5, 5.5, 8.5, 9, 10}));

  // Set during a sleep: that sleep keeps its length, the next ones take the new one.
  extra = nullptr;
  loop.stop();
  loop.setInterval(2);
  polls.clear();
  clock.set(0);
  loop.start();
  scheduler.advance(1);
  loop.setInterval(4);
  EXPECT_EQ(loop.interval(), 4);
  scheduler.advance(9);
  EXPECT_EQ(polls, (std::vector<double>{0, 2, 6, 10}));
}

TEST(PollLoop, DestroyingTheLoopCancelsItsSleep) {
  platform::ManualClock clock{0};
  platform::VirtualScheduler scheduler{clock};
  int polls = 0;
  auto loop = std::make_unique<PollLoop>(scheduler, 1, [&] { ++polls; });
  loop->start();
  scheduler.advance(1.5);
  EXPECT_EQ(polls, 2);
  loop.reset();
  EXPECT_EQ(scheduler.pendingSleeps(), 0u);
  scheduler.advance(5);
  EXPECT_EQ(polls, 2);
}
