/*
 * Tests the freedesktop sound lookup and the Qt sound output with real files written into
 * temporary folders. The lookup tests build small theme trees and check which path comes back for
 * a sound name. The output test goes from files that must be refused to a built-in clip that is
 * stopped, given a volume and played. No check listens for audio, so the tests also run on a
 * machine without a sound device.
 */
#include "platform/linux/QtSoundOutput.h"

#include <gtest/gtest.h>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "platform/linux/FreedesktopSounds.h"

using kibblet::platform::FreedesktopSounds;
using kibblet::platform::QtSoundOutput;

namespace {

// Creates the parent folders first, because opening a QFile for writing does not. A failed ASSERT
// returns from this helper alone, and the calling test goes on.
void write(const QString& path, const QByteArray& bytes) {
  QDir().mkpath(QFileInfo(path).path());
  QFile f(path);
  ASSERT_TRUE(f.open(QIODevice::WriteOnly));
  f.write(bytes);
}

TEST(FreedesktopSounds, FindsTheThemeFileInTheFirstDataFolderThatHasIt) {
  QTemporaryDir home, system;
  const QString stereo = "/sounds/freedesktop/stereo/";
  write(system.path() + stereo + "device-added.oga", "x");
  write(system.path() + stereo + "bell.wav", "x");
  write(home.path() + stereo + "bell.ogg", "x");
  // Folder order decides before file type: home comes first, so its bell.ogg beats the system's
  // bell.wav. Purr has no file in home, so the search goes on to the system folder.
  const FreedesktopSounds theme({home.path(), system.path()});
  EXPECT_EQ(theme.find("Purr"), system.path() + stereo + "device-added.oga");
  EXPECT_EQ(theme.find("Ping"), home.path() + stereo + "bell.ogg");
  EXPECT_FALSE(theme.find("Pop"));    // stand-in not installed
  EXPECT_FALSE(theme.find("Quack"));  // no stand-in at all
  EXPECT_FALSE(FreedesktopSounds({}).find("Purr"));
}

TEST(FreedesktopSounds, EverySystemSoundOfThePetsHasAStandIn) {
  for (const char* name : {"Pop", "Submarine", "Blow", "Hero", "Frog", "Morse", "Funk", "Bottle",
                           "Tink", "Purr", "Ping", "Glass", "Basso", "Sosumi"}) {
    EXPECT_FALSE(FreedesktopSounds::eventFor(name).isEmpty()) << name;
  }
}

TEST(QtSoundOutput, LoadsOnlyReadableSoundsAndPlaysSilentlyWithoutADevice) {
  QTemporaryDir dir;
  write(dir.filePath("noise.wav"), "not a wave at all");
  write(dir.filePath("empty.mp3"), "");
  // The length 24 is passed because the literal holds zero bytes; without it the array would end
  // at the first one, after five bytes.
  QByteArray floatWave("RIFF\x24\0\0\0WAVEfmt \x10\0\0\0\x03\0\x01\0", 24);
  floatWave += QByteArray(16, '\0');
  write(dir.filePath("float.wav"), floatWave);

  QtSoundOutput output{FreedesktopSounds({})};
  EXPECT_FALSE(output.load(dir.filePath("missing.wav")));
  EXPECT_FALSE(output.load(dir.filePath("noise.wav")));
  EXPECT_FALSE(output.load(dir.filePath("empty.mp3")));
  EXPECT_TRUE(QtSoundOutput::isPlayableWave(dir.filePath("float.wav")));
  EXPECT_FALSE(output.systemSound("Purr"));  // no theme folders

  // A built-in sound loads and plays (silently where the machine has no audio device).
  const auto clip = output.load(":/kibblet/sounds/dog-poke.wav");
  ASSERT_TRUE(clip);
  clip->stop();
  clip->setVolume(0.5f);
  clip->play();
  clip->stop();
}

}  // namespace
