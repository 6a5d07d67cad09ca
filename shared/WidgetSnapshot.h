#pragma once
// The one record the application and its desktop widget share: a small JSON file with the pet's
// mood, its happiness percent, an optional wish and the line of the day. The application writes
// it; the widget reads it. This is the only definition of the format.
#include <QByteArray>
#include <QJsonObject>
#include <QString>
#include <cstdint>
#include <optional>

namespace kibblet {

struct WidgetSnapshot {
  QString mood;
  int64_t percent = 0;
  std::optional<QString> wish;
  QString today;

  static constexpr const char* kFileName = "WidgetSnapshot.json";
  // A larger snapshot, or one that is not a regular file, is not read.
  static constexpr qint64 kMaxFileBytes = 1024 * 1024;

  // The four keys of the JSON object.
  static constexpr const char* kMoodKey = "mood";
  static constexpr const char* kPercentKey = "percent";
  static constexpr const char* kWishKey = "wish";
  static constexpr const char* kTodayKey = "today";

  // One compact JSON object; "wish" is left out when there is none.
  QJsonObject toJsonObject() const;
  QByteArray encode() const;

  // "mood" and "today" must be strings and "percent" an integral number; "wish" may be missing
  // or null (no wish) or a string. Other keys are ignored, in any order. Anything else fails.
  static std::optional<WidgetSnapshot> fromJsonObject(const QJsonObject& object);
  static std::optional<WidgetSnapshot> decode(const QByteArray& bytes);

  bool operator==(const WidgetSnapshot&) const = default;
};

}  // namespace kibblet
