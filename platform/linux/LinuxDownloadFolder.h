#pragma once
// A Downloads folder on Linux: listed with readdir, watched with inotify, and the origin record
// of a file read from its `user.xdg.origin.url` extended attribute, which browsers and download
// tools set to the address a file came from.
#include <QString>
#include <memory>

#include "platform/DownloadFolderSource.h"

namespace kibblet::platform {

class InotifyWatch;

class LinuxDownloadFolder final : public DownloadFolderSource {
 public:
  static constexpr const char* kOriginAttribute = "user.xdg.origin.url";

  // The folder at `path`; an empty path is no folder.
  explicit LinuxDownloadFolder(QString path);
  ~LinuxDownloadFolder() override;

  std::optional<QString> folder() const override;
  std::optional<std::set<QString>> list(const QString& folder) override;
  bool watch(const QString& folder, std::function<void()> onChange) override;
  void unwatch() override;
  std::optional<QByteArray> originRecord(const QString& path) override;

 private:
  QString path_;
  std::function<void()> onChange_;
  std::unique_ptr<InotifyWatch> inotify_;
};

}  // namespace kibblet::platform
