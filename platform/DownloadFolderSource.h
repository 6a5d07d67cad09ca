#pragma once
// The folder downloads arrive in: its listing, its changes and the origin record browsers leave
// on a downloaded file.
#include <QByteArray>
#include <QString>
#include <functional>
#include <optional>
#include <set>

namespace kibblet::platform {

class DownloadFolderSource {
 public:
  virtual ~DownloadFolderSource() = default;

  // The Downloads folder, or none when there is none.
  virtual std::optional<QString> folder() const = 0;

  // The names of the folder's entries (not recursive, hidden ones included), or none when the
  // folder cannot be read.
  virtual std::optional<std::set<QString>> list(const QString& folder) = 0;

  // Calls `onChange` on the main thread whenever an entry of `folder` is added, removed or
  // renamed, or the folder itself is moved or deleted, until unwatch(). Replaces an earlier
  // watch. False when the folder cannot be watched.
  virtual bool watch(const QString& folder, std::function<void()> onChange) = 0;
  virtual void unwatch() = 0;

  // The origin record of the file at `path`, exactly as stored; none when the file has none or
  // it cannot be read whole.
  virtual std::optional<QByteArray> originRecord(const QString& path) = 0;

  // The XDG download folder; the record is the `user.xdg.origin.url` extended attribute.
  static DownloadFolderSource& system();
};

}  // namespace kibblet::platform
