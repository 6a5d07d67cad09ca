/*
 * Exercises ObservationLoop, which tracks the observables its first function reads and, when one
 * changes, posts its second function to the scheduler instead of calling it from the setter. After
 * the action it arms itself again with a new read. The tests control when posted work runs by
 * calling drain() on a virtual scheduler.
 */
#include "platform/ObservationLoop.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "platform/MonotonicClock.h"
#include "platform/Observable.h"
#include "platform/fake/VirtualScheduler.h"

namespace kibblet::platform {
namespace {

// The scheduler is built from the clock, so clock has to be declared before it.
struct LoopFixture : ::testing::Test {
  ManualClock clock;
  VirtualScheduler scheduler{clock};
  Observable<int> value{0};
  Observable<bool> locked{false};
  Observable<bool> asleep{false};
  std::vector<int> seen;
};

TEST_F(LoopFixture, ABurstOfChangesGivesOneActionThatSeesTheLastValue) {
  ObservationLoop loop(scheduler, [&] { (void)value.get(); }, [&] { seen.push_back(value.peek()); });
  loop.arm();
  for (int i = 1; i <= 10; ++i) value.set(i);
  EXPECT_TRUE(seen.empty());  // the action never runs inside the setter
  scheduler.drain();
  EXPECT_EQ(seen, std::vector<int>{10});
  value.set(11);  // re-armed after the action
  scheduler.drain();
  EXPECT_EQ(seen, (std::vector<int>{10, 11}));
}

TEST_F(LoopFixture, TheActionsOwnChangeDoesNotTriggerItAgain) {
  int actions = 0;
  ObservationLoop loop(scheduler, [&] { (void)value.get(); }, [&] {
    ++actions;
    // This set happens while the loop is not armed, as arming follows the action. The value goes
    // from 1 to 101 and the count stays at one; arming before the action would make it feed
    // itself.
    value.set(value.peek() + 100);
  });
  loop.arm();
  value.set(1);
  scheduler.drain();
  EXPECT_EQ(actions, 1);
  EXPECT_EQ(value.peek(), 101);
}

TEST_F(LoopFixture, TheReadSetIsTakenAfreshAtEachArming) {
  // Display sleep counts only while the screen is unlocked.
  int actions = 0;
  ObservationLoop loop(
      scheduler,
      [&] {
        if (!locked.get()) (void)asleep.get();
      },
      [&] { ++actions; });
  loop.arm();
  locked.set(true);
  scheduler.drain();
  EXPECT_EQ(actions, 1);
  asleep.set(true);  // not read while locked
  scheduler.drain();
  EXPECT_EQ(actions, 1);
  // Unlocking is itself a recorded change, giving the second action. The arming after it reads
  // asleep too, so the next change to asleep gives the third.
  locked.set(false);
  scheduler.drain();
  EXPECT_EQ(actions, 2);
  asleep.set(false);
  scheduler.drain();
  EXPECT_EQ(actions, 3);
}

TEST_F(LoopFixture, NothingRunsOnceTheLoopIsGoneOrCancelled) {
  int actions = 0;
  auto loop = std::make_unique<ObservationLoop>(scheduler, [&] { (void)value.get(); },
                                                [&] { ++actions; });
  loop->arm();
  value.set(1);  // a task is posted
  // The loop goes away while its task is still queued, so drain() must not reach the destroyed
  // action.
  loop.reset();
  scheduler.drain();
  value.set(2);
  scheduler.drain();
  EXPECT_EQ(actions, 0);

  ObservationLoop cancelled(scheduler, [&] { (void)value.get(); }, [&] { ++actions; });
  cancelled.arm();
  value.set(3);
  cancelled.cancel();
  scheduler.drain();
  value.set(4);
  scheduler.drain();
  EXPECT_EQ(actions, 0);
  EXPECT_FALSE(cancelled.isArmed());
}

}  // namespace
}  // namespace kibblet::platform
