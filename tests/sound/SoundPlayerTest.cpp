/*
 * Drives the pet sound player with a recording output and a hand-moved clock, so that loads,
 * stops, volumes and plays can be compared as lines of a log. A play request passes the settings
 * switch and the throttle, then looks for a file in the resource folder and falls back to a system
 * sound. The fixture owns the settings, output, folder and clock that the player works on. Tests
 * prepare these first and then call player(), which builds the player on first use.
 */
#include "pet/SoundPlayer.h"

#include <gtest/gtest.h>
#include <QFile>
#include <QTemporaryDir>

#include "pet/PetSoundSystemName.h"
#include "platform/Observable.h"
#include "platform/UserDefaults.h"
#include "platform/WallClock.h"
#include "platform/fake/RecordingSoundOutput.h"

using kibblet::PetSound;
using kibblet::SettingsStore;
using kibblet::SoundPlayer;
using kibblet::platform::FixedWallClock;
using kibblet::platform::ManualClock;
using kibblet::platform::RecordingSoundOutput;
using kibblet::platform::ResourceLocator;
using kibblet::platform::UserDefaults;

namespace {

class SoundPlayerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(folder.isValid());
    settings.setPlaysSounds(true);
  }

  // Puts an (empty) file into the test's resource folder.
  QString addFile(const QString& name) {
    const QString path = folder.filePath(name);
    QFile f(path);
    EXPECT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("x");
    return path;
  }

  // Built on first use, so a test can change settings or add files beforehand. The clock reading
  // at that first call becomes the throttle's zero, so later calls must return the same player.
  SoundPlayer& player() {
    if (!player_) player_.emplace(settings, output, resources, clock);
    return *player_;
  }

  // Declaration order matters from here on: resources reads the folder's path, and settings is
  // built on defaults and wallClock. The player comes last, so it is destroyed before what it
  // works with.
  QTemporaryDir folder;
  ResourceLocator resources{{folder.path()}};
  RecordingSoundOutput output;
  ManualClock clock{500.0};
  std::unique_ptr<UserDefaults> defaults = UserDefaults::inMemory();
  FixedWallClock wallClock{QDateTime(QDate(2025, 3, 1), QTime(12, 0), QTimeZone::utc()),
                           QTimeZone::utc()};
  SettingsStore settings{*defaults, wallClock};

 private:
  std::optional<SoundPlayer> player_;
};

TEST_F(SoundPlayerTest, PlaysTheBundledFileRestartingItAtTheSettingsVolume) {
  const QString poke = addFile("dog-poke.wav");
  settings.setSoundVolume(0.25);
  player().play(PetSound::poke);
  EXPECT_EQ(output.log,
            QStringList({"load " + poke, poke + " stop", poke + " volume 0.25", poke + " play"}));

  // The volume is read at every play; the loaded sound is kept.
  output.log.clear();
  settings.setSoundVolume(1.0);
  // Two seconds is the gap the same sound needs; with a shorter step the second play would be
  // refused and the log would stay empty.
  clock.advance(2.0);
  player().play(PetSound::poke);
  EXPECT_EQ(output.log, QStringList({poke + " stop", poke + " volume 1", poke + " play"}));
}

TEST_F(SoundPlayerTest, SwitchedOffPlaysNothingAndLeavesTheThrottleAlone) {
  addFile("dog-poke.wav");
  settings.setPlaysSounds(false);
  player().play(PetSound::poke);
  EXPECT_TRUE(output.log.isEmpty());
  EXPECT_FALSE(player().throttle().lastAny.has_value());

  // Switched on again, the sound plays at once: nothing was recorded while off.
  settings.setPlaysSounds(true);
  // 0.1 s is less than the 0.5 s gap between two sounds, so this play would be refused if the
  // silent request had been recorded.
  clock.advance(0.1);
  player().play(PetSound::poke);
  EXPECT_EQ(output.plays().size(), 1);
}

TEST_F(SoundPlayerTest, ReadingTheSwitchIsObserved) {
  settings.setPlaysSounds(false);
  int changes = 0;
  // The play makes no sound, yet it must read the switch inside the tracked call; otherwise
  // switching sounds on would notify nobody.
  kibblet::platform::track([&] { player().play(PetSound::poke); }, [&] { ++changes; });
  settings.setPlaysSounds(true);
  EXPECT_EQ(changes, 1);
}

TEST_F(SoundPlayerTest, TheVolumeGoesOutAsStored) {
  // The store keeps what its setter was given; the output keeps it within 0...1.
  const QString poke = addFile("dog-poke.wav");
  settings.setSoundVolume(1.5);
  player().play(PetSound::poke);
  EXPECT_TRUE(output.log.contains(poke + " volume 1.5"));
}

