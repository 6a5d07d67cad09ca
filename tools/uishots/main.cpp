// Renders the Happiness Meter's pages over a sample diary of a few months, offscreen:
//   uishots OUTPUT_FOLDER [--scale 2]
//   uishots --show-settings SECONDS   (the Settings window on the display, for a screenshot)
// writes today.png, week.png, week-selected.png, week-earlier.png, month.png, year.png and
// window-*.png (the window as it opens, with its scroll area), and settings-*.png for the
// Settings window's tabs. With a scale other than 1 every name ends in "@<scale>x".
#include <QApplication>
#include <QDir>
#include <QTimeZone>
#include <cstdio>
#include <random>

#include "core/PetDiary.h"
#include "core/PetStatsStore.h"
#include "core/SettingsStore.h"
#include "platform/MonotonicClock.h"
#include "platform/UserDefaults.h"
#include "platform/WallClock.h"
#include "platform/fake/VirtualScheduler.h"
#include "tools/uishots/SettingsShots.h"
#include "ui/DiaryView.h"

using namespace kibblet;

namespace {

// About five months of a pet's life, ending today, with a few quiet days and a day of care only.
PetDiary::Days sampleDays(const QString& today) {
  std::mt19937 random(7);
  std::uniform_real_distribution<double> mood(0.35, 0.95);
  std::uniform_int_distribution<int> count(0, 4);
  PetDiary::Days days;
  for (int back = 0; back < 150; ++back) {
    const QString key = *PetDiary::shiftedDayKey(today, -back);
    if (back % 11 == 5) continue;  // days away from the computer
    DayRecord r = DayRecord::empty(key);
    if (back != 3) {
      r.samples = 200 + count(random) * 60;
      r.happinessTotal = mood(random) * double(r.samples);
    }
    for (const char* care : {"feed", "treat", "pet", "bellyRub", "fetch", "tug", "rubHeart"})
      if (int n = count(random)) r.care[QString::fromLatin1(care)] = n;
    if (back % 9 == 0) r.care[QStringLiteral("bath")] = 1;
    if (back % 4 == 1) r.care[QStringLiteral("trick")] = 1 + count(random);
    r.habits[QStringLiteral("focusSessions")] = count(random);
    r.habits[QStringLiteral("focusMinutes")] = 25 * r.habits[QStringLiteral("focusSessions")];
    r.habits[QStringLiteral("breaks")] = count(random);
    r.habits[QStringLiteral("activeMinutes")] = r.samples;
    if (back % 5 == 0) r.habits[QStringLiteral("lateNightMinutes")] = 20 + count(random) * 10;
    days.insert(key, r);
  }
  return days;
}

bool save(QWidget& widget, const QString& path) {
  const bool ok = widget.grab().save(path);
  std::printf("%s %s\n", ok ? "wrote" : "FAILED", qPrintable(path));
  return ok;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc == 3 && QByteArray(argv[1]) == "--show-settings") {
    QApplication app(argc, argv);
    return showSettingsWindow(QByteArray(argv[2]).toDouble());
  }
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  const bool scaled = argc == 4 && QByteArray(argv[2]) == "--scale";
  if (argc != 2 && !scaled) {
    std::fprintf(stderr, "usage: uishots OUTPUT_FOLDER [--scale 2]\n");
    return 2;
  }
  const QString suffix = scaled && QByteArray(argv[3]) != "1"
                             ? QStringLiteral("@%1x").arg(QString::fromLocal8Bit(argv[3]))
                             : QString();
  // The screen's pixel ratio: every widget draws at it, as on a high-density screen.
  if (scaled) qputenv("QT_SCALE_FACTOR", argv[3]);
  QApplication app(argc, argv);
  const QDir out(QString::fromLocal8Bit(argv[1]));
  QDir().mkpath(out.path());
  QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));

  const QTimeZone zone("Europe/London");
  platform::FixedWallClock clock(QDateTime(QDate(2026, 3, 18), QTime(16, 30), zone), zone);
  platform::ManualClock monotonic;
  platform::VirtualScheduler scheduler(monotonic);
  auto defaults = platform::UserDefaults::inMemory();
  defaults->setString(SettingsStore::kAdoptedDayKey, QStringLiteral("2025-10-19"));
  SettingsStore settings(*defaults, clock);
  settings.setPetName(QStringLiteral("Biscuit"), settings.squad().front());
  PetStatsStore stats(*defaults, clock);
  stats.setStats({0.31, 0.82, 0.64, clock.now()});
  PetDiary diary(std::nullopt, scheduler);
  diary.setDays(sampleDays(QStringLiteral("2026-03-18")));

  DiaryView view(diary, stats, settings, clock, scheduler);
  bool ok = true;
  const auto shoot = [&](const char* name) {
    // The window as it opens, then the whole page at the window's width.
    view.resize(660, 640);
    ok &= save(view, out.filePath(QStringLiteral("window-%1%2.png").arg(QLatin1String(name), suffix)));
    view.resize(660, 2400);
    (void)view.grab();  // lays the page out at the new size
    QWidget* page = view.currentPage();
    const QRect used(0, 0, page->width(), page->childrenRect().bottom() + 2);
    const QString path = out.filePath(QStringLiteral("%1%2.png").arg(QLatin1String(name), suffix));
    const bool saved = page->grab(used).save(path);
    std::printf("%s %s\n", saved ? "wrote" : "FAILED", qPrintable(path));
    ok &= saved;
    view.resize(660, 640);
  };
  shoot("today");
  view.setPeriod(DiaryPeriod::week);
  shoot("week");
  view.weekPage().chart().setSelected(QStringLiteral("Sun"));
  ok &= save(view.weekPage().chart(), out.filePath(QStringLiteral("week-selected%1.png").arg(suffix)));
  view.weekPage().chart().setSelected(QStringLiteral("Fri"));
  ok &= save(view.weekPage().chart(), out.filePath(QStringLiteral("week-selected-empty%1.png").arg(suffix)));
  view.weekPage().chart().setSelected(std::nullopt);
  view.earlier();
  shoot("week-earlier");
  view.setPeriod(DiaryPeriod::month);
  shoot("month");
  view.setPeriod(DiaryPeriod::year);
  shoot("year");
  ok &= shootSettings(out, suffix);
  return ok ? 0 : 1;
}
