// A U+FEFF at the start of a string or key is a character like any other, in the settings file
// as in any document Qt's reader is given.
#include "platform/JsonDocument.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QJsonArray>
#include <QJsonObject>
#include <QTemporaryDir>

#include "platform/UserDefaults.h"

using namespace kibblet::platform;

TEST(JsonDocument, EveryU_FEFFIsKept) {
  const QString mark(QChar(0xFEFF));
  const struct {
    QByteArray text;
    std::optional<QJsonValue> value;  // of key "k" (or of the key "<mark>k"); none: not JSON
  } cases[] = {
      {"{\"k\": \"\xEF\xBB\xBFv\"}", QJsonValue(mark + "v")},
      {"\xEF\xBB\xBF{\"k\": \"\xEF\xBB\xBF\"}", QJsonValue(mark)},  // the document's mark skipped
      {"{\"\xEF\xBB\xBFk\": 1}", QJsonValue(1)},
      {"{\"k\": [\"\\\\\xEF\xBB\xBF\"]}", QJsonValue(QJsonArray{"\\" + mark})},
      {"{\"k\": \"\\\xEF\xBB\xBF\"}", std::nullopt},  // a backslash before it: no escape
      {"\xEF\xBB\xBF\xEF\xBB\xBF{}", std::nullopt},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text.toStdString());
    QJsonParseError error{};
    const QJsonDocument doc = parseJsonDocument(c.text, &error);
    ASSERT_EQ(error.error == QJsonParseError::NoError, c.value.has_value());
    if (!c.value) continue;
    const QJsonObject o = doc.object();
    EXPECT_EQ(o.contains("k") ? o.value("k") : o.value(mark + "k"), *c.value);
  }
}

TEST(JsonDocument, SettingsKeepALeadingU_FEFF) {
  QTemporaryDir dir;
  const QString path = dir.path() + "/settings.json";
  const QString name = QString(QChar(0xFEFF)) + "Biscuit";
  UserDefaults::atFile(path)->setString("petName", name);
  EXPECT_EQ(UserDefaults::atFile(path)->string("petName"), name);
}
