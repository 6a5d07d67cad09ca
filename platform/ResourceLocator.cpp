/*
 * Turns a resource name into a path by probing folders_ in order, and a path into a URL. Nothing
 * is cached, so a lookup after setFolders sees the new folders at once.
 */
#include "platform/ResourceLocator.h"

#include <QFileInfo>

namespace kibblet::platform {

ResourceLocator& ResourceLocator::bundle() {
  // Built on first use and then shared, so a setFolders on it reaches every caller of bundle().
  static ResourceLocator shared(bundleFolders());
  return shared;
}

QStringList ResourceLocator::bundleFolders() {
  return {QStringLiteral(":/kibblet"), QStringLiteral(":/kibblet/sounds"),
          QStringLiteral(":/kibblet/icons")};
}

std::optional<QString> ResourceLocator::path(const QString& name, const QString& extension) const {
  const QString file = name + QLatin1Char('.') + extension;
  for (const QString& folder : folders_) {
    const QString candidate = folder + QLatin1Char('/') + file;
    const QFileInfo info(candidate);
    if (info.isFile() && info.isReadable()) return candidate;
  }
  return std::nullopt;
}

std::optional<QString> ResourceLocator::find(const QString& name,
                                             const QStringList& extensions) const {
  // Extensions form the outer loop, so each one is tried in all folders before the next.
  for (const QString& extension : extensions) {
    if (auto found = path(name, extension)) return found;
  }
  return std::nullopt;
}

QUrl ResourceLocator::url(const QString& path) {
  // ":/kibblet/a.png" becomes "qrc:/kibblet/a.png".
  if (path.startsWith(QLatin1Char(':'))) return QUrl(QStringLiteral("qrc") + path);
  return QUrl::fromLocalFile(path);
}

}  // namespace kibblet::platform
