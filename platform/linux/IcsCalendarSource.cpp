#include "platform/linux/IcsCalendarSource.h"

#include <libical/ical.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <algorithm>
#include <set>

#include "platform/RegularFile.h"
#include "platform/UserDefaults.h"

namespace kibblet::platform {

namespace {
// The most occurrences one recurring event gives per fetch, against endless rules.
constexpr int kMaxOccurrences = 5000;

// The zone a property's TZID names: the calendar's own VTIMEZONE, else the system's zone of that
// name; none without a TZID.
icaltimezone* zoneOf(icalproperty* property, icalcomponent* calendar) {
  icalparameter* tzid = icalproperty_get_first_parameter(property, ICAL_TZID_PARAMETER);
  if (!tzid) return nullptr;
  const char* name = icalparameter_get_tzid(tzid);
  if (!name) return nullptr;
  if (calendar)
    if (icaltimezone* own = icalcomponent_get_timezone(calendar, name)) return own;
  if (icaltimezone* builtin = icaltimezone_get_builtin_timezone_from_tzid(name)) return builtin;
  return icaltimezone_get_builtin_timezone(name);
}

// An iCalendar time as a date-time; `zone` stands in when the time carries none.
QDateTime toDateTime(icaltimetype t, const icaltimezone* zone, const QTimeZone& floating) {
  if (icaltime_is_null_time(t)) return {};
  const QDate date(t.year, t.month, t.day);
  if (t.is_date) return QDateTime(date, QTime(0, 0), floating);
  if (icaltime_is_utc(t)) return QDateTime(date, QTime(t.hour, t.minute, t.second), Qt::UTC);
  if (!t.zone) t.zone = zone;
  if (t.zone)
    return QDateTime::fromSecsSinceEpoch(qint64(icaltime_as_timet_with_zone(t, t.zone)), Qt::UTC);
  return QDateTime(date, QTime(t.hour, t.minute, t.second), floating);
}

// A date-time as an iCalendar time in the zone of `like` (or floating in `floating`).
icaltimetype toIcalTime(const QDateTime& when, const icaltimetype& like,
                        const QTimeZone& floating) {
  if (like.zone)
    return icaltime_from_timet_with_zone(time_t(when.toSecsSinceEpoch()), 0, like.zone);
  const QDateTime local = when.toTimeZone(floating);
  icaltimetype t = icaltime_null_time();
  t.year = local.date().year();
  t.month = local.date().month();
  t.day = local.date().day();
  t.hour = local.time().hour();
  t.minute = local.time().minute();
  t.second = local.time().second();
  return t;
}

QString text(const char* value) { return value ? QString::fromUtf8(value) : QString(); }

QString address(const char* value) {
  QString a = text(value).trimmed();
  if (a.startsWith(QLatin1String("mailto:"), Qt::CaseInsensitive)) a = a.mid(7);
  return a.toLower();
}

struct Parsed {
  icalcomponent* root = nullptr;
  explicit Parsed(const QByteArray& ics) : root(icalparser_parse_string(ics.constData())) {}
  ~Parsed() {
    if (root) icalcomponent_free(root);
  }
};
}  // namespace

QString IcsCalendarSource::defaultFolder() {
  return QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) +
         QStringLiteral("/evolution/calendar/system");
}

IcsCalendarSource::IcsCalendarSource(std::function<QString()> folder, QTimeZone floatingZone,
                                     QStringList userAddresses)
    : folder_(std::move(folder)),
      floatingZone_(std::move(floatingZone)),
      userAddresses_(std::move(userAddresses)) {
  for (QString& a : userAddresses_) a = address(a.toUtf8().constData());
  userAddresses_.removeAll(QString());
}

IcsCalendarSource::~IcsCalendarSource() = default;

CalendarAuthorization IcsCalendarSource::authorization() {
  const QFileInfo info(folder_());
  return info.isDir() && info.isReadable() ? CalendarAuthorization::fullAccess
                                           : CalendarAuthorization::denied;
}

void IcsCalendarSource::requestFullAccess(std::function<void()> done) {
  if (done) done();
}

std::vector<CalendarStoreEvent> IcsCalendarSource::events(const QDateTime& from,
                                                          const QDateTime& to) {
  if (watcher_) rewatch();
  std::vector<CalendarStoreEvent> found;
  const QDir dir(folder_());
  for (const QFileInfo& file :
       dir.entryInfoList({QStringLiteral("*.ics")}, QDir::Files | QDir::Readable, QDir::Name)) {
    const std::optional<QByteArray> bytes = readRegularFile(file.filePath(), kMaxFileBytes);
    if (!bytes) continue;
    std::vector<CalendarStoreEvent> events = eventsIn(*bytes, from, to);
    found.insert(found.end(), std::make_move_iterator(events.begin()),
                 std::make_move_iterator(events.end()));
  }
  return found;
}

