/*
 * Checks the text that hoverLine returns for a pet state, the signals that are on, and an optional
 * name and need. The first test feeds a table of idle, walk and sit cases straight to hoverLine,
 * to pin which signal wins when several are on. The second goes through a small helper for the
 * other states, then sweeps the whole list of states for empty or unexpectedly shared lines. The
 * calls share no state, so their order does not matter.
 */
#include <gtest/gtest.h>

#include <optional>
#include <set>
#include <vector>

#include "pet/HoverLine.h"
#include "tests/brain/BrainTesting.h"

using namespace kibblet;
using namespace brain_testing;

namespace {

// Turns a list of signals into a PetSignals through signalsWith, so a check names just what
// matters to it. A name or need left out reaches hoverLine as nullopt, not as an empty string.
QString line(PetState state, std::initializer_list<Signal> on = {},
             std::optional<QString> name = std::nullopt,
             std::optional<QString> need = std::nullopt) {
  return hoverLine(state, signalsWith(on), name, need);
}

}  // namespace

// The rows after the late one start with every listed signal on and drop the winner each time,
// which fixes the order: focus, heat, memory, network, disk, battery, late night. The need stays
// set throughout, so these rows also show that a signal outranks it.
TEST(HoverLine, IdleWalkAndSitSpeakOfTheMacTheNeedOrThemselves) {
  using enum PetState;
  const auto focusing = &PetSignals::isFocusing;
  const auto heat = &PetSignals::isHot;
  const auto memory = &PetSignals::isMemoryTight;
  const auto noNet = &PetSignals::isOffline;
  const auto disk = &PetSignals::isDiskFull;
  const auto battery = &PetSignals::isLowBattery;
  const auto late = &PetSignals::isLateNight;
  // Has no closing punctuation, because hoverLine adds the exclamation mark: the expected text is
  // "Could use a snack!".
  const QString snack = QStringLiteral("Could use a snack");
  struct Case {
    PetState state;
    std::vector<Signal> on;
    std::optional<QString> name, need;
    const char16_t* expected;
  } cases[] = {
      {idle, {}, std::nullopt, std::nullopt, u"Hi there!"},
      {idle,
       {},
       QStringLiteral("Biscuit von Wigglebottom"),
       std::nullopt,
       u"Hi, I'm Biscuit von Wigglebottom!"},
      {sit, {}, QStringLiteral("Biscuit"), std::nullopt, u"Just chilling."},
      {walk, {}, std::nullopt, std::nullopt, u"Just stretching my legs."},
      {sit, {}, std::nullopt, snack, u"Could use a snack!"},
      {sit, {late}, std::nullopt, snack, u"It's late. Time for a break?"},
      {idle,
       {focusing, heat, memory, noNet, disk, battery, late},
       std::nullopt,
       snack,
       u"Shh, we're focusing."},
      {idle,
       {heat, memory, noNet, disk, battery, late},
       std::nullopt,
       snack,
       u"Phew! Your Mac is running hot."},
      {walk,
       {memory, noNet, disk, battery, late},
       std::nullopt,
       snack,
       u"Your Mac is short on memory."},
      {sit, {noNet, disk, battery, late}, std::nullopt, snack, u"Huh? The internet's down."},
      {idle, {disk, battery, late}, std::nullopt, snack, u"Your disk is almost full!"},
      {idle, {battery, late}, std::nullopt, snack, u"Battery's low. Plug me in?"},
      {walk, {late}, QStringLiteral("Rex"), snack, u"It's late. Time for a break?"},
  };
  for (const Case& c : cases) {
    const QString expected = QString::fromUtf16(c.expected);
    PetSignals s;
    // Each Signal is a pointer to a flag in PetSignals. Starting from a fresh PetSignals per row
    // keeps one row's flags out of the next.
    for (Signal f : c.on) s.*f = true;
    EXPECT_EQ(hoverLine(c.state, s, c.name, c.need), expected);
  }
}

TEST(HoverLine, OtherStatesSpeakOfWhatTheyDo) {
  using enum PetState;
  const auto typing = &PetSignals::isTyping;
  const auto caps = &PetSignals::isCapsLockOn;
  const auto focusing = &PetSignals::isFocusing;
  const auto late = &PetSignals::isLateNight;
  // Shouting takes both signals. The next two checks turn on one at a time and get the ordinary
  // typing line, so caps lock alone is not enough.
  EXPECT_EQ(line(drum, {typing, caps}), QStringLiteral("WHY ARE WE SHOUTING?"));
  EXPECT_EQ(line(drum, {caps}), QStringLiteral("Typing along with you!"));
  EXPECT_EQ(line(drum, {typing}), QStringLiteral("Typing along with you!"));
  // A Focus changes whom the sleeper waits for: "we're done" here, "you're back" with no signal
  // on.
  EXPECT_EQ(line(sleep, {focusing}), QString::fromUtf16(u"Zzz\u2026 wake me when we're done."));
  EXPECT_EQ(line(sleep), QString::fromUtf16(u"Zzz\u2026 wake me when you're back."));
  EXPECT_EQ(line(sleepy, {late}), QStringLiteral("It's late. Time for a break?"));
  EXPECT_EQ(line(sleepy), QString::fromUtf16(u"So sleepy\u2026"));
  // A tired walk always speaks of the battery; the state lines ignore need and name.
  EXPECT_EQ(line(tiredWalk, {focusing}, QStringLiteral("Rex"), QStringLiteral("Hungry")),
            QStringLiteral("Battery's low. Plug me in?"));
  EXPECT_EQ(line(stuffed), QStringLiteral("Your disk is almost full!"));
  EXPECT_EQ(line(playDead), QString::fromUtf16(u"Bang! \u2026I'm dead."));
  EXPECT_EQ(line(bedtime), QString::fromUtf16(u"It's bedtime \u2014 time to wrap up?"));
  EXPECT_EQ(line(hide), QString::fromUtf16(u"Eek, a cat! I'm not here\u2026"));
  EXPECT_EQ(line(fall), QStringLiteral("Wheee!"));
  EXPECT_EQ(line(jump), QStringLiteral("Wheee!"));
  EXPECT_EQ(line(dragged), QStringLiteral("Whoa! Put me down!"));
  // Compares the two states with each other, not with a text, so the wording may change as long as
  // both change together.
  EXPECT_EQ(line(fetchBall), line(chaseBall));

  // Every state has a line of its own or the idle rules, and none is empty.
  std::set<QString> distinct;
  // No signal, name or need is passed, so this compares the plain line of each state.
  for (PetState s : allPetStates()) {
    const QString l = line(s);
    EXPECT_FALSE(l.isEmpty()) << toString(s).toStdString();
    EXPECT_FALSE(l.endsWith(u' ')) << toString(s).toStdString();
    distinct.insert(l);
  }
  // Two pairs share a line: jump and fall, chaseBall and fetchBall.
  EXPECT_EQ(distinct.size(), 59u - 2u);
}
