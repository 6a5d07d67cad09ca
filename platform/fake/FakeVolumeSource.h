#pragma once
// Volumes mounted and ejected by a test.
#include <QMap>
#include <algorithm>

#include "platform/VolumeSource.h"

namespace kibblet::platform {

class FakeVolumeSource final : public VolumeSource {
 public:
  std::vector<QString> volumes;
  QMap<QString, VolumeDescription> descriptions;  // by volume path; others cannot be described

  // Mounts a volume on a device described by `description`, reporting it when watched.
  void mount(const QString& path, std::optional<VolumeDescription> description) {
    volumes.push_back(path);
    if (description)
      descriptions[path] = *description;
    else
      descriptions.remove(path);
    if (mounted_) mounted_(path);
  }
  // Unmounts a volume; its device goes with it.
  void eject(const QString& path) {
    std::erase(volumes, path);
    descriptions.remove(path);
    if (unmounted_) unmounted_(path);
  }
  bool isWatching() const { return bool(mounted_); }

  std::vector<QString> mountedVolumes() override { return volumes; }
  bool watch(Handler mounted, Handler unmounted) override {
    mounted_ = std::move(mounted);
    unmounted_ = std::move(unmounted);
    return true;
  }
  void unwatch() override { mounted_ = unmounted_ = nullptr; }
  std::optional<VolumeDescription> describe(const QString& path) override {
    if (!descriptions.contains(path)) return std::nullopt;
    return descriptions.value(path);
  }

 private:
  Handler mounted_, unmounted_;
};

}  // namespace kibblet::platform
