/*
 * Checks how SoundOutputMonitor works out from the default output device whether headphones are in
 * use and whether sound is silenced, and how it counts the changes to each. The fake source keeps
 * device states by number, and changing a state or the default device makes the monitor read
 * again. The reading at construction sets the flags but counts nothing. Further tests cover the
 * order in which listeners move to a new device and their removal at the end.
 */
#include "monitors/SoundOutputMonitor.h"

#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "platform/fake/FakeAudioOutputSource.h"
#include "tests/monitors/Changes.h"

using kibblet::SoundOutputMonitor;
using kibblet::platform::FakeAudioOutputSource;
using kibblet::testing::Changes;
using Transport = kibblet::platform::AudioOutputSource::Transport;
using DataSource = kibblet::platform::AudioOutputSource::DataSource;
using DeviceState = FakeAudioOutputSource::DeviceState;

namespace {
// The neutral state, neither headphones nor silent, from which a test can change one property. The
// values are transport, data source, mute and volume.
DeviceState speakers() { return {Transport::other, DataSource::other, false, 0.5f}; }
}  // namespace

TEST(SoundOutputMonitor, ReadsHeadphonesAndSilenceFromTheDefaultDevice) {
  struct Case {
    const char* name;
    DeviceState device;
    bool headphones;
    bool silenced;
  };
  // An empty value stands for a property the device does not offer. Mute alone is enough for
  // silence, and so is a volume of at most 0.001, which is why 0.0011 is not silent. A volume that
  // cannot be read is not taken for silence. Bluetooth counts as headphones without any data
  // source.
  const Case cases[] = {
      {"Bluetooth without a data source", {Transport::bluetooth, {}, false, 0.5f}, true, false},
      {"built-in output to headphones",
       {Transport::other, DataSource::headphones, false, 0.5f},
       true,
       false},
      {"built-in output to speakers", speakers(), false, false},
      {"nothing readable", {}, false, false},
      {"volume 0.001 is silent", {Transport::other, DataSource::other, false, 0.001f}, false, true},
      {"volume 0.0011 is not", {Transport::other, DataSource::other, false, 0.0011f}, false, false},
      {"muted at full volume", {Transport::other, DataSource::other, true, 1.0f}, false, true},
      {"muted without a volume", {Transport::other, DataSource::other, true, {}}, false, true},
      {"volume 0 without a mute switch",
       {Transport::other, DataSource::other, {}, 0.0f},
       false,
       true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // The first reading, from construction.
    {
      FakeAudioOutputSource output;
      // The device is in place before the monitor exists, so the flags may be true from the start
      // while both counts stay at 0.
      output.setDevice(7, c.device);
      output.setDefaultDevice(7);
      SoundOutputMonitor monitor(output);
      EXPECT_EQ(monitor.isHeadphones(), c.headphones);
      EXPECT_EQ(monitor.isSilenced(), c.silenced);
      EXPECT_EQ(monitor.connectedCount(), 0);
      EXPECT_EQ(monitor.silencedCount(), 0);
    }
    // The same device becoming the default later counts the change.
    {
      FakeAudioOutputSource output;
      output.setDevice(1, speakers());
      output.setDevice(7, c.device);
      output.setDefaultDevice(1);
      SoundOutputMonitor monitor(output);
      // The switch comes from a neutral device, so a flag that is now true has just turned on and
      // counts once.
      output.setDefaultDevice(7);
      EXPECT_EQ(monitor.isHeadphones(), c.headphones);
      EXPECT_EQ(monitor.isSilenced(), c.silenced);
      EXPECT_EQ(monitor.connectedCount(), c.headphones ? 1 : 0);
      EXPECT_EQ(monitor.silencedCount(), c.silenced ? 1 : 0);
    }
  }
}

TEST(SoundOutputMonitor, CountsEachChangeToSilenceAndToHeadphones) {
  FakeAudioOutputSource output;
  output.setDevice(1, speakers());
  output.setDefaultDevice(1);
  SoundOutputMonitor monitor(output);
  Changes<int64_t> silencedCounts([&] { return monitor.silencedCount(); });
  // Reads both flags together, so a change to either one is noticed.
  Changes<std::pair<bool, bool>> flags(
      [&] { return std::pair(monitor.isSilenced(), monitor.isHeadphones()); });

  auto muted = speakers();
  muted.muted = true;
  // Muted, open and muted again enters silence twice; the return to sound in between counts
  // nothing.
  output.setDevice(1, muted);
  output.setDevice(1, speakers());
  output.setDevice(1, muted);
  EXPECT_EQ(monitor.silencedCount(), 2);
  EXPECT_EQ(silencedCounts.seen(), (std::vector<int64_t>{1, 2}));

  // Notices that change nothing change no property.
  const size_t flagChanges = flags.count();
  output.notify(1, kibblet::platform::AudioOutputSource::Property::volume);
  output.notify(1, kibblet::platform::AudioOutputSource::Property::mute);
  EXPECT_EQ(flags.count(), flagChanges);

  auto jack = muted;
  jack.dataSource = DataSource::headphones;
  // These states are all muted, so the silence count stays at 2 while the headphones go on, off
  // and on again.
  output.setDevice(1, jack);
  output.setDevice(1, muted);
  output.setDevice(1, jack);
  EXPECT_TRUE(monitor.isHeadphones());
  EXPECT_EQ(monitor.connectedCount(), 2);
  EXPECT_EQ(monitor.silencedCount(), 2);
}

TEST(SoundOutputMonitor, MovesTheListenersToANewDefaultDeviceBeforeReadingIt) {
  FakeAudioOutputSource output;
  output.setDevice(1, speakers());
  output.setDevice(2, {Transport::bluetooth, {}, false, 0.5f});  // no data source to listen to
  output.setDefaultDevice(1);
  SoundOutputMonitor monitor(output);
  // One listener each for data source, mute and volume; device 2 gets only two, as it has no data
  // source.
  EXPECT_EQ(output.listenerCount(1), 3u);

  // Drops the entries from construction, so the log begins with the switch.
  output.log.clear();
  output.setDefaultDevice(2);
  // Listening comes before reading so that a change between the two is still reported; the other
  // way round it could be missed. Only the first six entries are compared, as later ones do not
  // matter here.
  EXPECT_EQ(output.log.mid(0, 6),
            QStringList({"unlisten 1 dataSource", "unlisten 1 mute", "unlisten 1 volume",
                         "listen 2 mute", "listen 2 volume", "read 2"}));
  EXPECT_EQ(output.listenerCount(1), 0u);
  EXPECT_TRUE(monitor.isHeadphones());
  EXPECT_EQ(monitor.connectedCount(), 1);

  // The old device no longer matters; the new one's volume does.
  auto mutedSpeakers = speakers();
  mutedSpeakers.muted = true;
  output.setDevice(1, mutedSpeakers);
  EXPECT_FALSE(monitor.isSilenced());
  // Silent through its volume alone, as the mute switch is off.
  output.setDevice(2, {Transport::bluetooth, {}, false, 0.0f});
  EXPECT_TRUE(monitor.isSilenced());

  // No default device at all: both flags off, no device listeners left.
  output.setDefaultDevice(0);
  EXPECT_FALSE(monitor.isHeadphones());
  EXPECT_FALSE(monitor.isSilenced());
  EXPECT_EQ(output.listenerCount(2), 0u);
  // Losing the device turns the flags off but leaves the counts as they were: one for the switch
  // to Bluetooth, one for the drop to volume 0.
  EXPECT_EQ(monitor.connectedCount(), 1);
  EXPECT_EQ(monitor.silencedCount(), 1);
}

TEST(SoundOutputMonitor, RemovesItsListenersWhenDestroyed) {
  FakeAudioOutputSource output;
  output.setDevice(1, speakers());
  output.setDefaultDevice(1);
  {
    // The inner scope ends the monitor before the source, whose listener counts can then be
    // checked. Both the listeners on the device and the one for the default device must be gone.
    SoundOutputMonitor monitor(output);
    EXPECT_EQ(output.defaultDeviceListenerCount(), 1u);
  }
  EXPECT_EQ(output.listenerCount(1), 0u);
  EXPECT_EQ(output.defaultDeviceListenerCount(), 0u);
}
