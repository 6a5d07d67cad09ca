#pragma once
// Whole-file writes that readers never see half done: a temporary file in the same folder,
// flushed, then renamed over the target.
#include <QByteArray>
#include <QString>

namespace kibblet::platform {

// Writes `bytes` to `path` atomically. The folder must exist. Returns false on any failure, in
// which case the old file (if any) is left as it was.
bool writeFileAtomically(const QString& path, const QByteArray& bytes);

// Renames an unreadable file aside as "<name>.<yyyyMMdd-HHmmss>" (with a counter when that name
// is taken), so that what the user had is kept. Returns the new path, or empty on failure.
QString moveAside(const QString& path);

}  // namespace kibblet::platform
