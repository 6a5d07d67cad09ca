#pragma once
// A small world for the Happiness Meter tests: an in-memory diary, needs and settings on a fixed
// wall clock in a named zone, and virtual main-thread tasks.
#include <QLocale>
#include <memory>

#include "core/PetDiary.h"
#include "core/PetStatsStore.h"
#include "core/SettingsStore.h"
#include "platform/MonotonicClock.h"
#include "platform/UserDefaults.h"
#include "platform/WallClock.h"
#include "platform/fake/VirtualScheduler.h"
#include "tests/core/DateTesting.h"

namespace kibblet::testing {

inline QLocale usEnglish() { return QLocale(QLocale::English, QLocale::UnitedStates); }

// A day with `samples` minutes at `average` happiness and the given care counts.
inline DayRecord day(const char* key, int64_t samples, double average,
                     QMap<QString, int64_t> care = {}, QMap<QString, int64_t> habits = {}) {
  DayRecord r = DayRecord::empty(QString::fromLatin1(key));
  r.samples = samples;
  r.happinessTotal = average * double(samples);
  r.care = std::move(care);
  r.habits = std::move(habits);
  return r;
}

struct DiaryWorld {
  explicit DiaryWorld(const char* wallClock = "2026-03-14T12:00", const char* zoneId = "UTC")
      : clock(localTime(wallClock, zone(zoneId)), zone(zoneId)),
        scheduler(monotonic),
        defaults(platform::UserDefaults::inMemory()),
        settings(*defaults, clock),
        stats(*defaults, clock),
        diary(std::nullopt, scheduler) {
    QLocale::setDefault(usEnglish());
  }

  void add(const DayRecord& r) {
    PetDiary::Days days = diary.days();
    days.insert(r.day, r);
    diary.setDays(days);
  }

  platform::FixedWallClock clock;
  platform::ManualClock monotonic;
  platform::VirtualScheduler scheduler;
  std::unique_ptr<platform::UserDefaults> defaults;
  SettingsStore settings;
  PetStatsStore stats;
  PetDiary diary;
};

}  // namespace kibblet::testing
