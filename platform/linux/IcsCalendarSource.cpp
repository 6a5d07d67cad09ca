#include "platform/linux/IcsCalendarSource.h"

#include <libical/ical.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QElapsedTimer>
#include <QStandardPaths>
#include <algorithm>
#include <limits>
#include <set>

#include "platform/RegularFile.h"
#include "platform/UserDefaults.h"

namespace kibblet::platform {

// What one pass may spend on expanding recurrences, over all files together: steps of the
// expansion and time. Once it is spent the remaining rules give no occurrences, so whatever the
// files hold the pass stays short.
class ExpansionBudget {
 public:
  static constexpr qint64 kMaxSteps = IcsCalendarSource::kMaxExpansionSteps;
  static constexpr qint64 kMaxMsecs = IcsCalendarSource::kMaxExpansionMsecs;

  ExpansionBudget() { clock_.start(); }
  // Takes one step; false once the budget is spent.
  bool take() {
    if (spent_) return false;
    ++steps_;
    if (steps_ > kMaxSteps || ((steps_ & 63) == 0 && clock_.hasExpired(kMaxMsecs))) spent_ = true;
    return !spent_;
  }
  bool spent() const { return spent_; }

 private:
  QElapsedTimer clock_;
  qint64 steps_ = 0;
  bool spent_ = false;
};

namespace {
// The most occurrences one recurring event gives per fetch, against endless rules.
constexpr int kMaxOccurrences = 1000;
// How far before the span an occurrence may start and still be looked for (it overlaps the span
// when it lasts that long).
constexpr qint64 kMaxLookBack = 31 * 86400;
constexpr qint64 kMaxSubDailyLookBack = 86400;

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

// The values of a BY list, which ends at ICAL_RECURRENCE_ARRAY_MAX.
std::vector<int> byList(const short* list, int size) {
  std::vector<int> values;
  for (int i = 0; i < size && list[i] != ICAL_RECURRENCE_ARRAY_MAX; ++i) values.push_back(list[i]);
  return values;
}

bool hasBy(const short* list) { return list[0] != ICAL_RECURRENCE_ARRAY_MAX; }

// Whether a local date passes the day filters of a rule (BYMONTH, BYMONTHDAY, BYYEARDAY and the
// weekdays of BYDAY).
bool dayMatches(const icalrecurrencetype& rule, const QDate& date) {
  if (!date.isValid()) return false;
  const auto any = [](const short* list, int size, auto&& matches) {
    if (!hasBy(list)) return true;
    for (int v : byList(list, size))
      if (matches(v)) return true;
    return false;
  };
  const int day = date.day(), yearDay = date.dayOfYear();
  const int icalWeekday = date.dayOfWeek() % 7 + 1;  // Sunday is 1
  return any(rule.by_month, ICAL_BY_MONTH_SIZE,
             [&](int v) { return icalrecurrencetype_month_month(short(v)) == date.month(); }) &&
         any(rule.by_month_day, ICAL_BY_MONTHDAY_SIZE,
             [&](int v) { return v > 0 ? v == day : date.daysInMonth() + 1 + v == day; }) &&
         any(rule.by_year_day, ICAL_BY_YEARDAY_SIZE,
             [&](int v) { return v > 0 ? v == yearDay : date.daysInYear() + 1 + v == yearDay; }) &&
         any(rule.by_day, ICAL_BY_DAY_SIZE, [&](int v) {
           return int(icalrecurrencetype_day_day_of_week(short(v))) == icalWeekday;
         });
}

qint64 floorDiv(qint64 a, qint64 b) { return a / b - ((a % b != 0) && ((a < 0) != (b < 0))); }

// The starts of a SECONDLY, MINUTELY or HOURLY rule in [windowStart, to). libical's iterator
// steps through every second or minute until it finds a match, for decades when none ever comes
// (30 February), so these rules are expanded here: only the span is walked (from the first
// occurrence when the rule counts them), and hours and days the filters exclude are passed over
// at once. BYMINUTE and BYSECOND give several starts per hour or minute where they expand.
std::vector<QDateTime> subDailyStarts(const icalrecurrencetype& rule, const QDateTime& first,
                                      const icaltimetype& dtstart, const QDateTime& windowStart,
                                      const QDateTime& to, const QTimeZone& floating,
                                      ExpansionBudget& budget) {
  std::vector<QDateTime> starts;
  // Week numbers and set positions have no sensible meaning below a day; such rules are left out.
  if (hasBy(rule.by_week_no) || hasBy(rule.by_set_pos)) return starts;
  const qint64 unit = rule.freq == ICAL_SECONDLY_RECURRENCE   ? 1
                      : rule.freq == ICAL_MINUTELY_RECURRENCE ? 60
                                                              : 3600;
  const qint64 step = unit * std::max<qint64>(1, rule.interval);
  const qint64 t0 = first.toSecsSinceEpoch();
  const qint64 begin = windowStart.toSecsSinceEpoch(), end = to.toSecsSinceEpoch();
  qint64 until = std::numeric_limits<qint64>::max();
  if (!icaltime_is_null_time(rule.until)) {
    const QDateTime u = toDateTime(rule.until, dtstart.zone, floating);
    if (u.isValid()) until = u.toSecsSinceEpoch();
  }
  qint64 k = 0;
  if (rule.count <= 0) {
    k = std::max<qint64>(0, floorDiv(begin - t0, step));
  } else if ((begin - t0) / step > ExpansionBudget::kMaxSteps) {
    return starts;  // counting up to the span would take longer than a pass may
  }

  const std::vector<int> hours = byList(rule.by_hour, ICAL_BY_HOUR_SIZE);
  const std::vector<int> minutes = byList(rule.by_minute, ICAL_BY_MINUTE_SIZE);
  const std::vector<int> seconds = byList(rule.by_second, ICAL_BY_SECOND_SIZE);
  const auto contains = [](const std::vector<int>& list, int v) {
    return list.empty() || std::find(list.begin(), list.end(), v) != list.end();
  };
  // Minutes and seconds of a period: expanded below the rule's frequency, filters at it.
  const bool expandMinutes = rule.freq == ICAL_HOURLY_RECURRENCE && !minutes.empty();
  const bool expandSeconds = rule.freq != ICAL_SECONDLY_RECURRENCE && !seconds.empty();
  const auto jumpTo = [&](qint64 t) { k = std::max(k + 1, floorDiv(t - t0 + step - 1, step)); };

  qint64 counted = 0;
  while (budget.take()) {
    const qint64 t = t0 + k * step;
    if (t >= end || t > until) break;
    const icaltimetype local =
        toIcalTime(QDateTime::fromSecsSinceEpoch(t, Qt::UTC), dtstart, floating);
    const qint64 intoHour = local.minute * 60 + local.second;
    if (!dayMatches(rule, QDate(local.year, local.month, local.day))) {
      // To the next local midnight, less an hour for a change of offset on the way.
      jumpTo(t + std::max<qint64>(unit, 86400 - 3600 - (local.hour * 3600 + intoHour)));
      continue;
    }
    if (!contains(hours, local.hour)) {
      jumpTo(t + 3600 - intoHour);
      continue;
    }
    if (!expandMinutes && !contains(minutes, local.minute)) {
      jumpTo(t + 60 - local.second);
      continue;
    }
    if (!expandSeconds && !contains(seconds, local.second)) {
      ++k;
      continue;
    }
    std::vector<qint64> candidates;
    for (int m : expandMinutes ? minutes : std::vector<int>{local.minute})
      for (int sec : expandSeconds ? seconds : std::vector<int>{local.second})
        candidates.push_back(t + (m - local.minute) * 60 + (sec - local.second));
    std::sort(candidates.begin(), candidates.end());
    for (qint64 c : candidates) {
      if (c < t0) continue;
      if (c >= end || c > until || (rule.count > 0 && counted >= rule.count)) return starts;
      ++counted;
      if (c >= begin) starts.push_back(QDateTime::fromSecsSinceEpoch(c, Qt::UTC));
      if (int(starts.size()) >= kMaxOccurrences) return starts;
    }
    ++k;
  }
  return starts;
}

// Whether any local day from `windowStart` to `to` could hold an occurrence: one passing the
// rule's day filters, or the day of the first occurrence, which always counts.
bool anyDayMatches(const icalrecurrencetype& rule, const QDateTime& first,
                   const QDateTime& windowStart, const QDateTime& to, const icaltimetype& dtstart,
                   const QTimeZone& floating) {
  if (first >= windowStart && first < to) return true;
  const auto localDate = [&](const QDateTime& when) {
    const icaltimetype t = toIcalTime(when, dtstart, floating);
    return QDate(t.year, t.month, t.day);
  };
  const QDate last = localDate(to);
  for (QDate d = localDate(windowStart); d.isValid() && d <= last; d = d.addDays(1))
    if (dayMatches(rule, d)) return true;
  return false;
}

// Time-zone definitions change their offset a few times a year at most. One whose rules recur
// more often, over more than one month, or with an endless list of dates, would have libical
// work out millions of changes (an hourly rule from 1601 takes minutes and hundreds of MB), so
// such a definition is dropped; its TZID then names the system's zone of that name, if any.
void dropRunawayZones(icalcomponent* calendar) {
  constexpr int kMaxDates = 2000;
  std::vector<icalcomponent*> runaway;
  for (icalcomponent* zone = icalcomponent_get_first_component(calendar, ICAL_VTIMEZONE_COMPONENT);
       zone; zone = icalcomponent_get_next_component(calendar, ICAL_VTIMEZONE_COMPONENT)) {
    bool bad = false;
    int dates = 0;
    for (icalcomponent* part = icalcomponent_get_first_component(zone, ICAL_ANY_COMPONENT);
         part && !bad; part = icalcomponent_get_next_component(zone, ICAL_ANY_COMPONENT)) {
      ++dates;
      for (icalproperty* p = icalcomponent_get_first_property(part, ICAL_RRULE_PROPERTY); p;
           p = icalcomponent_get_next_property(part, ICAL_RRULE_PROPERTY)) {
        const icalrecurrencetype r = icalproperty_get_rrule(p);
        if (r.freq != ICAL_YEARLY_RECURRENCE || byList(r.by_month, ICAL_BY_MONTH_SIZE).size() > 1 ||
            byList(r.by_year_day, ICAL_BY_YEARDAY_SIZE).size() > 1)
          bad = true;
      }
      for (icalproperty* p = icalcomponent_get_first_property(part, ICAL_RDATE_PROPERTY); p;
           p = icalcomponent_get_next_property(part, ICAL_RDATE_PROPERTY))
        ++dates;
      if (dates > kMaxDates) bad = true;
    }
    if (bad) runaway.push_back(zone);
  }
  for (icalcomponent* zone : runaway) {
    icalcomponent_remove_component(calendar, zone);
    icalcomponent_free(zone);
  }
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
  ExpansionBudget budget;
  const QDir dir(folder_());
  for (const QFileInfo& file :
       dir.entryInfoList({QStringLiteral("*.ics")}, QDir::Files | QDir::Readable, QDir::Name)) {
    const std::optional<QByteArray> bytes = readRegularFile(file.filePath(), kMaxFileBytes);
    if (!bytes) continue;
    std::vector<CalendarStoreEvent> events = eventsIn(*bytes, from, to, budget);
    found.insert(found.end(), std::make_move_iterator(events.begin()),
                 std::make_move_iterator(events.end()));
  }
  return found;
}

std::vector<CalendarStoreEvent> IcsCalendarSource::eventsIn(const QByteArray& ics,
                                                            const QDateTime& from,
                                                            const QDateTime& to) const {
  ExpansionBudget budget;
  return eventsIn(ics, from, to, budget);
}

std::vector<CalendarStoreEvent> IcsCalendarSource::eventsIn(const QByteArray& ics,
                                                            const QDateTime& from,
                                                            const QDateTime& to,
                                                            ExpansionBudget& budget) const {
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
    dropRunawayZones(calendar);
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
        const bool subDaily = rule.freq == ICAL_SECONDLY_RECURRENCE ||
                              rule.freq == ICAL_MINUTELY_RECURRENCE ||
                              rule.freq == ICAL_HOURLY_RECURRENCE;
        // Occurrences that start long before the span are not looked for.
        const QDateTime windowStart =
            from.addSecs(-std::min(length, subDaily ? kMaxSubDailyLookBack : kMaxLookBack) - 1);
        if (!anyDayMatches(rule, first, windowStart, to, dtstart, floatingZone_)) {
          // No day of the span passes the rule's filters: nothing to expand. libical would
          // search on to the next day that does, for decades when none ever comes.
        } else if (subDaily) {
          starts = subDailyStarts(rule, first, dtstart, windowStart, to, floatingZone_, budget);
        } else if (icalrecur_iterator* it = budget.spent() ? nullptr
                                                          : icalrecur_iterator_new(rule, dtstart)) {
          if (rule.count == 0)
            (void)icalrecur_iterator_set_start(it, toIcalTime(windowStart, dtstart, floatingZone_));
          for (int n = 0; n < kMaxOccurrences && budget.take(); ++n) {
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
