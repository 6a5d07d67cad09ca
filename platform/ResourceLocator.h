#pragma once
// Finds Kibblet's built-in resources by name and extension. The shared locator searches the
// resources compiled into the executable (":/kibblet" and its "sounds" and "icons" folders);
// tests point it at a folder of their own, or at none, so nothing built in is found.
#include <QString>
#include <QStringList>
#include <QUrl>
#include <optional>

namespace kibblet::platform {

class ResourceLocator {
 public:
  // Searches `folders` in order: resource folders (":/...") or folders on disk.
  explicit ResourceLocator(QStringList folders = {}) : folders_(std::move(folders)) {}

  // The locator over the compiled-in resources.
  static ResourceLocator& bundle();
  static QStringList bundleFolders();

  const QStringList& folders() const { return folders_; }
  void setFolders(QStringList folders) { folders_ = std::move(folders); }

  // The path of the file `name`.`extension` in the first folder that holds one.
  std::optional<QString> path(const QString& name, const QString& extension) const;
  // The first path found over `extensions`, in their order: an earlier extension wins over a
  // later one whichever folder holds it.
  std::optional<QString> find(const QString& name, const QStringList& extensions) const;

  // A URL for a path this locator gave: "qrc:" for a compiled-in resource, "file:" otherwise.
  static QUrl url(const QString& path);

 private:
  QStringList folders_;
};

}  // namespace kibblet::platform
