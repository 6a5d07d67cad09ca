// Feeds arbitrary iCalendar text to the calendar reader over twelve hours, as a pass asks.
#include <QTimeZone>
#include <cstdint>

#include "platform/linux/IcsCalendarSource.h"

using namespace kibblet::platform;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static const IcsCalendarSource source([] { return QString(); }, QTimeZone("Europe/Lisbon"),
                                        {QStringLiteral("me@example.org")});
  const QByteArray ics(reinterpret_cast<const char*>(data), qsizetype(size));
  const QDateTime from(QDate(2026, 6, 15), QTime(9, 0), QTimeZone::utc());
  (void)source.eventsIn(ics, from, from.addSecs(12 * 3600));
  return 0;
}
