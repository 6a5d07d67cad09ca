/*
 * Turns mount and unmount events into counts, with drives_ remembering the kind of each reported
 * volume. The kind is stored at mount and looked up at unmount, so a volume that is already gone
 * need not be described again. start() subscribes and then fills the map without counting; stop()
 * empties it.
 */
#include "monitors/DriveMonitor.h"

#include "monitors/RunningSwitch.h"

#include <QDir>

namespace kibblet {

namespace {
// Inserts and lookups both use this form, so "/media/usb/" and "/media/usb" are one key. The
// cleaning is purely textual and resolves no symbolic links.
QString standardized(const QString& path) { return QDir::cleanPath(path); }
}  // namespace

std::optional<DriveKind> DriveMonitor::classify(const platform::VolumeDescription& d) {
  // A device that does not say whether it is internal is taken as internal, and so is ignored
  // unless its protocol marks it as an SD card.
  const bool internal = d.internal.value_or(true);
  const QString model = d.model.value_or(QString()).toLower();
  // Tested before the internal flag, so a card in a built-in reader is still reported.
  if (d.protocol == QLatin1String("Secure Digital")) return DriveKind::sdCard;
  if (d.protocol == QLatin1String("Virtual Interface")) return std::nullopt;
  if (model.contains(QLatin1String("disk image")) || internal) return std::nullopt;
  // The model is already lowercased, so these words must be lowercase too: an external "Generic
  // SDXC Reader" becomes sdCard, while an external model with none of the words is a plain drive.
  for (const char* word : {"sd card", "sdxc", "sdhc", "card reader", "microsd"})
    if (model.contains(QLatin1String(word))) return DriveKind::sdCard;
  return DriveKind::drive;
}

DriveMonitor::DriveMonitor(platform::VolumeSource& volumes)
    : volumes_(volumes), alive_(std::make_shared<DriveMonitor*>(this)) {}

DriveMonitor::~DriveMonitor() {
  alive_.reset();
  if (isRunning_.peek()) volumes_.unwatch();
}

void DriveMonitor::setIsRunning(bool running) {
  switchRunning(
      isRunning_, running, [this] { start(); }, [this] { stop(); });
}

std::optional<DriveKind> DriveMonitor::classify(const QString& volumePath) {
  const auto description = volumes_.describe(volumePath);
  if (!description) return std::nullopt;
  return classify(*description);
}

void DriveMonitor::start() {
  std::weak_ptr<DriveMonitor*> weak = alive_;
  volumes_.watch(
      [weak](const QString& path) {
        if (auto self = weak.lock()) (*self)->mounted(path);
      },
      [weak](const QString& path) {
        if (auto self = weak.lock()) (*self)->unmounted(path);
      });
  // Volumes already there are recorded silently, so that ejecting one is reported later.
  for (const QString& path : volumes_.mountedVolumes())
    if (auto kind = classify(path)) drives_.insert(standardized(path), *kind);
}

void DriveMonitor::stop() {
  volumes_.unwatch();
  drives_.clear();
}

void DriveMonitor::mounted(const QString& volumePath) {
  const auto kind = classify(volumePath);
  if (!kind) return;
  drives_.insert(standardized(volumePath), *kind);
  latestKind_.set(*kind);
  mountedCount_.set(mountedCount_.peek() + 1);
}

void DriveMonitor::unmounted(const QString& volumePath) {
  const auto it = drives_.constFind(standardized(volumePath));
  // Volumes that classify() turned down were never stored, so their unmounting ends here
  // uncounted.
  if (it == drives_.constEnd()) return;
  // Copied out first, because erasing the entry invalidates the iterator.
  const DriveKind kind = it.value();
  drives_.erase(it);
  latestEjectedKind_.set(kind);
  ejectedCount_.set(ejectedCount_.peek() + 1);
}

}  // namespace kibblet
