#pragma once
// The Happiness Meter's content: the period picker, Earlier and Later with the period's title,
// and the scrolling page. It reads the diary, the needs and the settings while it builds the
// page, and builds it again on the next turn after any of them changes, so an open window follows
// the pet live. The page is updated in place, keeping its scroll position and chart selection.
#include <QAbstractButton>
#include <QButtonGroup>
#include <QLabel>
#include <QScrollArea>
#include <QToolButton>
#include <QWidget>
#include <memory>

#include "core/PetDiary.h"
#include "core/PetStatsStore.h"
#include "core/SettingsStore.h"
#include "platform/Observable.h"
#include "platform/Scheduler.h"
#include "platform/WallClock.h"
#include "ui/DiaryPageModel.h"
#include "ui/DiaryPages.h"

namespace kibblet {

class DiaryView final : public QWidget {
 public:
  static constexpr int kMinimumWidth = 620;
  static constexpr int kMinimumHeight = 560;

  DiaryView(PetDiary& diary, PetStatsStore& stats, SettingsStore& settings,
            const platform::WallClock& clock, platform::Scheduler& scheduler,
            QWidget* parent = nullptr);
  ~DiaryView() override;

  DiaryPeriod period() const { return period_; }
  // Choosing another period starts it at the current one (offset 0).
  void setPeriod(DiaryPeriod period);
  // How many periods back from the current one; never negative.
  int64_t offset() const { return offset_; }
  void earlier();
  void later();

  // The pet day now: it starts at 05:00 in the clock's zone.
  QString todayKey() const;
  // Builds the shown page afresh from the stores.
  void refresh();

  // For tests and the screenshot tool.
  QString titleText() const { return title_->text(); }
  bool showsNavigation() const { return !earlier_->isHidden(); }
  QAbstractButton& periodButton(DiaryPeriod period) const;
  QToolButton& earlierButton() const { return *earlier_; }
  QToolButton& laterButton() const { return *later_; }
  QScrollArea& scrollArea() const { return *scroll_; }
  QWidget* currentPage() const { return current_; }
  TodayPageWidget& todayPage() const { return *today_; }
  WeekPageWidget& weekPage() const { return *week_; }
  MonthPageWidget& monthPage() const { return *month_; }
  YearPageWidget& yearPage() const { return *year_; }

 private:
  void build();
  void showPage(QWidget* page);
  void updateHeader();

  PetDiary& diary_;
  PetStatsStore& stats_;
  SettingsStore& settings_;
  const platform::WallClock& clock_;
  platform::Scheduler& scheduler_;

  DiaryPeriod period_ = DiaryPeriod::today;
  int64_t offset_ = 0;

  QButtonGroup* periods_;
  QToolButton* earlier_;
  QLabel* title_;
  QToolButton* later_;
  QScrollArea* scroll_;
  QWidget* pages_;
  QWidget* current_ = nullptr;
  TodayPageWidget* today_;
  WeekPageWidget* week_;
  MonthPageWidget* month_;
  YearPageWidget* year_;

  platform::Subscription watch_;
  bool refreshPosted_ = false;
  // Posted refreshes hold this weakly, so a view that has gone is never touched.
  std::shared_ptr<DiaryView*> alive_;
};

}  // namespace kibblet