std::vector<CalendarStoreEvent> IcsCalendarSource::eventsIn(const QByteArray& ics,
                                                            const QDateTime& from,
                                                            const QDateTime& to) const {
  std::vector<CalendarStoreEvent> found;
  Parsed parsed(ics);
  if (!parsed.root) return found;

  std::vector<icalcomponent*> calendars;
  if (icalcomponent_isa(parsed.root) == ICAL_VCALENDAR_COMPONENT) {
    calendars.push_back(parsed.root);
  } else if (icalcomponent_isa(parsed.root) == ICAL_XROOT_COMPONENT) {
    for (icalcomponent* c =
             icalcomponent_get_first_component(parsed.root, ICAL_VCALENDAR_COMPONENT);
         c; c = icalcomponent_get_next_component(parsed.root, ICAL_VCALENDAR_COMPONENT))
      calendars.push_back(c);
  }

  for (icalcomponent* calendar : calendars) {
    std::vector<icalcomponent*> vevents;
    for (icalcomponent* e = icalcomponent_get_first_component(calendar, ICAL_VEVENT_COMPONENT); e;
         e = icalcomponent_get_next_component(calendar, ICAL_VEVENT_COMPONENT))
      vevents.push_back(e);

    // Occurrences moved or changed by their own VEVENT, by UID.
    std::multimap<QString, QDateTime> moved;
    for (icalcomponent* e : vevents) {
      icalproperty* rid = icalcomponent_get_first_property(e, ICAL_RECURRENCEID_PROPERTY);
      if (!rid) continue;
      moved.emplace(
          text(icalcomponent_get_uid(e)),
          toDateTime(icalproperty_get_recurrenceid(rid), zoneOf(rid, calendar), floatingZone_));
    }

    for (icalcomponent* e : vevents) {
      icalproperty* dtstartProperty = icalcomponent_get_first_property(e, ICAL_DTSTART_PROPERTY);
      if (!dtstartProperty) continue;
      const icaltimetype dtstart = icalcomponent_get_dtstart(e);
      if (icaltime_is_null_time(dtstart)) continue;
      const icaltimezone* zone = dtstart.zone;
      const QDateTime first = toDateTime(dtstart, zone, floatingZone_);
      if (!first.isValid()) continue;

      qint64 length = 0;  // seconds
      if (icalcomponent_get_first_property(e, ICAL_DTEND_PROPERTY)) {
        const QDateTime end = toDateTime(icalcomponent_get_dtend(e), zone, floatingZone_);
        if (end.isValid()) length = std::max<qint64>(0, first.secsTo(end));
      } else if (icalcomponent_get_first_property(e, ICAL_DURATION_PROPERTY)) {
        length = std::max(0, icaldurationtype_as_int(icalcomponent_get_duration(e)));
      } else if (dtstart.is_date) {
        length = 86400;
      }

      const QString uid = text(icalcomponent_get_uid(e));
      const bool isOverride = icalcomponent_get_first_property(e, ICAL_RECURRENCEID_PROPERTY);
      std::vector<QDateTime> starts;
      icalproperty* rrule = icalcomponent_get_first_property(e, ICAL_RRULE_PROPERTY);
      if (!rrule || isOverride) {
        starts.push_back(first);
      } else {
        const icalrecurrencetype rule = icalproperty_get_rrule(rrule);
        if (icalrecur_iterator* it = icalrecur_iterator_new(rule, dtstart)) {
          if (rule.count == 0)
            (void)icalrecur_iterator_set_start(
                it, toIcalTime(from.addSecs(-length - 1), dtstart, floatingZone_));
          for (int n = 0; n < kMaxOccurrences; ++n) {
            icaltimetype next = icalrecur_iterator_next(it);
            if (icaltime_is_null_time(next)) break;
            next.zone = dtstart.zone;
            next.is_date = dtstart.is_date;
            const QDateTime start = toDateTime(next, zone, floatingZone_);
            if (!start.isValid() || start >= to) break;
            starts.push_back(start);
          }
          icalrecur_iterator_free(it);
        }
        for (icalproperty* p = icalcomponent_get_first_property(e, ICAL_RDATE_PROPERTY); p;
             p = icalcomponent_get_next_property(e, ICAL_RDATE_PROPERTY)) {
          const icaldatetimeperiodtype rdate = icalproperty_get_rdate(p);
          const icaltimetype t =
              icaltime_is_null_time(rdate.time) ? rdate.period.start : rdate.time;
          const QDateTime start = toDateTime(t, zoneOf(p, calendar), floatingZone_);
          if (start.isValid()) starts.push_back(start);
        }
        std::set<QDateTime> excluded;
        for (icalproperty* p = icalcomponent_get_first_property(e, ICAL_EXDATE_PROPERTY); p;
             p = icalcomponent_get_next_property(e, ICAL_EXDATE_PROPERTY)) {
          const icaltimezone* exZone = zoneOf(p, calendar);
          excluded.insert(
              toDateTime(icalproperty_get_exdate(p), exZone ? exZone : zone, floatingZone_));
        }
        const auto [begin, end] = moved.equal_range(uid);
        for (auto m = begin; m != end; ++m) excluded.insert(m->second);
        std::sort(starts.begin(), starts.end());
        starts.erase(std::unique(starts.begin(), starts.end()), starts.end());
        std::erase_if(starts, [&](const QDateTime& s) { return excluded.contains(s); });
      }

      for (const QDateTime& start : starts) {
        const QDateTime end = start.addSecs(length);
        const bool overlaps = start < to && (end > from || (length == 0 && start >= from));
        if (!overlaps) continue;
        CalendarStoreEvent event;
        if (const char* id = icalcomponent_get_uid(e)) event.identifier = QString::fromUtf8(id);
        if (const char* summary = icalcomponent_get_summary(e))
          event.title = QString::fromUtf8(summary);
        event.start = start;
        event.isAllDay = dtstart.is_date;
        for (icalproperty* p = icalcomponent_get_first_property(e, ICAL_ATTENDEE_PROPERTY); p;
             p = icalcomponent_get_next_property(e, ICAL_ATTENDEE_PROPERTY)) {
          CalendarAttendee attendee;
          attendee.isCurrentUser = userAddresses_.contains(address(icalproperty_get_attendee(p)));
          if (icalparameter* partstat =
                  icalproperty_get_first_parameter(p, ICAL_PARTSTAT_PARAMETER))
            attendee.hasDeclined = icalparameter_get_partstat(partstat) == ICAL_PARTSTAT_DECLINED;
          event.attendees.push_back(attendee);
        }
        found.push_back(std::move(event));
      }
    }
  }
  return found;
}

