#include "platform/JsonDocument.h"

namespace kibblet::platform {

QJsonDocument parseJsonDocument(const QByteArray& bytes, QJsonParseError* error) {
  static const QByteArray kMark("\xEF\xBB\xBF");
  QByteArray text = bytes.startsWith(kMark) ? bytes.mid(kMark.size()) : bytes;
  // Every U+FEFF left is written as the escape \ufeff, which Qt keeps; one right after an odd
  // run of backslashes ends an escape and is left as it is (the text is not valid JSON then).
  if (text.contains(kMark)) {
    QByteArray out;
    out.reserve(text.size() + text.size() / 8);
    qsizetype backslashes = 0;
    for (qsizetype i = 0; i < text.size();) {
      if (text.at(i) == '\xEF' && text.mid(i, 3) == kMark && backslashes % 2 == 0) {
        out += "\\ufeff";
        i += 3;
        backslashes = 0;
        continue;
      }
      backslashes = text.at(i) == '\\' ? backslashes + 1 : 0;
      out += text.at(i);
      ++i;
    }
    text = std::move(out);
  }
  return QJsonDocument::fromJson(text, error);
}

}  // namespace kibblet::platform
