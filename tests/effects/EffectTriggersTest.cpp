// The pet view's input rules for the pictures with more than a one-state condition.
#include <gtest/gtest.h>

#include "effects/EffectTriggers.h"

namespace kibblet::effects {
namespace {

// Bathing gives the tub whatever the flag says, so the sparkles wait for the shake-off that
// follows.
TEST(EffectTriggersTest, BathTubWhileBathingSparklesAfterwards) {
  EXPECT_EQ(bathMode(PetState::bath, false), BathEffect::Mode::tub);
  EXPECT_EQ(bathMode(PetState::bath, true), BathEffect::Mode::tub);
  EXPECT_EQ(bathMode(PetState::shakeOff, true), BathEffect::Mode::sparkles);
  EXPECT_EQ(bathMode(PetState::idle, false), std::nullopt);
}

TEST(EffectTriggersTest, HeadphonesWhenTriedOnOrDancingWithThem) {
  PetSignals with;
  with.isWearingHeadphones = true;
  const PetSignals without;
  struct Row {
    PetState state;
    const PetSignals& petSignals;
    bool shown;
    HeadphonesEffect::Pose pose;
  };
  // The headphones state shows them with or without the signal, dancing needs the signal, and
  // idling ignores it. The pose depends on the state alone, so it is checked for hidden rows too.
  // Rows refer to the two signal objects above, which must outlive them.
  const Row rows[] = {
      {PetState::headphones, without, true, HeadphonesEffect::Pose::sitting},
      {PetState::headphones, with, true, HeadphonesEffect::Pose::sitting},
      {PetState::dance, with, true, HeadphonesEffect::Pose::standing},
      {PetState::dance, without, false, HeadphonesEffect::Pose::standing},
      {PetState::idle, with, false, HeadphonesEffect::Pose::sitting},
  };
  for (const Row& r : rows) {
    EXPECT_EQ(showsHeadphones(r.state, r.petSignals), r.shown) << toString(r.state).toStdString();
    EXPECT_EQ(headphonesPose(r.state), r.pose) << toString(r.state).toStdString();
  }
}

// Starts from signals that meet every condition and takes away one at a time, so each failure
// points to a single missing check.
TEST(EffectTriggersTest, ShoutNeedsDrummingTypingAndCapsLock) {
  PetSignals all;
  all.isTyping = true;
  all.isCapsLockOn = true;
  PetSignals noCaps = all;
  noCaps.isCapsLockOn = false;
  PetSignals notTyping = all;
  notTyping.isTyping = false;
  EXPECT_TRUE(showsShout(PetState::drum, all));
  EXPECT_FALSE(showsShout(PetState::drum, noCaps));
  EXPECT_FALSE(showsShout(PetState::drum, notTyping));
  EXPECT_FALSE(showsShout(PetState::dance, all));
}

TEST(EffectTriggersTest, TrickModeDriveKindAndBackingScale) {
  EXPECT_EQ(trickMode(PetState::playDead, true), TrickEffect::Mode::deadEyes);
  EXPECT_EQ(trickMode(PetState::highFive, true), TrickEffect::Mode::highFive);
  // The flag gates the high five: without it the state alone shows no trick.
  EXPECT_EQ(trickMode(PetState::highFive, false), std::nullopt);

  EXPECT_EQ(sniffedDrive(PetState::sniff, DriveKind::sdCard), DriveKind::sdCard);
  EXPECT_EQ(sniffedDrive(PetState::sniff, std::nullopt), std::nullopt) << "a badge, not a drive";
  EXPECT_EQ(sniffedDrive(PetState::idle, DriveKind::drive), std::nullopt);

  // With no scale known the pictures are made for 2 pixels a point; a known scale is passed on
  // unchanged.
  EXPECT_EQ(backingScale(std::nullopt), 2.0);
  EXPECT_EQ(backingScale(1.0), 1.0);
}

}  // namespace
}  // namespace kibblet::effects