TEST_F(SoundPlayerTest, ThrottlesOnTheClockSinceTheStart) {
  addFile("dog-poke.wav");
  addFile("dog-nap.wav");
  // The clock starts at 500, but the throttle sees 0 here. The later requests come at 0.3
  // (refused), 0.5 (plays), 1.9 (refused, under 2 s after the first poke) and 101.9 (refused,
  // 101.4 s after the nap, which needs 300). The last recorded time therefore stays 0.5.
  player().play(PetSound::poke);
  EXPECT_EQ(player().throttle().lastAny, 0.0);  // seconds since the player was made
  clock.advance(0.3);
  player().play(PetSound::nap);  // too soon after another sound
  clock.advance(0.2);
  player().play(PetSound::nap);
  clock.advance(1.4);
  player().play(PetSound::poke);  // 1.9 s after the last poke
  clock.advance(100.0);
  player().play(PetSound::nap);  // the long gap
  EXPECT_EQ(output.plays(), QStringList({folder.filePath("dog-poke.wav") + " play",
                                         folder.filePath("dog-nap.wav") + " play"}));
  EXPECT_EQ(player().throttle().lastAny, 0.5);
}

TEST_F(SoundPlayerTest, TakesTheFirstExtensionInOrder) {
  struct Case {
    QStringList files;
    QString chosen;
  };
  const Case cases[] = {
      {{"dog-nap.wav", "dog-nap.mp3"}, "dog-nap.wav"},
      {{"dog-nap.aiff", "dog-nap.mp3", "dog-nap.caf"}, "dog-nap.caf"},
      {{"dog-nap.aiff", "dog-nap.m4a"}, "dog-nap.m4a"},
      {{"dog-nap.aiff", "dog-nap.ogg"}, "dog-nap.aiff"},
      {{"dog-nap.ogg", "dog-nap"}, ""},
  };
  for (const Case& c : cases) {
    QTemporaryDir dir;
    // Opening for writing creates the file, and the temporary QFile closes it at the end of the
    // statement.
    for (const QString& f : c.files) QFile(dir.filePath(f)).open(QIODevice::WriteOnly);
    const ResourceLocator locator({dir.path()});
    SoundPlayer p(settings, output, locator, clock);
    const auto url = p.resourceURL("dog-nap");
    // An empty name stands for no match. It is compared with an empty string because filePath of
    // an empty name would give the folder's own path.
    EXPECT_EQ(url.value_or(QString()), c.chosen.isEmpty() ? QString() : dir.filePath(c.chosen))
        << c.files.join(' ').toStdString();
  }
}

TEST_F(SoundPlayerTest, FallsBackToTheSystemSound) {
  output.systemSounds = {"Purr"};
  player().play(PetSound::bellyRub);
  EXPECT_EQ(output.log, QStringList({"system Purr", "system:Purr stop", "system:Purr volume 0.6",
                                     "system:Purr play"}));
}

TEST_F(SoundPlayerTest, AFileThatDoesNotLoadFallsBackToo) {
  // The file exists, so the lookup finds it and a load is tried; the failed load is what leads to
  // the system sound.
  output.unreadable = {addFile("dog-growl.wav")};
  output.systemSounds = {"Purr"};
  const auto clip = player().sound(PetSound::growl);
  ASSERT_TRUE(clip);
  EXPECT_EQ(output.log, QStringList({"load " + folder.filePath("dog-growl.wav"), "system Purr"}));
  // Each pet sound gets its own system-sound clip, and both are kept.
  const auto other = player().sound(PetSound::pant);
  EXPECT_NE(clip, other);
  EXPECT_EQ(player().sound(PetSound::growl), clip);
  // The three entries are growl's load, growl's system lookup and pant's system lookup. Asking for
  // growl again added none, so its clip came from the kept ones.
  EXPECT_EQ(output.log.size(), 3);
}

TEST_F(SoundPlayerTest, AMissingSoundPlaysNothingAndIsLookedForAgain) {
  player().play(PetSound::meeting);
  EXPECT_EQ(output.log, QStringList({"system Sosumi"}));
  EXPECT_FALSE(player().sound(PetSound::meeting));
  // A second system lookup is logged, which shows that a failed search is not remembered.
  // Otherwise a file added later would not be found.
  EXPECT_EQ(output.log.size(), 2);

  // Once the file is there, the next lookup finds it.
  const QString meeting = addFile("dog-meeting.wav");
  EXPECT_TRUE(player().sound(PetSound::meeting));
  EXPECT_EQ(output.log.last(), "load " + meeting);
}

TEST_F(SoundPlayerTest, AnEmptyLocatorFindsNothing) {
  addFile("dog-poke.wav");
  const ResourceLocator empty;
  SoundPlayer p(settings, output, empty, clock);
  EXPECT_FALSE(p.resourceURL("dog-poke"));
  EXPECT_FALSE(p.sound(PetSound::poke));
  EXPECT_EQ(output.log, QStringList({"system Pop"}));
}

TEST(PetSoundSystemName, NamesTheStandInForEverySound) {
  EXPECT_EQ(kibblet::systemSoundName(PetSound::poke), "Pop");
  EXPECT_EQ(kibblet::systemSoundName(PetSound::nap), "Submarine");
  EXPECT_EQ(kibblet::systemSoundName(PetSound::lowBattery), "Morse");
  EXPECT_EQ(kibblet::systemSoundName(PetSound::pose), "Glass");
  EXPECT_EQ(kibblet::systemSoundName(PetSound::puzzled), "Basso");
  EXPECT_EQ(kibblet::systemSoundName(PetSound::meeting), "Sosumi");
  EXPECT_EQ(kibblet::systemSoundName(PetSound::wave), "Tink");
  for (PetSound s : kibblet::allPetSounds()) EXPECT_FALSE(kibblet::systemSoundName(s).isEmpty());
}

}  // namespace
