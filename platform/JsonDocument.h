#pragma once
// Qt's JSON reader drops a U+FEFF written as such at the start of any string or key, as if it
// were a byte-order mark; parseJsonDocument keeps every code point (a byte-order mark before
// the document is still skipped).
#include <QByteArray>
#include <QJsonDocument>
#include <QJsonParseError>

namespace kibblet::platform {

QJsonDocument parseJsonDocument(const QByteArray& bytes, QJsonParseError* error = nullptr);

}  // namespace kibblet::platform
