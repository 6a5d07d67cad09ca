/*
 * Keeps the day records in memory, counts cares and habits into them, and carries them to and from
 * a JSON file. The constructor loads the file; after that a change copies one record, edits it,
 * puts it back through store() and books a save with scheduleSave(). When the delay is over,
 * scheduledSave() writes a small diary at once and hands a large one to the background writer,
 * going by the last known file size. Both ways pass through prepareFile(), so a file that did not
 * load is moved aside before anything replaces it. The static key functions do the calendar
 * arithmetic that streak() walks back on.
 */
#include "core/PetDiary.h"

#include <QDate>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTimeZone>
#include <algorithm>

#include "core/JsonScanner.h"
#include "core/PetDay.h"
#include "core/Saturating.h"
#include "platform/AtomicFile.h"
#include "platform/Paths.h"
#include "platform/RegularFile.h"
#include "platform/linux/QtScheduler.h"

namespace kibblet {

namespace {

// Day keys have four-digit years, so the diary's calendar runs from 0001-01-01 to 9999-12-31.
constexpr int kFirstYear = 1;
constexpr int kLastYear = 9999;
const QDate kFirstDay(kFirstYear, 1, 1);
const QDate kLastDay(kLastYear, 12, 31);

bool inCalendar(const QDate& d) { return d.isValid() && d >= kFirstDay && d <= kLastDay; }

// Division rounding down, where C++ rounds toward zero: -1 / 12 is 0, but floorDiv(-1, 12) is -1,
// which puts month 0 into the year before.
int64_t floorDiv(int64_t a, int64_t b) { return a / b - ((a % b != 0) && ((a < 0) != (b < 0))); }

// The date a key names, with months and days past the end rolling over into the next.
std::optional<QDate> dateOfKey(const QString& key) {
  const auto numbers = dayKeyNumbers(key);
  if (!numbers) return std::nullopt;
  const auto [year, month, day] = *numbers;  // never negative: "-" separates them
  // Anything further out than the calendar's span cannot come back into it.
  constexpr int64_t kSpanDays = 10000LL * 366;
  // One year past the end is let through because month 0 leads back: "10000-00-05" is 9999-12-05.
  // The limits also keep the sums below far from overflow.
  if (year > kLastYear + 1 || month > 12 * 10001 || day > kSpanDays) return std::nullopt;
  const int64_t months = month - 1;
  const int64_t y = year + floorDiv(months, 12);
  // "2024-14-31" has months = 13, so y is 2025 and m is 2; thirty days after 2025-02-01 is
  // 2025-03-03.
  const int m = int(months - floorDiv(months, 12) * 12) + 1;
  if (y < kFirstYear || y > kLastYear) return std::nullopt;
  const QDate date = QDate(int(y), m, 1).addDays(day - 1);
  if (!inCalendar(date)) return std::nullopt;
  return date;
}

QString keyOf(const QDate& d) {
  return QString::asprintf("%04d-%02d-%02d", d.year(), d.month(), d.day());
}

QDateTime noonUtc(const QDate& d) { return QDateTime(d, QTime(12, 0), QTimeZone::utc()); }

}  // namespace

PetDiary::PetDiary(std::optional<QString> file, platform::Scheduler& scheduler)
    : file_(std::move(file)), scheduler_(scheduler), alive_(std::make_shared<PetDiary*>(this)) {
  load();
}

PetDiary::~PetDiary() {
  // Released before the cancel, so a callback that still runs finds no diary. Nothing is written
  // here: changes that are still waiting need a save() before destruction.
  alive_.reset();
  scheduler_.cancel(saveTask_);
}

PetDiary& PetDiary::shared() {
  static PetDiary diary(
      [] {
        const QString folder = platform::Paths::fromEnvironment().applicationSupport;
        return folder.isEmpty() ? std::nullopt : std::optional<QString>(folder + "/" + kFileName);
      }(),
      platform::QtScheduler::instance());
  return diary;
}

void PetDiary::load() {
  if (!file_ || !QFileInfo::exists(*file_)) return;
  const std::optional<QByteArray> bytes = platform::readRegularFile(*file_, kMaxFileBytes);
  auto days = bytes ? decode(*bytes) : std::nullopt;
  // Recorded even when decoding failed, since it is the size of the file and not of the records.
  if (bytes) fileBytes_->store(bytes->size());
  if (!days) {
    keepOldFile_ = true;
    return;
  }
  days_.set(std::move(*days));
}

bool PetDiary::prepareFile() {
  QDir().mkpath(QFileInfo(*file_).absolutePath());
  if (keepOldFile_) {
    // exists() follows links and is false for a dangling one, so the link itself is tested as
    // well.
    if (QFileInfo::exists(*file_) || QFileInfo(*file_).isSymLink()) {
      const QString moved = platform::moveAside(*file_);
      if (moved.isEmpty()) return false;  // never write over a diary that could not be kept
      movedAside_ = moved;
    }
    // Reached only when the old file has been moved or is gone. After a failed move the flag stays
    // set and the next save tries again.
    keepOldFile_ = false;
  }
  return true;
}

void PetDiary::save() {
  scheduler_.cancel(saveTask_);
  saveTask_ = {};
  if (!file_) return;
  writer_.wait();  // a save still running on the writer's thread must not land after this one
  // Encoded before prepareFile(), so records that cannot be encoded leave the file on disk where
  // it is.
  const auto bytes = encode(days_.peek());
  if (!bytes) return;
  if (!prepareFile()) return;
  if (platform::writeFileAtomically(*file_, *bytes)) fileBytes_->store(bytes->size());
}

void PetDiary::scheduledSave() {
  // Cleared first, so a change made while the writer is busy can book the next save.
  saveTask_ = {};
  if (!file_) return;
  if (fileBytes_->load() < kBackgroundSaveBytes) {
    save();
    return;
  }
  if (!prepareFile()) return;
  // The records are shared, not copied; a change made while the writer encodes them copies
  // them once.
  const Days days = days_.peek();
  // The completion callback holds the shared size counter and not the diary, so it does not depend
  // on the diary's lifetime. The counter is atomic because the writer has a thread of its own.
  writer_.write(
      *file_, [days] { return encode(days); },
      [size = fileBytes_](bool ok, qint64 bytes) {
        if (ok) size->store(bytes);
      });
}

void PetDiary::scheduleSave() {
  // A pending task is left alone, so the delay runs from the first change and a burst of changes
  // ends in one save instead of pushing it back.
  if (!file_ || saveTask_.isPending()) return;
  std::weak_ptr<PetDiary*> weak = alive_;
  // Only save() cancels the task, and it has just written everything.
  saveTask_ = scheduler_.after(kSaveDelay, [weak](bool cancelled) {
    if (cancelled) return;
    if (auto self = weak.lock()) (*self)->scheduledSave();
  });
}

DayRecord PetDiary::dayRecord(const QString& day) const {
  const Days& all = days_.get();
  auto it = all.constFind(day);
  return it == all.constEnd() ? DayRecord::empty(day) : *it;
}

std::vector<DayRecord> PetDiary::records(const QStringList& days) const {
  std::vector<DayRecord> out;
  out.reserve(size_t(days.size()));
  for (const QString& d : days) out.push_back(dayRecord(d));
  return out;
}

void PetDiary::store(const QString& day, DayRecord record) {
  // In place: a copy of every record for each change would cost the whole history.
  days_.modify([&](Days& all) {
    const auto it = all.constFind(day);
    // An equal record stays as it is, and false tells modify() that nothing changed. The key has
    // to equal the record's own day: encode() writes the records without the map keys, and
    // decode() files them under r->day.
    if (it != all.constEnd() && *it == record) return false;
    all.insert(day, std::move(record));
    return true;
  });
}

void PetDiary::recordCare(Care care, const QString& day) {
  DayRecord r = dayRecord(day);
  const QString key = toString(care);
  r.care.insert(key, saturatingAdd(r.care.value(key, 0), 1));
  store(day, std::move(r));
  scheduleSave();
}

void PetDiary::recordHabit(Habit habit, int64_t amount, const QString& day) {
  DayRecord r = dayRecord(day);
  const QString key = toString(habit);
  r.habits.insert(key, saturatingAdd(r.habits.value(key, 0), amount));
  store(day, std::move(r));
  scheduleSave();
}

void PetDiary::recordSample(double sample, const std::set<MacMood>& moods,
                            const std::vector<Habit>& habits, const QString& day) {
  DayRecord r = dayRecord(day);
  r.addSample(sample, moods, habits);
  store(day, std::move(r));
  scheduleSave();
}

int64_t PetDiary::totalCare(Care care) const {
  const QString key = toString(care);
  int64_t total = 0;
  for (const DayRecord& r : days_.get()) total = saturatingAdd(total, r.care.value(key, 0));
  return total;
}

int64_t PetDiary::streak(const QString& day) const {
  const auto cared = [this](const QString& key) { return dayRecord(key).careCount() >= 1; };
  QString key = day;
  // A day without care so far does not break the streak: with care on the 8th and 9th and none yet
  // on the 10th, counting starts at the 9th and gives 2.
  if (!cared(key)) {
    const auto before = shiftedDayKey(key, -1);
    if (!before) return 0;
    key = *before;
  }
  if (!cared(key)) return 0;
  int64_t days = 1;
  // Each step lands on an earlier day that has a record, so this ends.
  for (;;) {
    const auto before = shiftedDayKey(key, -1);
    // The walk also stops at 0001-01-01, where shiftedDayKey has no earlier day to give.
    if (!before || !cared(*before)) break;
    ++days;
    key = *before;
  }
  return days;
}

std::optional<QByteArray> PetDiary::encode(const Days& days) {
  // Pointers into `days`, so sorting moves no records; they are valid because the map is not
  // changed here.
  std::vector<const DayRecord*> sorted;
  sorted.reserve(size_t(days.size()));
  for (const DayRecord& r : days) sorted.push_back(&r);
  std::stable_sort(sorted.begin(), sorted.end(),
                   [](const DayRecord* a, const DayRecord* b) { return a->day < b->day; });
  std::string out;
  out.reserve(sorted.size() * 512 + 2);
  out += '[';
  for (const DayRecord* r : sorted) {
    if (r != sorted.front()) out += ',';
    // One record that fails voids the whole result, so callers never write a diary with days left
    // out.
    if (!r->appendJson(out)) return std::nullopt;
  }
  out += ']';
  return QByteArray(out.data(), qsizetype(out.size()));
}

std::optional<PetDiary::Days> PetDiary::decode(const QByteArray& bytes) {
  // Nesting deeper than any record needs is refused; an escaped half of a surrogate pair, which
  // the diary never writes, reads as U+FFFD rather than spoiling the whole diary.
  JsonScanner in(bytes, {.maxDepth = 256, .loneSurrogates = JsonScanner::LoneSurrogates::replaced});
  Days days;
  const bool ok = in.readArray([&] {
    auto r = DayRecord::read(in);
    if (!r) return false;
    days.insert(r->day, std::move(*r));
    return true;
  });
  // Text after the closing bracket refuses the diary, as does one bad record. load() then keeps
  // the file for moving aside instead of accepting part of it.
  if (!ok || !in.atEnd()) return std::nullopt;
  return days;
}

std::optional<QDateTime> PetDiary::dateOfDayKey(const QString& key) {
  const auto d = dateOfKey(key);
  if (!d) return std::nullopt;
  return noonUtc(*d);
}

QString PetDiary::dayKey(const QDateTime& date) {
  if (!date.isValid()) return QStringLiteral("0000-00-00");
  // The UTC date without the five-hour shift, so this can differ from petDayKey for the same
  // instant.
  return keyOf(date.toUTC().date());
}

std::optional<QString> PetDiary::shiftedDayKey(const QString& key, int64_t days) {
  const auto d = dateOfKey(key);
  if (!d) return std::nullopt;
  // Two calendar days are at most 3652058 days apart, so no valid shift is lost and extreme values
  // never reach addDays.
  if (days > kFirstDay.daysTo(kLastDay) || days < -kFirstDay.daysTo(kLastDay)) return std::nullopt;
  const QDate shifted = d->addDays(days);
  if (!inCalendar(shifted)) return std::nullopt;
  return keyOf(shifted);
}

QStringList PetDiary::dayKeysOfMonth(const QString& key) {
  const auto d = dateOfKey(key);
  if (!d) return {};
  // The text of the key is reused, "2024-02-" for "2024-02-10", while the number of days comes
  // from the parsed date. The key must therefore be in the zero-padded form with a real month.
  const QString prefix = key.left(8);
  QStringList keys;
  for (int day = 1; day <= d->daysInMonth(); ++day)
    keys.append(prefix + QString::asprintf("%02d", day));
  return keys;
}

QStringList PetDiary::monthKeysOfYear(const QString& key) {
  // Taken as text without any check, so twelve strings come back whatever the key holds.
  const QString year = key.left(4);
  QStringList keys;
  for (int month = 1; month <= 12; ++month) keys.append(year + QString::asprintf("-%02d", month));
  return keys;
}

QString PetDiary::weekdayName(const QString& key) {
  static const char* const kNames[] = {"Monday", "Tuesday",  "Wednesday", "Thursday",
                                       "Friday", "Saturday", "Sunday"};
  const auto d = dateOfKey(key);
  if (!d) return {};
  // Qt numbers the weekdays from 1 for Monday to 7 for Sunday.
  return QString::fromLatin1(kNames[d->dayOfWeek() - 1]);
}

QString PetDiary::durationText(int64_t minutes) {
  if (minutes < 60)
    return QString::number(minutes) +
           (minutes == 1 ? QStringLiteral(" minute") : QStringLiteral(" minutes"));
  // Values from 60 to 119 hold one whole hour, so the plural starts at 120: 119 gives "1 hour 59
  // min".
  QString text = QString::number(minutes / 60) +
                 (minutes >= 120 ? QStringLiteral(" hours") : QStringLiteral(" hour"));
  if (minutes % 60 != 0) text += u' ' + QString::number(minutes % 60) + QStringLiteral(" min");
  return text;
}

}  // namespace kibblet
