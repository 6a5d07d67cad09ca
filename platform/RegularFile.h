#pragma once
// Reading files that come from outside: only regular files (after links), never more than a
// limit that fits what the file holds. A FIFO, a device such as /dev/zero, a folder or a file
// over the limit reads as unreadable, without blocking and without reading it.
#include <QByteArray>
#include <QFile>
#include <QString>
#include <optional>

namespace kibblet::platform {

// Opens `file` on `path` for reading when `path` is a regular file of at most `maxBytes`.
bool openRegularFile(QFile& file, const QString& path, qint64 maxBytes);

// The whole of the regular file at `path`, or none when it is missing, not a regular file,
// larger than `maxBytes` (also when it grows past it while read) or fails to read.
std::optional<QByteArray> readRegularFile(const QString& path, qint64 maxBytes);

}  // namespace kibblet::platform
