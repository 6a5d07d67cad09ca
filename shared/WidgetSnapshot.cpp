/*
 * Converts the snapshot to and from JSON, with the checks on its fields in fromJsonObject, so that
 * decode only has to reject bytes that do not parse to an object.
 */
#include "shared/WidgetSnapshot.h"

#include <QJsonDocument>
#include <QJsonValue>

#include "platform/JsonDocument.h"

namespace kibblet {

namespace {
// A JSON number that is a whole number an int64 can hold exactly.
std::optional<int64_t> integral(const QJsonValue& v) {
  if (!v.isDouble()) return std::nullopt;
  // toInteger returns its default when the number is no exact integer, so two different defaults
  // expose that case: 2.5 gives 0 and 1 and fails, while 40 gives 40 twice.
  const qint64 a = v.toInteger(0);
  const qint64 b = v.toInteger(1);
  if (a != b) return std::nullopt;
  return a;
}
}  // namespace

QJsonObject WidgetSnapshot::toJsonObject() const {
  QJsonObject o;
  o.insert(kMoodKey, mood);
  o.insert(kPercentKey, qint64(percent));
  if (wish) o.insert(kWishKey, *wish);
  o.insert(kTodayKey, today);
  return o;
}

QByteArray WidgetSnapshot::encode() const {
  return QJsonDocument(toJsonObject()).toJson(QJsonDocument::Compact);
}

std::optional<WidgetSnapshot> WidgetSnapshot::fromJsonObject(const QJsonObject& o) {
  const QJsonValue mood = o.value(kMoodKey);
  const QJsonValue today = o.value(kTodayKey);
  const QJsonValue wish = o.value(kWishKey);
  const auto percent = integral(o.value(kPercentKey));
  if (!mood.isString() || !today.isString() || !percent) return std::nullopt;
  WidgetSnapshot s;
  s.mood = mood.toString();
  s.percent = *percent;
  s.today = today.toString();
  // A missing or null wish leaves s.wish unset; a wish of another type, such as a number, rejects
  // the whole record.
  if (wish.isString())
    s.wish = wish.toString();
  else if (!wish.isUndefined() && !wish.isNull())
    return std::nullopt;
  return s;
}

std::optional<WidgetSnapshot> WidgetSnapshot::decode(const QByteArray& bytes) {
  QJsonParseError error{};
  const QJsonDocument doc = platform::parseJsonDocument(bytes, &error);
  if (error.error != QJsonParseError::NoError || !doc.isObject()) return std::nullopt;
  return fromJsonObject(doc.object());
}

}  // namespace kibblet
