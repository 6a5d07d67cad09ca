/*
 * Exercises track, which runs a reading function, notes the observables whose get() it calls, and
 * runs a second function at the first later change to one of them. That subscription is then
 * spent, so a test that expects another notification has to arm again first.
 */
#include "platform/Observable.h"

#include <gtest/gtest.h>

using kibblet::platform::Observable;
using kibblet::platform::track;

TEST(Observable, SetNotifiesOnlyOnChangeAndAlwaysSetterAlways) {
  Observable<int> v(1);
  int fired = 0;
  auto arm = [&] { track([&] { (void)v.get(); }, [&] { ++fired; }); };
  arm();
  v.set(1);
  EXPECT_EQ(fired, 0);
  v.set(2);
  EXPECT_EQ(fired, 1);
  arm();
  // The value is already 2, so set(2) would stay silent here; setAlways notifies even without a
  // change.
  v.setAlways(2);
  EXPECT_EQ(fired, 2);
}

TEST(Observable, OnChangeRunsOnceAtFirstChangeOfAnyRead) {
  Observable<int> a, b;
  Observable<int> unread;
  int fired = 0;
  track(
      [&] {
        (void)a.get();
        (void)b.get();
        (void)a.get();
      },
      [&] { ++fired; });
  unread.set(5);
  EXPECT_EQ(fired, 0);
  b.set(1);
  a.set(1);  // coalesced: already fired
  b.set(2);
  EXPECT_EQ(fired, 1);
}

TEST(Observable, PeekIsNotRecordedAndReadSetsCanChangeBetweenArmings) {
  Observable<bool> flag(false);
  Observable<int> x, y;
  int fired = 0;
  std::function<void()> arm = [&] {
    track(
        [&] {
          // While flag is false only flag and x are recorded, so y.set(1) goes unnoticed. Flipping
          // flag re-arms with flag and y, and x drops out.
          flag.get() ? (void)y.get() : (void)x.get();
          (void)flag.peek();
        },
        [&] {
          ++fired;
          arm();  // re-arm from inside the change, as the observation loops do
        });
  };
  arm();
  y.set(1);
  EXPECT_EQ(fired, 0);
  flag.set(true);
  EXPECT_EQ(fired, 1);
  x.set(1);
  EXPECT_EQ(fired, 1);
  y.set(2);
  EXPECT_EQ(fired, 2);
}

TEST(Observable, CancelledSubscriptionNeverFires) {
  Observable<int> v;
  int fired = 0;
  auto sub = track([&] { (void)v.get(); }, [&] { ++fired; });
  EXPECT_TRUE(sub.isArmed());
  sub.cancel();
  v.set(3);
  EXPECT_EQ(fired, 0);
  EXPECT_FALSE(sub.isArmed());
}

TEST(Observable, NothingReadMeansNothingArmed) {
  int fired = 0;
  auto sub = track([] {}, [&] { ++fired; });
  EXPECT_FALSE(sub.isArmed());
  EXPECT_EQ(fired, 0);
}
