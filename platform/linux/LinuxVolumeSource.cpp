/*
 * Keeps the last mount table read and reports volumes that came or went by comparing it with a
 * fresh one whenever the kernel signals a change. Describing a volume starts from the same table:
 * the path leads to a mount entry, the entry to a device number, and udev leads from there through
 * any device-mapper layers to the disk. A table that cannot be read leaves the previous one in
 * place. The notifier, its descriptor and the handlers live from watch to unwatch.
 */
#include "platform/linux/LinuxVolumeSource.h"

#include <fcntl.h>
#include <libudev.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QObject>
#include <QSocketNotifier>
#include <cctype>
#include <cstdlib>
#include <cstring>
#include <utility>

namespace kibblet::platform {

namespace {
// Owns one udev device reference.
struct Device {
  udev_device* d = nullptr;
  explicit Device(udev_device* device = nullptr) : d(device) {}
  Device(Device&& o) noexcept : d(std::exchange(o.d, nullptr)) {}
  Device& operator=(Device&& o) noexcept {
    // The swap hands the old reference to the moved-from object, whose destructor releases it.
    std::swap(d, o.d);
    return *this;
  }
  ~Device() {
    if (d) udev_device_unref(d);
  }
  explicit operator bool() const { return d != nullptr; }
};

bool startsWith(const char* text, const char* prefix) {
  // udev's getters return null for a value that is absent, so null simply does not match.
  return text && std::strncmp(text, prefix, std::strlen(prefix)) == 0;
}

bool equals(const char* text, const char* other) { return text && std::strcmp(text, other) == 0; }

// A property of the device, or else of its disk (partitions do not always carry them).
const char* property(udev_device* device, udev_device* disk, const char* name) {
  const char* value = udev_device_get_property_value(device, name);
  if (!value && disk) value = udev_device_get_property_value(disk, name);
  return value;
}

// The device a device-mapper device is built on (its first slave), repeated down the stack.
Device underlying(udev* u, Device device) {
  // Each round goes one layer down: dm-1 on dm-0 on sda2 takes two rounds and ends at sda2. The
  // limit of eight bounds the walk.
  for (int depth = 0; depth < 8 && device; ++depth) {
    if (!startsWith(udev_device_get_sysname(device.d), "dm-")) break;
    QDir slaves(QFile::decodeName(udev_device_get_syspath(device.d)) + QStringLiteral("/slaves"));
    const QStringList names = slaves.entryList(QDir::AllEntries | QDir::NoDotAndDotDot, QDir::Name);
    // Without a slave the device-mapper device itself is the answer. A slave that udev cannot find
    // instead makes the result empty, which describe turns into nullopt.
    if (names.isEmpty()) break;
    device = Device(
        udev_device_new_from_subsystem_sysname(u, "block", QFile::encodeName(names.first())));
  }
  return device;
}
}  // namespace

QString LinuxVolumeSource::decodeUdevText(const char* text) {
  if (!text) return {};
  QByteArray out;
  for (const char* p = text; *p; ++p) {
    // The tests run left to right and stop at the first mismatch, so a text ending in the middle
    // of an escape is not read past its terminating zero.
    if (p[0] == '\\' && p[1] == 'x' && std::isxdigit(uchar(p[2])) && std::isxdigit(uchar(p[3]))) {
      const char hex[3] = {p[2], p[3], 0};
      // Bytes are gathered first and decoded as UTF-8 at the end, because one character may span
      // several escapes: "\xc3\xa9" is a single "é".
      out.append(char(std::strtol(hex, nullptr, 16)));
      // Three here and one from the loop pass the four characters of the escape.
      p += 3;
    } else {
      out.append(*p);
    }
  }
  return QString::fromUtf8(out);
}

LinuxVolumeSource::LinuxVolumeSource(QString mountInfoPath)
    : mountInfoPath_(std::move(mountInfoPath)), udev_(udev_new()) {}

LinuxVolumeSource::~LinuxVolumeSource() {
  unwatch();
  if (udev_) udev_unref(udev_);
}

std::optional<std::vector<MountEntry>> LinuxVolumeSource::readTable() const {
  QFile file(mountInfoPath_);
  // nullopt means the table could not be read; an empty table would instead look as if every
  // volume had been unmounted.
  if (!file.open(QIODevice::ReadOnly)) return std::nullopt;
  return parseMountInfo(file.readAll());
}

std::vector<QString> LinuxVolumeSource::mountedVolumes() {
  if (auto table = readTable()) table_ = std::move(*table);
  std::vector<QString> paths;
  for (const auto& e : table_)
    if (e.isVolume()) paths.push_back(e.mountPoint);
  return paths;
}

bool LinuxVolumeSource::watch(Handler mounted, Handler unmounted) {
  unwatch();
  // This descriptor serves only for change notices, since readTable opens the file afresh each
  // time. It is opened before the table is read, so that a mount made in between still raises a
  // notice.
  watchFd_ = open(QFile::encodeName(mountInfoPath_).constData(), O_RDONLY | O_CLOEXEC);
  if (watchFd_ < 0) return false;
  mounted_ = std::move(mounted);
  unmounted_ = std::move(unmounted);
  if (auto table = readTable()) table_ = std::move(*table);
  context_ = std::make_unique<QObject>();
  // The kernel marks a change of the mount table as an exceptional condition (POLLPRI).
  auto* notifier = new QSocketNotifier(watchFd_, QSocketNotifier::Exception, context_.get());
  QObject::connect(notifier, &QSocketNotifier::activated, context_.get(),
                   [this] { tableChanged(); });
  return true;
}

void LinuxVolumeSource::unwatch() {
  // The notifier must go before its descriptor is closed, or it would watch a number that another
  // file may soon reuse.
  context_.reset();
  if (watchFd_ >= 0) close(watchFd_);
  watchFd_ = -1;
  mounted_ = unmounted_ = nullptr;
}

void LinuxVolumeSource::tableChanged() {
  auto table = readTable();
  // The old table stays, so the next successful read still finds the changes missed here.
  if (!table) return;
  const MountChanges changes = compareVolumes(table_, *table);
  // Replaced before the handlers run, so a handler that calls describe finds the new mount in the
  // table.
  table_ = std::move(*table);
  // Copies: a handler may end the watch.
  const Handler unmounted = unmounted_, mounted = mounted_;
  // Unmounts go first: a volume replaced at the same path is reported as gone and then as back.
  for (const QString& path : changes.unmounted)
    if (unmounted) unmounted(path);
  for (const QString& path : changes.mounted)
    if (mounted) mounted(path);
}

std::optional<VolumeDescription> LinuxVolumeSource::describe(const QString& volumePath) {
  if (!udev_) return std::nullopt;
  // Both sides are cleaned, so "/media/card/" matches a mount on "/media/card".
  const QString wanted = QDir::cleanPath(volumePath);
  auto find = [&]() -> const MountEntry* {
    // The last mount on a path is the one visible there.
    for (auto it = table_.rbegin(); it != table_.rend(); ++it)
      if (it->isVolume() && QDir::cleanPath(it->mountPoint) == wanted) return &*it;
    return nullptr;
  };
  const MountEntry* entry = find();
  if (!entry) {
    // The path may have been mounted since the last read. Replacing the table invalidates pointers
    // into it, hence the second search.
    if (auto table = readTable()) table_ = std::move(*table);
    entry = find();
  }
  if (!entry) return std::nullopt;

  dev_t number = makedev(entry->major, entry->minor);
  if (entry->major == 0) {
    // File systems such as btrfs report an anonymous device; the source names the real one.
    struct stat info;
    // A source that is not a block device node has no disk to describe.
    if (stat(QFile::encodeName(entry->source).constData(), &info) != 0 || !S_ISBLK(info.st_mode))
      return std::nullopt;
    number = info.st_rdev;
  }
  Device device = underlying(udev_, Device(udev_device_new_from_devnum(udev_, 'b', number)));
  if (!device) return std::nullopt;
  udev_device* disk = device.d;
  // A partition leads to its whole disk, where the bus, the removable flag and often the model are
  // found.
  if (equals(udev_device_get_devtype(device.d), "partition")) {
    udev_device* parent = udev_device_get_parent_with_subsystem_devtype(device.d, "block", "disk");
    if (parent) disk = parent;  // owned by `device`
  }
  const char* sysname = udev_device_get_sysname(disk);
  const char* bus = property(device.d, disk, "ID_BUS");
  const bool usb = equals(bus, "usb") ||
                   udev_device_get_parent_with_subsystem_devtype(disk, "usb", "usb_device");
  const bool mmc = startsWith(sysname, "mmcblk") ||
                   udev_device_get_parent_with_subsystem_devtype(disk, "mmc", nullptr);
  bool sdMedium = false;
  // One flag set to "1", on the device or its disk, is enough.
  for (const char* key : {"ID_DRIVE_FLASH_SD", "ID_DRIVE_MEDIA_FLASH_SD",
                          "ID_DRIVE_MEDIA_FLASH_SDHC", "ID_DRIVE_MEDIA_FLASH_SDXC"})
    sdMedium = sdMedium || equals(property(device.d, disk, key), "1");

  VolumeDescription d;
  // The order decides where several tests hold: an SD card in a USB reader is "Secure Digital",
  // and a disk with ID_BUS "ata" below a USB device is "USB". If nothing matches, the protocol is
  // left unset.
  if (startsWith(sysname, "loop"))
    d.protocol = QStringLiteral("Virtual Interface");
  else if (mmc || sdMedium)
    d.protocol = QStringLiteral("Secure Digital");
  else if (usb)
    d.protocol = QStringLiteral("USB");
  else if (equals(bus, "ata"))
    d.protocol = QStringLiteral("SATA");
  else if (equals(bus, "scsi"))
    d.protocol = QStringLiteral("SCSI");
  else if (equals(bus, "ieee1394"))
    d.protocol = QStringLiteral("FireWire");
  else if (startsWith(sysname, "nvme"))
    d.protocol = QStringLiteral("PCI-Express");

  const bool removable = equals(udev_device_get_sysattr_value(disk, "removable"), "1");
  d.internal = !(removable || usb || mmc || equals(bus, "ieee1394"));

  // The encoded name is preferred because its escapes keep the spaces that ID_MODEL holds as
  // underscores.
  if (const char* encoded = property(device.d, disk, "ID_MODEL_ENC"))
    d.model = decodeUdevText(encoded).trimmed();
  else if (const char* model = property(device.d, disk, "ID_MODEL"))
    d.model = QString::fromUtf8(model).replace(QLatin1Char('_'), QLatin1Char(' '));
  return d;
}

VolumeSource& VolumeSource::system() {
  static auto* source = new LinuxVolumeSource();
  return *source;
}

}  // namespace kibblet::platform
