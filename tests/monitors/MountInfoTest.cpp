/*
 * Feeds text in the kernel's mountinfo format to the mount parser, the volume comparison and the
 * Linux volume source, and checks what each makes of it. One shared table runs through the tests:
 * it is parsed directly, taken as the earlier state of a comparison, and written to a temporary
 * file that a source reads by path. The decoding of escaped udev strings is tested separately,
 * with no table at all.
 */
#include "platform/linux/MountInfo.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

#include "platform/linux/LinuxVolumeSource.h"

using kibblet::platform::compareVolumes;
using kibblet::platform::LinuxVolumeSource;
using kibblet::platform::MountEntry;
using kibblet::platform::parseMountInfo;

namespace {
// In the text the parser sees, \040 is the octal escape for a space and \134 the one for a
// backslash. Between none and two optional fields stand before the lone hyphen, so the filesystem
// type cannot be found at a fixed column.
const char* kTable =
    "22 1 8:2 / / rw,relatime shared:1 - ext4 /dev/sda2 rw,errors=remount-ro\n"
    "23 22 0:21 / /proc rw,nosuid,nodev,noexec,relatime shared:12 - proc proc rw\n"
    "24 22 0:5 / /dev rw,nosuid - devtmpfs udev rw,size=8000000k\n"
    "41 22 0:35 / /home rw,relatime shared:30 - btrfs /dev/nvme0n1p3 rw,ssd,subvol=/home\n"
    "this line is not a mount\n"
    "42 22 8:17 / /media/pat/My\\040Stick rw,nosuid,nodev shared:200 master:3 - vfat "
    "/dev/sdb1 rw,fmask=0022\n"
    "43 22 7:0 / /media/pat/Back\\134slash ro,relatime - iso9660 /dev/loop0 ro\n"
    "44 22 0:50 / /run/user/1000 rw - tmpfs tmpfs rw,mode=700\n";
}  // namespace

TEST(MountInfo, ParsesEntriesWithEscapesAndOptionalFields) {
  const auto entries = parseMountInfo(kTable);
  // Eight lines give seven entries: the one that is no mount is skipped, and parsing goes on after
  // it.
  ASSERT_EQ(entries.size(), 7u);
  EXPECT_EQ(entries[0], (MountEntry{22, 1, 8, 2, "/", "/", "ext4", "/dev/sda2"}));
  EXPECT_EQ(entries[3], (MountEntry{41, 22, 0, 35, "/", "/home", "btrfs", "/dev/nvme0n1p3"}));
  EXPECT_EQ(entries[4],
            (MountEntry{42, 22, 8, 17, "/", "/media/pat/My Stick", "vfat", "/dev/sdb1"}));
  EXPECT_EQ(entries[5].mountPoint, "/media/pat/Back\\slash");

  // proc, devtmpfs and tmpfs drop out here while the read-only loop image stays; the order is that
  // of the table.
  std::vector<QString> volumes;
  for (const auto& e : entries)
    if (e.isVolume()) volumes.push_back(e.mountPoint);
  EXPECT_EQ(volumes,
            (std::vector<QString>{"/", "/home", "/media/pat/My Stick", "/media/pat/Back\\slash"}));

  EXPECT_TRUE(parseMountInfo("").empty());
  EXPECT_TRUE(parseMountInfo("1 2 8:1 / /x rw - ext4\n").empty());          // no source
  EXPECT_TRUE(parseMountInfo("1 2 8 / /x rw - ext4 /dev/a rw\n").empty());  // no minor
}

TEST(MountInfo, ComparesVolumesByMountId) {
  const auto before = parseMountInfo(kTable);
  // Mount 42 is gone and 45 has its device and path under a new id, so that path is expected in
  // both lists. The tmpfs with id 47 is new as well, but it is no volume and goes unreported.
  const auto after = parseMountInfo(
      "22 1 8:2 / / rw - ext4 /dev/sda2 rw\n"
      "41 22 0:35 / /home rw - btrfs /dev/nvme0n1p3 rw\n"
      "43 22 7:0 / /media/pat/Back\\134slash ro - iso9660 /dev/loop0 ro\n"
      "45 22 8:17 / /media/pat/My\\040Stick rw - vfat /dev/sdb1 rw\n"  // mounted again
      "46 22 8:33 / /media/pat/CARD rw - exfat /dev/sdc1 rw\n"
      "47 22 0:51 / /tmp rw - tmpfs tmpfs rw\n");
  const auto changes = compareVolumes(before, after);
  EXPECT_EQ(changes.unmounted, (std::vector<QString>{"/media/pat/My Stick"}));
  EXPECT_EQ(changes.mounted, (std::vector<QString>{"/media/pat/My Stick", "/media/pat/CARD"}));
  EXPECT_TRUE(compareVolumes(after, after).mounted.empty());
}

TEST(LinuxVolumeSource, ListsTheVolumesOfAMountTable) {
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  QFile table(dir.filePath("mountinfo"));
  ASSERT_TRUE(table.open(QIODevice::WriteOnly));
  table.write(kTable);
  // Closing writes out what QFile has buffered, so the source finds the whole table when it opens
  // the path.
  table.close();
  LinuxVolumeSource source(table.fileName());
  EXPECT_EQ(source.mountedVolumes(),
            (std::vector<QString>{"/", "/home", "/media/pat/My Stick", "/media/pat/Back\\slash"}));
  EXPECT_EQ(source.describe("/run/user/1000"), std::nullopt);  // not a volume
  EXPECT_TRUE(LinuxVolumeSource(dir.filePath("missing")).mountedVolumes().empty());
}

TEST(LinuxVolumeSource, DecodesUdevText) {
  EXPECT_EQ(LinuxVolumeSource::decodeUdevText("Card\\x20Reader\\x20\\x20"), "Card Reader  ");
  // The two escapes are the bytes of one UTF-8 character, so the bytes must be put together before
  // the text is converted.
  EXPECT_EQ(LinuxVolumeSource::decodeUdevText("SD\\xc3\\xa9"), QString::fromUtf8("SD\xc3\xa9"));
  // An escape with one hex digit is incomplete and stays as it was written.
  EXPECT_EQ(LinuxVolumeSource::decodeUdevText("odd\\x2"), "odd\\x2");
  EXPECT_EQ(LinuxVolumeSource::decodeUdevText(nullptr), "");
}
