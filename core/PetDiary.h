#pragma once
// The pet's diary: one record per pet day, kept in "Diary.json" and saved at most about 5 s after
// a change. Lives on the main thread.
//
// A diary file that exists but does not load is not overwritten: the first save renames it aside
// ("Diary.json.<timestamp>") and then writes the diary afresh, so the history can be recovered.
#include <QDateTime>
#include <QMap>
#include <QString>
#include <QStringList>
#include <atomic>
#include <cstdint>
#include <memory>
#include <optional>
#include <set>
#include <vector>

#include "core/Care.h"
#include "core/DayRecord.h"
#include "core/Habit.h"
#include "core/MacMood.h"
#include "platform/BackgroundWriter.h"
#include "platform/Observable.h"
#include "platform/Scheduler.h"

namespace kibblet {

class PetDiary {
 public:
  using Days = QMap<QString, DayRecord>;

  static constexpr double kSaveDelay = 5.0;  // seconds from the first unsaved change
  static constexpr const char* kFileName = "Diary.json";
  // A larger file, or one that is not a regular file, does not load (and is kept aside).
  static constexpr qint64 kMaxFileBytes = 512LL * 1024 * 1024;

  // Loads `file` at once; without a file the diary lives in memory only. Saves are scheduled on
  // `scheduler`.
  PetDiary(std::optional<QString> file, platform::Scheduler& scheduler);
  ~PetDiary();
  PetDiary(const PetDiary&) = delete;
  PetDiary& operator=(const PetDiary&) = delete;

  // "Diary.json" in the application-support folder, on the application's scheduler.
  static PetDiary& shared();

  // All records by day key; reading registers observation.
  const Days& days() const { return days_.get(); }
  // Notifies only when the records differ.
  void setDays(Days days) { days_.set(std::move(days)); }

  const std::optional<QString>& file() const { return file_; }
  bool hasPendingSave() const { return saveTask_.isPending(); }
  // Where an unreadable diary file was moved, once it has been.
  const QString& movedAsidePath() const { return movedAside_; }

  // Writes the file now, cancelling a pending save. Errors are ignored: the records stay in
  // memory and the next save tries again.
  void save();
  // Returns once the saves running on the writer's thread have finished.
  void waitForSaves() { writer_.wait(); }
  // Saves within kSaveDelay seconds, with every change made until then. A diary whose file is
  // larger than kBackgroundSaveBytes is then encoded and written on a thread of its own, so a
  // long history never stalls the pet.
  void scheduleSave();
  static constexpr qint64 kBackgroundSaveBytes = 1024 * 1024;

  // The stored record of `day`, or a new empty one (not stored).
  DayRecord dayRecord(const QString& day) const;
  std::vector<DayRecord> records(const QStringList& days) const;

  // One care on `day`.
  void recordCare(Care care, const QString& day);
  // Adds `amount` to a habit counter of `day`.
  void recordHabit(Habit habit, int64_t amount, const QString& day);
  // One sampled minute of `day` (see DayRecord::addSample).
  void recordSample(double sample, const std::set<MacMood>& moods, const std::vector<Habit>& habits,
                    const QString& day);

  // How often `care` was given over all stored days.
  int64_t totalCare(Care care) const;
  // Consecutive days with care ending at `day`, or ending the day before when `day` has none yet.
  int64_t streak(const QString& day) const;

  // The stored form of `days`: a JSON array sorted by day. None when a record has no JSON form.
  static std::optional<QByteArray> encode(const Days& days);
  // The records of a stored diary; none when the bytes are not such an array. Of two records for
  // the same day the later wins.
  static std::optional<Days> decode(const QByteArray& bytes);

  // Day arithmetic, all in UTC.
  // Noon UTC of the day a key names (out-of-range months and days roll over), or none.
  static std::optional<QDateTime> dateOfDayKey(const QString& key);
  // The UTC year, month and day of `date` as "%04d-%02d-%02d".
  static QString dayKey(const QDateTime& date);
  static std::optional<QString> shiftedDayKey(const QString& key, int64_t days);
  // Every day of the key's month; empty when the key is not a date.
  static QStringList dayKeysOfMonth(const QString& key);
  // The twelve month keys of the key's year.
  static QStringList monthKeysOfYear(const QString& key);
  // "Sunday" to "Saturday"; empty when the key is not a date.
  static QString weekdayName(const QString& key);
  // "45 minutes", "1 hour", "2 hours 5 min".
  static QString durationText(int64_t minutes);

 private:
  void load();
  void store(const QString& day, DayRecord record);
  // Moves a file that did not load aside before the first write; false when that failed.
  bool prepareFile();
  void scheduledSave();

  std::optional<QString> file_;
  platform::Scheduler& scheduler_;
  platform::Observable<Days> days_;
  platform::TaskHandle saveTask_;
  bool keepOldFile_ = false;  // the file exists but did not load; move it aside before writing
  QString movedAside_;
  std::shared_ptr<std::atomic<qint64>> fileBytes_ = std::make_shared<std::atomic<qint64>>(0);
  // Pending save tasks hold this weakly, so a diary that has gone is never touched.
  std::shared_ptr<PetDiary*> alive_;
  platform::BackgroundWriter writer_;  // last, so it finishes its writes first
};

}  // namespace kibblet
