/*
 * Fixes the tables that describe the pet's states: names and order, sounds, groups, posed moods
 * and default durations, and also the head's position. Loops over allPetStates() back up the
 * hand-written rows, so a state listed there without an expected name or group makes a test fail.
 * The duration tests pass in ScriptedRandom, which makes random draws predictable and turns an
 * unplanned draw into a failure.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <deque>
#include <set>

#include "core/PetState.h"
#include "pet/PetFacing.h"
#include "pet/PetStateGroups.h"
#include "pet/PosedMoods.h"
#include "pet/StateDurations.h"

using namespace kibblet;

namespace {

// Hands out queued integers and fails the test on any draw it was not given.
class ScriptedRandom final : public platform::RandomSource {
 public:
  std::deque<int64_t> integers;
  double real(double lo, double) override {
    ADD_FAILURE() << "unexpected real draw";
    // ADD_FAILURE does not stop the code under test, so a value still has to be returned.
    return lo;
  }
  int64_t integer(int64_t lo, int64_t hi) override {
    // The bounds are kept before the queue is looked at, so a test can check which range was asked
    // for. The queued value is returned as it is, without a check against that range.
    lastLo = lo;
    lastHi = hi;
    if (integers.empty()) {
      ADD_FAILURE() << "unexpected integer draw";
      return lo;
    }
    int64_t v = integers.front();
    integers.pop_front();
    return v;
  }
  bool coin() override {
    ADD_FAILURE() << "unexpected coin";
    return false;
  }
  int64_t lastLo = 0, lastHi = 0;
};

}  // namespace

TEST(PetState, RawNamesAreThePackAnimationKeysInDeclaredOrder) {
  // A file format: pack manifests name their animations with exactly these strings.
  const char* const names[] = {
      "idle",           "walk",           "tiredWalk",  "sit",        "jump",        "drum",
      "sleep",          "sleepy",         "celebrate",  "stuffed",    "eat",         "takeOutTrash",
      "shakeOff",       "pose",           "run",        "fastWalk",   "backflip",    "hot",
      "offline",        "dance",          "headphones", "leash",      "trotToBadge", "sniff",
      "trotToBounce",   "hopAtBounce",    "stalk",      "pounce",     "dig",         "unearth",
      "curledUp",       "flinch",         "juggle",     "tiltAtBall", "chaseBall",   "stretch",
      "watchBall",      "fetchBall",      "pickUpBall", "bringBall",  "dropBall",    "tug",
      "leanIn",         "bellyRub",       "wave",       "catchTreat", "chew",        "bath",
      "watchButterfly", "chaseButterfly", "chaseTail",  "playDead",   "highFive",    "drinkWater",
      "bedtime",        "tiptoe",         "hide",       "dragged",    "fall",
  };
  const auto& all = allPetStates();
  // Has to stop the test on a mismatch, since the loop reads names[i] for each i below all.size().
  ASSERT_EQ(std::size(names), all.size());
  EXPECT_EQ(all.front(), PetState::idle);
  EXPECT_EQ(all.back(), PetState::fall);
  for (std::size_t i = 0; i < all.size(); ++i) {
    SCOPED_TRACE(names[i]);
    // The numeric value of a state is its position in the list, so the enum, the list and the
    // names above have to keep one order.
    EXPECT_EQ(static_cast<std::size_t>(all[i]), i);
    EXPECT_EQ(toString(all[i]), QString::fromLatin1(names[i]));
    EXPECT_EQ(fromString<PetState>(QString::fromLatin1(names[i])), all[i]);
  }
  // Lookup is exact: a change of case, a trailing space or newline, and the empty string all give
  // no state.
  for (const char* bad : {"Idle", "", "idle ", "IDLE", "fall\n"}) {
    EXPECT_EQ(fromString<PetState>(QString::fromLatin1(bad)), std::nullopt) << bad;
  }
}

TEST(PetState, Sounds) {
  EXPECT_EQ(sound(PetState::bath), PetSound::bellyRub);
  EXPECT_EQ(sound(PetState::bellyRub), PetSound::bellyRub);
  EXPECT_EQ(sound(PetState::tiredWalk), PetSound::lowBattery);
  EXPECT_EQ(sound(PetState::tug), PetSound::growl);
  EXPECT_EQ(sound(PetState::bedtime), PetSound::yawn);
  EXPECT_EQ(sound(PetState::fastWalk), PetSound::plugIn);
  for (PetState s :
       {PetState::idle, PetState::sit, PetState::walk, PetState::shakeOff, PetState::chaseBall,
        PetState::watchBall, PetState::fetchBall, PetState::pickUpBall, PetState::bringBall,
        PetState::watchButterfly, PetState::chaseButterfly}) {
    EXPECT_EQ(sound(s), std::nullopt) << toString(s).toStdString();
  }
  // The meeting sound is played by the reaction engine, never on entering a state; the other 24
  // sounds each belong to some state.
  std::set<PetSound> used;
  int withSound = 0;
  for (PetState s : allPetStates()) {
    if (auto snd = sound(s)) {
      used.insert(*snd);
      ++withSound;
    }
  }
  // 31 states share 24 sounds, since some states use the same one, as bath and bellyRub do. A set
  // of 24 without meeting can only hold every other sound.
  EXPECT_EQ(withSound, 31);
  EXPECT_EQ(used.count(PetSound::meeting), 0u);
  EXPECT_EQ(used.size(), kPetSoundCount - 1);
}

TEST(PetState, SoundRawNamesRoundTrip) {
  for (PetSound s : allPetSounds()) EXPECT_EQ(fromString<PetSound>(toString(s)), s);
  EXPECT_EQ(toString(PetSound::plugIn), "plugIn");
  EXPECT_EQ(fromString<PetSound>(u"Poke"), std::nullopt);
}

TEST(PetStateGroups, SizesAndDisjointness) {
  EXPECT_EQ(oneShotStates.size(), 31);
  EXPECT_EQ(travelStates.size(), 14);
  EXPECT_EQ(ambientStates.size(), 10);
  // Checked pair by pair because the union below would hide a state that is in two groups.
  EXPECT_TRUE((oneShotStates & travelStates).isEmpty());
  EXPECT_TRUE((oneShotStates & ambientStates).isEmpty());
  EXPECT_TRUE((travelStates & ambientStates).isEmpty());
  // Every state is in exactly one group, apart from the signal-driven ones and stalk.
  const PetStateSet grouped = oneShotStates | travelStates | ambientStates;
  // The 31 + 14 + 10 grouped states and these four make 59, the length of the name list in the
  // first test.
  const PetStateSet ungrouped = {PetState::drum, PetState::sleep, PetState::curledUp,
                                 PetState::stalk};
  for (PetState s : allPetStates()) {
    // The two booleans have to differ, so a state that is in both sets, or in neither, fails.
    EXPECT_NE(grouped.contains(s), ungrouped.contains(s)) << toString(s).toStdString();
    EXPECT_EQ(isBusy(s), oneShotStates.contains(s) || travelStates.contains(s));
  }
  EXPECT_TRUE(ambientStates.contains(PetState::walk));
  EXPECT_TRUE(ambientStates.contains(PetState::tiredWalk));
  EXPECT_EQ(walkingStates.members(), (std::vector{PetState::walk, PetState::tiredWalk}));
  EXPECT_TRUE(isBusy(PetState::tug));
  EXPECT_TRUE(isBusy(PetState::bedtime));
  EXPECT_FALSE(isBusy(PetState::stalk));
}

TEST(PetStateGroups, StartGuards) {
  using S = PetState;
  // Vector equality depends on order, so these lists follow the declared order of the states. Run
  // and leanIn stand in their own lists; stalk does not.
  EXPECT_EQ(stalkStartStates.members(), (std::vector{S::idle, S::walk, S::tiredWalk, S::sit}));
  EXPECT_EQ(runStartStates.members(),
            (std::vector{S::idle, S::walk, S::tiredWalk, S::sit, S::run}));
  EXPECT_EQ(leanInStartStates.members(),
            (std::vector{S::idle, S::walk, S::tiredWalk, S::sit, S::sleepy, S::leanIn}));
}

TEST(PosedMoods, TableAndLookup) {
  const auto& table = posedMoods();
  const PetState order[] = {PetState::hot, PetState::juggle, PetState::offline, PetState::dance,
                            PetState::stuffed};
  for (std::size_t i = 0; i < table.size(); ++i) {
    EXPECT_EQ(table[i].state, order[i]);
    EXPECT_TRUE(ambientStates.contains(order[i]));
  }
  EXPECT_EQ(posedMoodEntry(PetState::sit), std::nullopt);
  auto dance = posedMoodEntry(PetState::dance);
  ASSERT_TRUE(dance);
  EXPECT_DOUBLE_EQ(dance->weight, 0.15);
  EXPECT_EQ(dance->duration, (ClosedRange{6, 10}));
  EXPECT_DOUBLE_EQ(posedMoodEntry(PetState::stuffed)->weight, 0.025);

  // Each pose follows its own mood flag and no other.
  struct Row {
    PetState state;
    // A pointer to member lets each row name the flag it switches on.
    bool PetMood::*flag;
  };
  const Row rows[] = {{PetState::hot, &PetMood::isHot},
                      {PetState::juggle, &PetMood::isJuggling},
                      {PetState::offline, &PetMood::isOffline},
                      {PetState::dance, &PetMood::isListening},
                      {PetState::stuffed, &PetMood::isStuffed}};
  for (const Row& r : rows) {
    // A new mood for each row, so flags from earlier rows do not carry over. With isHot set, the
    // hot entry has to be on and the others off.
    PetMood mood;
    mood.*r.flag = true;
    for (const PosedMood& entry : table) {
      EXPECT_EQ(entry.isOn(mood), entry.state == r.state) << toString(entry.state).toStdString();
    }
  }
}

TEST(StateDurations, FixedUntilEndedAndSpecial) {
  struct Row {
    PetState state;
    bool reducesMotion;
    double seconds;
  };
  // Infinity marks a state with no set length, which lasts until something else ends it.
  const double inf = std::numeric_limits<double>::infinity();
  const Row rows[] = {
      {PetState::jump, false, 0.8},        {PetState::walk, false, inf},
      {PetState::fall, false, inf},        {PetState::dragged, false, inf},
      {PetState::sleep, false, inf},       {PetState::stalk, false, 10},
      {PetState::pickUpBall, false, 0.45}, {PetState::bedtime, false, 8.5},
      {PetState::hide, false, 40},         {PetState::watchButterfly, false, 1.5},
      {PetState::watchButterfly, true, 4}, {PetState::bellyRub, true, 3.2},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(toString(r.state).toStdString());
    ScriptedRandom random;  // fails on any draw
    // Plain equality works for infinity, where the difference that a tolerance check takes would
    // be NaN.
    EXPECT_EQ(defaultDuration(r.state, r.reducesMotion, random), r.seconds);
  }
  // 0.045 s per unit of sqrt(30) + sqrt(86) + 2 * (sqrt(32.68) + sqrt(12.4184) + sqrt(4.718992)).
  EXPECT_NEAR(watchBallDuration(), 1.691, 0.001);
  // The queue is empty, so watchBall has to take its computed length without a draw.
  ScriptedRandom random;
  EXPECT_DOUBLE_EQ(defaultDuration(PetState::watchBall, false, random), watchBallDuration());
}

TEST(StateDurations, RandomRangesDrawOnceAcrossTheClosedRange) {
  // Doubles hold every integer up to 2^53 exactly, so a draw divided by it covers 0 to 1 with both
  // ends reachable. The expected values fit lo + (hi - lo) * draw / 2^53: for idle, 0 gives 2,
  // 2^53 gives 5 and half of it gives 3.5.
  constexpr int64_t top = int64_t{1} << 53;
  struct Row {
    PetState state;
    double lo, hi;
  };
  const Row rows[] = {{PetState::idle, 2, 5},   {PetState::sit, 4, 8},     {PetState::hot, 5, 8},
                      {PetState::juggle, 5, 8}, {PetState::offline, 5, 8}, {PetState::dance, 6, 10},
                      {PetState::stuffed, 5, 8}};
  for (const Row& r : rows) {
    SCOPED_TRACE(toString(r.state).toStdString());
    ScriptedRandom random;
    random.integers = {0, top, top / 2};
    EXPECT_EQ(defaultDuration(r.state, false, random), r.lo);
    EXPECT_EQ(random.lastLo, 0);
    EXPECT_EQ(random.lastHi, top);
    EXPECT_EQ(defaultDuration(r.state, false, random), r.hi);
    EXPECT_DOUBLE_EQ(defaultDuration(r.state, false, random), (r.lo + r.hi) / 2);
    // Three calls used up the three numbers, and a further draw would have failed on the empty
    // queue.
    EXPECT_TRUE(random.integers.empty());
  }
}

TEST(PetFacing, HeadPosition) {
  // The two results mirror each other about the middle, 125: 100 + 42 = 142 forward and 150 - 42 =
  // 108 backward.
  EXPECT_DOUBLE_EQ(headPosition(100, 50, PetFacing::forward), 142);
  EXPECT_DOUBLE_EQ(headPosition(100, 50, PetFacing::backward), 108);
}
