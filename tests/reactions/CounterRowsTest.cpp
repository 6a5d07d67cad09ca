// The pass's event and request rows: each acts once per advance of its count, and an event seen
// while its reaction is off is dropped, not kept for later.
#include <gtest/gtest.h>

#include <functional>

#include "core/PetTexts.h"
#include "tests/reactions/ReactionHarness.h"

namespace kibblet::testing {
namespace {

using platform::AppBadgeState;
using platform::AppResponsiveness;
using Folder = platform::ScreenshotSource::Folder;


// Mounts an external USB stick and lets the engine take it in; the eject row needs this first, as
// only a known drive can leave.
void mountStick(Stage& s) {
  platform::VolumeDescription usb;
  usb.protocol = QStringLiteral("USB");
  usb.internal = false;
  usb.model = QStringLiteral("Flash Stick");
  s.volumes.mount(QStringLiteral("/media/stick"), usb);
  s.settle();
}

// One event or request: bump makes it happen on a started stage, and acted tells from the pet
// alone whether the engine answered. A row without a gate is run by the first test only.
struct Row {
  const char* name;
  std::optional<Reaction> gate;  // the reaction whose switch the row tests
  std::function<void(Stage&)> bump;
  std::function<bool(Stage&, FakePet&)> acted;
};

bool logged(FakePet& pet, const QString& what) { return pet.log.contains(what); }
// For entries that go on with a position or a spoken line, where the start is enough to know the
// action.
bool logStarts(FakePet& pet, const QString& what) {
  for (const QString& l : pet.log)
    if (l.startsWith(what)) return true;
  return false;
}

const std::vector<Row>& rows() {
  // Built once and shared by the tests; the functions capture nothing, so no state passes from one
  // stage to the next. The two work rows run just past their marks: 5460 s is 91 minutes and 7260
  // s is 121.
  static const std::vector<Row> table = {
      {"1 walk nudge", Reaction::breaks, [](Stage& s) { s.work(5460); },
       [](Stage&, FakePet& p) { return logged(p, "startLeash"); }},
      {"2 water nudge", Reaction::water, [](Stage& s) { s.work(7260); },
       [](Stage&, FakePet& p) { return logStarts(p, "drinkWater"); }},
      {"3 hang", Reaction::hangs,
       [](Stage& s) {
         s.hangSource.apps = {AppResponsiveness{"firefox", true, true}};
         // Assigning the list notifies nobody, so the clock has to move until the source is polled
         // again. The trash and badge rows advance for the same reason.
         s.advance(2.1);
       },
       [](Stage&, FakePet& p) { return p.lines().contains("Uh oh, Firefox isn't responding."); }},
      {"5 mute", Reaction::mute,
       [](Stage& s) {
         // Only the muted flag differs from the stage's usual speakers, so nothing else can set
         // off the flinch.
         auto muted = Stage::speakers();
         muted.muted = true;
         s.audio.setDevice(1, muted);
         s.settle();
       },
       [](Stage&, FakePet& p) { return p.brain().state == PetState::flinch; }},
      {"6 headphones", Reaction::headphones,
       [](Stage& s) {
         // Replaces the device under the same id 1, so the engine sees the output change its
         // transport.
         s.audio.setDevice(1, {platform::AudioOutputSource::Transport::bluetooth, {}, false, 0.5f});
         s.settle();
       },
       [](Stage&, FakePet& p) { return p.brain().state == PetState::headphones; }},
      {"7 screenshot started", Reaction::screenshot,
       [](Stage& s) {
         s.shots.programs = {QStringLiteral("gnome-screenshot")};
         s.advance(0.6);
       },
       [](Stage&, FakePet& p) { return p.brain().state == PetState::pose; }},
      {"8 screenshot taken", std::nullopt,
       [](Stage& s) {
         s.shots.save(Folder::screenshots, QStringLiteral("Screenshot.png"));
         s.settle();
       },
       [](Stage&, FakePet& p) { return logged(p, "finishScreenshot taken"); }},
      {"9 screenshot cancelled", std::nullopt,
       [](Stage& s) {
         // The program must be seen running and then gone, with no file saved in between; that is
         // what makes the screenshot cancelled and not taken.
         s.shots.programs = {QStringLiteral("gnome-screenshot")};
         s.advance(0.6);
         s.shots.programs.clear();
         s.advance(0.6);
       },
       [](Stage&, FakePet& p) { return logged(p, "finishScreenshot cancelled"); }},
      {"10 trash emptied", Reaction::trash,
       [](Stage& s) {
         // Emptying is a change from full to empty, so a poll has to see the full trash before it
         // is cleared.
         s.trashSource.full = true;
         s.advance(2.1);
         s.trashSource.full = false;
         s.advance(2.1);
       },
       [](Stage&, FakePet& p) { return logged(p, "takeOutTrash"); }},
      {"11 new badge", Reaction::badges,
       [](Stage& s) {
         // The application is first seen without a badge, so that the 3 in the second poll is new.
         s.badgeSource.apps = {AppBadgeState{"firefox", true, false, std::nullopt}};
         s.advance(2.1);
         s.badgeSource.apps = {AppBadgeState{"firefox", true, false, QStringLiteral("3")}};
         s.advance(2.1);
       },
       [](Stage&, FakePet& p) { return logged(p, "trotToBadge 0.5"); }},
      {"12 drive mounted", Reaction::drives, [](Stage& s) { mountStick(s); },
       [](Stage&, FakePet& p) { return logStarts(p, "sniffDrive"); }},
      {"13 light mode", Reaction::lightMode,
       [](Stage& s) {
         // Light mode counts as an event only when it follows dark, so the stage goes dark first
         // and settles before the switch back.
         s.look.dark = true;
         s.look.notify();
         s.settle();
         s.look.dark = false;
         s.look.notify();
         s.settle();
       },
       [](Stage&, FakePet& p) { return p.squinting; }},
      {"14 dark mode", std::nullopt,
       [](Stage& s) {
         s.look.dark = true;
         s.look.notify();
         s.settle();
       },
       [](Stage&, FakePet& p) { return logged(p, "stopSquinting"); }},
      {"15 drive ejected", Reaction::drives,
       [](Stage& s) {
         mountStick(s);
         s.volumes.eject(QStringLiteral("/media/stick"));
         s.settle();
       },
       [](Stage&, FakePet& p) { return logged(p, "wave Bye-bye, drive!"); }},
      {"16 bounce", Reaction::bounces,
       [](Stage& s) {
         s.badgeSource.apps = {AppBadgeState{"thunderbird", true, true, std::nullopt}};
         s.advance(2.1);
       },
       [](Stage&, FakePet& p) {
         // 0.833333 is 5/6, the middle of the last third of the dock.
         return logStarts(p, "trotToBounce 0.833333 Woof! Thunderbird Mail's calling.");
       }},
      {"18 ball request", std::nullopt, [](Stage& s) { s.ballThrows.increment(); },
       [](Stage&, FakePet& p) { return logged(p, "throwBall"); }},
      {"19 preview request", std::nullopt,
       [](Stage& s) {
         // The reaction is set before the count moves, so the pass that sees the new count finds
         // the reaction that belongs to it.
         s.reactionPreviews.setLatest(Reaction::trash);
         s.reactionPreviews.increment();
       },
       [](Stage&, FakePet& p) { return logged(p, "takeOutTrash"); }},
      {"20 treat request", std::nullopt, [](Stage& s) { s.treats.increment(); },
       [](Stage&, FakePet& p) { return logged(p, "giveTreat"); }},
      {"21 bath request", std::nullopt, [](Stage& s) { s.baths.increment(); },
       [](Stage&, FakePet& p) { return logged(p, "giveBath"); }},
      {"22 butterfly request", std::nullopt, [](Stage& s) { s.butterflyCalls.increment(); },
       [](Stage&, FakePet& p) { return logged(p, "showButterfly"); }},
      {"23 download", Reaction::downloads,
       [](Stage& s) {
         s.downloadFolder.add(QStringLiteral("report.pdf"), QByteArray("https://example.org/report.pdf"));
         s.downloadFolder.change();
         s.advance(1.1);
       },
       [](Stage&, FakePet& p) { return logged(p, "startDigging"); }},
      {"24 meeting", Reaction::meetings,
       [](Stage& s) {
         platform::CalendarStoreEvent e;
         e.identifier = QStringLiteral("standup");
         e.title = QStringLiteral("Standup");
         // 240 s ahead lies within the last five minutes before the start, when reminders are
         // given.
         e.start = s.wall.now().addSecs(240);
         s.calendars.all = {e};
         s.calendars.fire();
         s.advance(1);
       },
       [](Stage&, FakePet& p) { return !p.lines().isEmpty() && p.lines().front().contains("Standup"); }},
      {"25 plugged in", Reaction::battery,
       [](Stage& s) {
         // Plugging in shows only as a difference between two reports, so the first gives the
         // state before it. The charge stays at 50 and just the two flags swap.
         s.power.change(std::vector{platform::FakePowerSource::battery(50, true, false)});
         s.power.change(std::vector{platform::FakePowerSource::battery(50, false, true)});
         s.settle();
       },
       [](Stage&, FakePet& p) { return p.brain().state != PetState::idle; }},
      {"26 fully charged", Reaction::battery,
       [](Stage& s) {
         // Two reports again: the line names 85, the level of the second one.
         s.power.change(std::vector{platform::FakePowerSource::battery(70, false, true)});
         s.power.change(std::vector{platform::FakePowerSource::battery(85, false, false)});
         s.settle();
       },
       [](Stage&, FakePet& p) { return p.lines().contains(chargedText(85)); }},
  };
  return table;
}

TEST(CounterRows, EachActsOncePerAdvance) {
  for (const Row& row : rows()) {
    SCOPED_TRACE(row.name);
    Stage s;
    auto pet = s.addPet();
    s.start();
    row.bump(s);
    s.settle();
    EXPECT_TRUE(row.acted(s, *pet)) << pet->log.join(", ").toStdString() << " / "
                                    << pet->lines().join(", ").toStdString();
    // Another pass sees nothing new.
    pet->forget();
    // Some rows judge by the brain's state or by squinting, which forget() leaves alone; without
    // these resets the first answer would pass for a second one.
    pet->brain().state = PetState::idle;
    pet->squinting = false;
    // Forces a pass although no input changed, so a row that ignored its stored count would act
    // again here.
    s.engine.update();
    s.settle();
    EXPECT_FALSE(row.acted(s, *pet));
  }
}

TEST(CounterRows, AnEventWhileTheReactionIsOffIsDroppedForGood) {
  for (const Row& row : rows()) {
    // Without a switch there is nothing to turn off.
    if (!row.gate) continue;
    SCOPED_TRACE(row.name);
    Stage s;
    auto pet = s.addPet();
    // Off before the start, so that no pass sees the event with the reaction on.
    s.setReaction(*row.gate, false);
    s.start();
    row.bump(s);
    s.settle();
    EXPECT_FALSE(row.acted(s, *pet));
    // The count was taken while the reaction was off, so switching it on must not bring the old
    // event back.
    s.setReaction(*row.gate, true);
    s.settle();
    EXPECT_FALSE(row.acted(s, *pet));
  }
}

TEST(CounterRows, SeveralRequestsBeforeOnePassGiveOneTreat) {
  Stage s;
  auto a = s.addPet(100);
  auto b = s.addPet(400);
  s.start();
  // Scripts the random pick: index 1 is the second pet, so the treat must go to b and not simply
  // to the first pet.
  s.random.integers = {1};
  s.treats.increment();
  s.treats.increment();
  s.treats.increment();
  s.settle();
  EXPECT_TRUE(a->log.isEmpty());
  EXPECT_EQ(b->log, QStringList{"giveTreat"});
  // Both ends of the range are included: 0 to 1 for two pets.
  EXPECT_EQ(s.random.ranges.back(), (std::pair<int64_t, int64_t>(0, 1)));
}

TEST(CounterRows, RequestsMadeBeforeTheStageAreNotReplayed) {
  Stage s;
  s.ballThrows.increment();
  s.ballThrows.increment();
  s.ballThrows.increment();
  // A second engine over the same counters starts from their counts.
  ReactionEngine late{ReactionEngine::Inputs{s.settings, s.focusTimer, s.stats, s.library, s.diary,
                                             s.focusMode, s.activity, s.system, s.network, s.music,
                                             s.headphones, s.calendar, s.trash, s.badges,
                                             s.downloads, s.drives, s.appearance, s.hangs,
                                             s.screenshots, s.ballThrows, s.treats, s.baths,
                                             s.butterflyCalls, s.reactionPreviews, s.dock, s.names,
                                             s.sounds, s.snapshots, s.scheduler, s.wall, s.random},
                      {},
                      [&s] { return s.pets; }};
  // Added after the engine was built; it is still seen, because the function passed in reads the
  // stage's list when called.
  auto pet = s.addPet();
  late.update();
  // The three old throws are on the books as handled, though no ball was thrown.
  EXPECT_EQ(late.bookkeeping().fetchedBalls, 3);
  EXPECT_TRUE(pet->log.isEmpty());
}

}  // namespace
}  // namespace kibblet::testing