bool IcsCalendarSource::watch(std::function<void()> changed) {
  changed_ = std::move(changed);
  if (!watcher_) {
    watcher_ = std::make_unique<QFileSystemWatcher>();
    auto notify = [this] {
      rewatch();
      if (changed_) changed_();
    };
    QObject::connect(watcher_.get(), &QFileSystemWatcher::directoryChanged, watcher_.get(), notify);
    QObject::connect(watcher_.get(), &QFileSystemWatcher::fileChanged, watcher_.get(), notify);
  }
  rewatch();
  return true;
}

void IcsCalendarSource::unwatch() {
  changed_ = nullptr;
  watcher_.reset();
}

void IcsCalendarSource::rewatch() {
  const QString folder = folder_();
  QStringList wanted;
  if (QFileInfo(folder).isDir()) {
    wanted.append(folder);
    const QDir dir(folder);
    for (const QFileInfo& file :
         dir.entryInfoList({QStringLiteral("*.ics")}, QDir::Files | QDir::Readable, QDir::Name))
      wanted.append(file.filePath());
  }
  QStringList watched = watcher_->directories() + watcher_->files();
  QStringList gone, added;
  for (const QString& p : watched)
    if (!wanted.contains(p)) gone.append(p);
  for (const QString& p : wanted)
    if (!watched.contains(p)) added.append(p);
  if (!gone.isEmpty()) watcher_->removePaths(gone);
  if (!added.isEmpty()) watcher_->addPaths(added);
}

CalendarSource& CalendarSource::user() {
  static IcsCalendarSource source(
      [] {
        return UserDefaults::standard()
            .string(QString::fromLatin1(IcsCalendarSource::kFolderKey))
            .value_or(IcsCalendarSource::defaultFolder());
      },
      QTimeZone::systemTimeZone(), QStringList{qEnvironmentVariable("EMAIL")});
  return source;
}

}  // namespace kibblet::platform
