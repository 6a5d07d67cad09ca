// Loading and saving ten years of diary (3,650 days with every counter filled): each must take
// well under 50 ms on one core.
#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QDate>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>
#include <QTimeZone>
#include <memory>

#include "core/PetDiary.h"
#include "platform/UserDefaults.h"
#include "platform/fake/VirtualScheduler.h"

using namespace kibblet;

namespace {

constexpr int kDays = 3650;

PetDiary::Days tenYears() {
  PetDiary::Days days;
  const QDate first(2015, 1, 1);
  for (int i = 0; i < kDays; ++i) {
    DayRecord r = DayRecord::empty(
        PetDiary::dayKey(QDateTime(first.addDays(i), QTime(12, 0), QTimeZone::utc())));
    for (int m = 0; m < 900; ++m) r.addHappiness(0.2 + 0.8 * double((i * 31 + m) % 97) / 96.0);
    for (Care c : allCares()) r.care.insert(toString(c), 1 + (i + int(c)) % 40);
    for (Habit h : allHabits()) r.habits.insert(toString(h), 10 + (i * 7 + int(h)) % 600);
    for (MacMood mood : allMacMoods()) r.moodMinutes.insert(toString(mood), (i + int(mood)) % 300);
    days.insert(r.day, std::move(r));
  }
  return days;
}

struct Files {
  QTemporaryDir dir;
  QString file = dir.path() + "/Kibblet/Diary.json";
  platform::ManualClock clock;
  platform::VirtualScheduler scheduler{clock};
};

void BM_LoadTenYears(benchmark::State& state) {
  Files f;
  {
    PetDiary diary(f.file, f.scheduler);
    diary.setDays(tenYears());
    diary.save();
  }
  for (auto _ : state) {
    auto diary = std::make_unique<PetDiary>(f.file, f.scheduler);
    if (diary->days().size() != kDays) state.SkipWithError("the diary did not load");
    // Only the loading counts, not the freeing of the diary loaded before.
    state.PauseTiming();
    diary.reset();
    state.ResumeTiming();
  }
}
BENCHMARK(BM_LoadTenYears)->Unit(benchmark::kMillisecond);

void BM_SaveTenYears(benchmark::State& state) {
  Files f;
  PetDiary diary(f.file, f.scheduler);
  diary.setDays(tenYears());
  for (auto _ : state) {
    // A new sample each time, as the diary tick gives, so every save writes a changed diary.
    diary.recordSample(0.7, {MacMood::music}, {Habit::activeMinutes}, "2024-12-28");
    diary.save();
  }
  state.counters["bytes"] = double(QFileInfo(f.file).size());
}
BENCHMARK(BM_SaveTenYears)->Unit(benchmark::kMillisecond);

// A diary of 100,000 days. On the main thread, each care must cost next to nothing whatever the
// size; arg 1: with the save it schedules run at once, as the scheduler would 5 s later (a care
// made while the writer still encodes the last save copies the records once).
PetDiary::Days hundredThousandDays() {
  PetDiary::Days days;
  const QDate first(1750, 1, 1);
  for (int i = 0; i < 100'000; ++i) {
    DayRecord r = DayRecord::empty(
        PetDiary::dayKey(QDateTime(first.addDays(i), QTime(12, 0), QTimeZone::utc())));
    r.addHappiness(0.5);
    r.care.insert(toString(Care::feed), 1 + i % 5);
    days.insert(r.day, std::move(r));
  }
  return days;
}

void BM_CareOnALargeDiary(benchmark::State& state) {
  Files f;
  PetDiary diary(f.file, f.scheduler);
  diary.setDays(hundredThousandDays());
  diary.save();
  diary.waitForSaves();
  for (auto _ : state) {
    diary.recordCare(Care::pet, "2024-12-28");
    if (state.range(0)) f.scheduler.advance(PetDiary::kSaveDelay);
  }
  diary.waitForSaves();
  state.counters["bytes"] = double(QFileInfo(f.file).size());
}
BENCHMARK(BM_CareOnALargeDiary)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

// Loading the diary of 100,000 days, at start.
void BM_LoadALargeDiary(benchmark::State& state) {
  Files f;
  {
    PetDiary diary(f.file, f.scheduler);
    diary.setDays(hundredThousandDays());
    diary.save();
  }
  for (auto _ : state) {
    PetDiary diary(f.file, f.scheduler);
    if (diary.days().size() != 100'000) state.SkipWithError("the diary did not load");
  }
  state.counters["bytes"] = double(QFileInfo(f.file).size());
}
BENCHMARK(BM_LoadALargeDiary)->Unit(benchmark::kMillisecond);

// A 50 MB settings file: each setting written (on the main thread) must not cost its size.
void BM_SetOnLargeSettings(benchmark::State& state) {
  QTemporaryDir dir;
  const QString path = dir.path() + "/settings.json";
  {
    QJsonObject big;
    for (int i = 0; i < 500'000; ++i) big.insert(QStringLiteral("key%1").arg(i), QString(80, u'x'));
    QFile file(path);
    file.open(QIODevice::WriteOnly);
    file.write(QJsonDocument(big).toJson());
  }
  auto settings = platform::UserDefaults::atFile(path);
  int n = 0;
  for (auto _ : state) settings->setInteger(QStringLiteral("petName"), ++n);
  settings->waitForWrites();
  state.counters["bytes"] = double(QFileInfo(path).size());
}
BENCHMARK(BM_SetOnLargeSettings)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  QCoreApplication app(argc, argv);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
