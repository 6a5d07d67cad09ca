/*
 * Checks how DriveMonitor sorts volumes into drives, SD cards and ones it ignores, and how it
 * reports their mounts and ejects. A fake volume source supplies the events. The monitor remembers
 * the kind of a volume by path, at its mount or at a start, because an eject no longer comes with
 * a description. Ejects of paths it has not recorded are therefore not counted, and volumes found
 * at a start are recorded without a mount being reported.
 */
#include "monitors/DriveMonitor.h"

#include <gtest/gtest.h>

#include <vector>

#include "platform/fake/FakeVolumeSource.h"
#include "tests/monitors/Changes.h"

using kibblet::DriveKind;
using kibblet::DriveMonitor;
using kibblet::platform::FakeVolumeSource;
using kibblet::platform::VolumeDescription;
using kibblet::testing::Changes;

namespace {
VolumeDescription usbStick() { return {"USB", false, "Cruzer Blade"}; }
// Marked internal, as a built-in card reader may be, and still reported as a card; the internal
// flag rules out only other devices.
VolumeDescription sdCard() { return {"Secure Digital", true, "SD32G"}; }
VolumeDescription diskImage() { return {"Virtual Interface", false, {}}; }
VolumeDescription internalDisk() { return {"SATA", true, "Samsung SSD 870"}; }
const QString kStick = QStringLiteral("/media/pat/STICK");
const QString kCard = QStringLiteral("/media/pat/CARD");
}  // namespace

TEST(DriveMonitor, ClassifiesDevices) {
  struct Case {
    VolumeDescription description;
    std::optional<DriveKind> kind;
  };
  // The cases fix the order of the rules. A Secure Digital connection wins even when the model
  // says Disk Image, while a virtual interface loses even when the model says SD Card. Over USB, a
  // disk image model is refused in any letter case, and a card-like model turns a drive into a
  // card.
  const Case cases[] = {
      {usbStick(), DriveKind::drive},
      {{"USB", false, {}}, DriveKind::drive},
      {{"Secure Digital", true, {}}, DriveKind::sdCard},
      {{"Secure Digital", {}, "Disk Image"}, DriveKind::sdCard},
      {{"USB", false, "USB3.0 CRW-SDXC"}, DriveKind::sdCard},
      {{{}, false, "Multi Card Reader"}, DriveKind::sdCard},
      {{"USB", false, "MicroSD adapter"}, DriveKind::sdCard},
      {{"USB", false, "SD Card"}, DriveKind::sdCard},
      {{"USB", false, "sdhc"}, DriveKind::sdCard},
      {diskImage(), std::nullopt},
      {{"Virtual Interface", false, "SD Card"}, std::nullopt},
      {{"USB", false, "Virtual DISK IMAGE"}, std::nullopt},
      {internalDisk(), std::nullopt},
      {{"USB", {}, "Cruzer Blade"}, std::nullopt},  // no internal flag counts as internal
      {{{}, {}, {}}, std::nullopt},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.description.model.value_or("(no model)").toStdString());
    EXPECT_EQ(DriveMonitor::classify(c.description), c.kind);
  }
}

TEST(DriveMonitor, ReportsMountsAndEjectsOfDrivesAndCards) {
  FakeVolumeSource volumes;
  DriveMonitor monitor(volumes);
  monitor.setIsRunning(true);
  monitor.setIsRunning(true);
  ASSERT_TRUE(volumes.isWatching());

  // Each kind is in place before its count rises.
  using Seen = std::pair<int64_t, DriveKind>;
  // Each observer reads both values, so a change to either adds an entry, and the entries show
  // which of the two was written first.
  Changes<Seen> mounts([&] { return Seen(monitor.mountedCount(), monitor.latestKind()); });
  Changes<Seen> ejects([&] { return Seen(monitor.ejectedCount(), monitor.latestEjectedKind()); });

  volumes.mount(kStick, usbStick());
  volumes.mount(kCard, sdCard());
  volumes.mount("/media/pat/image", diskImage());
  volumes.mount("/boot", internalDisk());
  volumes.mount("/media/pat/unknown", std::nullopt);
  EXPECT_EQ(monitor.mountedCount(), 2);
  EXPECT_EQ(monitor.latestKind(), DriveKind::sdCard);

  // The device is gone by the time of the eject; the kind recorded at the mount is reported.
  volumes.eject(kCard);
  volumes.eject("/media/pat/image");
  volumes.eject("/boot");
  volumes.eject("/media/pat/unknown");
  volumes.eject(kStick);
  EXPECT_EQ(monitor.ejectedCount(), 2);
  // The stick adds one entry because the kind was already drive and only the count changed. The
  // card adds two: the kind changes while the count is still 1, then the count becomes 2.
  EXPECT_EQ(
      mounts.seen(),
      (std::vector<Seen>{{1, DriveKind::drive}, {1, DriveKind::sdCard}, {2, DriveKind::sdCard}}));
  // Both ejects change the kind, so each adds two entries, the kind first and the count after it.
  EXPECT_EQ(ejects.seen(), (std::vector<Seen>{{0, DriveKind::sdCard},
                                              {1, DriveKind::sdCard},
                                              {1, DriveKind::drive},
                                              {2, DriveKind::drive}}));
}

TEST(DriveMonitor, RecordsTheVolumesMountedAtEachStartSilently) {
  FakeVolumeSource volumes;
  volumes.mount(kCard, sdCard());
  volumes.mount("/", internalDisk());
  DriveMonitor monitor(volumes);
  monitor.setIsRunning(true);
  EXPECT_EQ(monitor.mountedCount(), 0);

  // Mounted before the start, ejected while running: reported with the kind recorded then.
  volumes.eject(kCard + "/");
  // The eject path ends in a slash that the mount path lacked; the two must still match.
  EXPECT_EQ(monitor.ejectedCount(), 1);
  EXPECT_EQ(monitor.latestEjectedKind(), DriveKind::sdCard);

  // While stopped nothing is seen; a drive mounted then is recorded at the next start, so its
  // eject is reported, and its mount never is.
  monitor.setIsRunning(false);
  EXPECT_FALSE(volumes.isWatching());
  volumes.mount(kStick, usbStick());
  volumes.eject("/");
  monitor.setIsRunning(true);
  volumes.eject(kStick);
  EXPECT_EQ(monitor.mountedCount(), 0);
  EXPECT_EQ(monitor.ejectedCount(), 2);
  EXPECT_EQ(monitor.latestEjectedKind(), DriveKind::drive);

  // A volume that cannot be described at the start is not recorded.
  monitor.setIsRunning(false);
  volumes.mount(kCard, std::nullopt);
  monitor.setIsRunning(true);
  volumes.eject(kCard);
  // Still 2, since no kind was recorded for the card at this start.
  EXPECT_EQ(monitor.ejectedCount(), 2);
}

TEST(DriveMonitor, TheSamePathMountedTwiceCountsTwiceAndIsEjectedOnce) {
  FakeVolumeSource volumes;
  DriveMonitor monitor(volumes);
  monitor.setIsRunning(true);
  volumes.mount(kStick, usbStick());
  // With its trailing slash this is the same path, so the card replaces the stick's record while
  // the mount still counts. The first eject reports the card and removes the record, leaving
  // nothing for the second.
  volumes.mount(kStick + "/", sdCard());
  EXPECT_EQ(monitor.mountedCount(), 2);
  volumes.eject(kStick);
  volumes.eject(kStick);
  EXPECT_EQ(monitor.ejectedCount(), 1);
  EXPECT_EQ(monitor.latestEjectedKind(), DriveKind::sdCard);
}
