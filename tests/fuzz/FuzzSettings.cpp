// Feeds arbitrary bytes to the settings readers: the JSON object the user defaults hold, read by
// every typed getter and by the settings store and the needs store over it.
#include <QJsonDocument>
#include <QJsonObject>
#include <QTimeZone>
#include <cstdint>

#include "core/PetStatsStore.h"
#include "core/SettingsStore.h"
#include "platform/UserDefaults.h"
#include "platform/WallClock.h"

using namespace kibblet;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size));
  const QJsonDocument doc = QJsonDocument::fromJson(bytes);
  if (!doc.isObject()) return 0;
  auto defaults = platform::UserDefaults::inMemory(doc.object());
  for (const QString& key : doc.object().keys()) {
    (void)defaults->boolean(key);
    (void)defaults->integer(key);
    (void)defaults->real(key);
    (void)defaults->string(key);
    (void)defaults->strings(key);
    (void)defaults->dictionary(key);
    (void)defaults->data(key);
  }
  const platform::FixedWallClock clock(QDateTime(QDate(2026, 3, 14), QTime(12, 0), QTimeZone::utc()),
                                       QTimeZone::utc());
  SettingsStore settings(*defaults, clock);
  PetStatsStore stats(*defaults, clock);
  const PetStats now = stats.stats().decayed(clock.now());
  (void)now.happinessPercent();
  (void)now.hearts();
  return 0;
}
