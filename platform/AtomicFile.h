#pragma once
// Whole-file writes that readers never see half done: a temporary file in the same folder,
// written in full, flushed to the disk, then renamed over the target.
#include <QByteArray>
#include <QString>

namespace kibblet::platform {

// Writes `bytes` to `path` atomically. The folder must exist. Returns false on any failure (a
// short or failed write, as on a full disk, a failed flush or rename, a target that is not a
// regular file), in which case the old file (if any) is left as it was. The old file's
// permissions carry over.
bool writeFileAtomically(const QString& path, const QByteArray& bytes);

// Renames an unreadable file aside as "<name>.<yyyyMMdd-HHmmss>" (with a counter when that name
// is taken), so that what the user had is kept. Returns the new path, or empty on failure.
QString moveAside(const QString& path);

}  // namespace kibblet::platform
