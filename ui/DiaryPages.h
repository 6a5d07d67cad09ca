#pragma once
// The four pages of the Happiness Meter. Each draws its model and takes a new one in place, so
// the scroll position and the chart's selection survive the diary's updates.
#include <QLabel>
#include <QVBoxLayout>
#include <QWidget>
#include <vector>

#include "ui/DiaryPageModel.h"
#include "ui/DiaryAccessibility.h"
#include "ui/DiaryWidgets.h"
#include "ui/HappinessBarsWidget.h"

namespace kibblet {

class TodayPageWidget final : public QWidget {
 public:
  explicit TodayPageWidget(QWidget* parent = nullptr);
  void setModel(const TodayModel& model);

  // For tests.
  QString percentText() const { return percent_->text(); }
  QString moodText() const { return mood_->text(); }
  const DiaryBox& needsBox() const { return *needsBox_; }
  const DiaryBox& todayBox() const { return *todayBox_; }
  const std::vector<NeedRowWidget*>& needRows() const { return needs_; }
  // Empty while hidden.
  QString wishText() const { return wish_->isHidden() ? QString() : wish_->text(); }
  QString diaryText() const { return diary_->text(); }
  QString streakText() const { return streakRow_->isHidden() ? QString() : streak_->text(); }
  const TallyGridWidget& care() const { return *care_; }
  const TallyGridWidget& habits() const { return *habits_; }
  QString noteText() const { return note_->text(); }
  // The header row: the percent, the hearts and the mood line, read out as one element.
  const QWidget& header() const { return *header_; }

 private:
  QWidget* header_;
  QLabel* percent_;
  QLabel* hearts_;
  QLabel* mood_;
  DiaryBox* needsBox_;
  std::vector<NeedRowWidget*> needs_;
  QLabel* wish_;
  DiaryBox* todayBox_;
  QLabel* diary_;
  TallyGridWidget* care_;
  QWidget* streakRow_;
  QLabel* streak_;
  TallyGridWidget* habits_;
  QLabel* note_;
};

class WeekPageWidget final : public QWidget {
 public:
  explicit WeekPageWidget(QWidget* parent = nullptr);
  void setModel(const WeekModel& model);

  HappinessBarsWidget& chart() const { return *chart_; }
  const SummaryBoxWidget& summary() const { return *summary_; }
  // The sentences under "Day by day", or the text saying there are none.
  QStringList dayTexts() const;

 private:
  HappinessBarsWidget* chart_;
  SummaryBoxWidget* summary_;
  DiaryBox* days_;
  std::vector<QLabel*> lines_;
};

// The month as a Monday-first calendar of cells tinted by the day's happiness.
class MonthGridWidget final : public QWidget {
 public:
  static constexpr int kCellHeight = 44;
  static constexpr int kSpacing = 4;

  explicit MonthGridWidget(QWidget* parent = nullptr);
  void setModel(int leadingBlanks, std::vector<MonthCell> cells);

  int leadingBlanks() const { return blanks_; }
  const std::vector<MonthCell>& cells() const { return cells_; }
  // Where day cell `index` is drawn, and the day cell at a point.
  QRect cellRect(int index) const;
  std::optional<int> cellAt(const QPoint& point) const;

  bool hasHeightForWidth() const override { return true; }
  int heightForWidth(int width) const override;
  QSize sizeHint() const override { return {560, heightForWidth(560)}; }

 protected:
  void paintEvent(QPaintEvent* event) override;
  bool event(QEvent* event) override;

 private:
  int headerHeight() const;
  QRect slotRect(int slot) const;

  int blanks_ = 0;
  std::vector<MonthCell> cells_;
};

class MonthPageWidget final : public QWidget {
 public:
  explicit MonthPageWidget(QWidget* parent = nullptr);
  void setModel(const MonthModel& model);

  const MonthGridWidget& grid() const { return *grid_; }
  QString bestDayText() const { return bestRow_->isHidden() ? QString() : best_->text(); }
  const SummaryBoxWidget& summary() const { return *summary_; }

 private:
  MonthGridWidget* grid_;
  QWidget* bestRow_;
  QLabel* best_;
  SummaryBoxWidget* summary_;
};

class YearPageWidget final : public QWidget {
 public:
  explicit YearPageWidget(QWidget* parent = nullptr);
  void setModel(const YearModel& model);

  HappinessBarsWidget& chart() const { return *chart_; }
  const SummaryBoxWidget& summary() const { return *summary_; }
  QString togetherText() const { return together_->isHidden() ? QString() : together_->text(); }
  QString totalsText() const { return totals_->text(); }
  QString happiestText() const { return happiest_->isHidden() ? QString() : happiest_->text(); }

 private:
  HappinessBarsWidget* chart_;
  SummaryBoxWidget* summary_;
  QLabel* together_;
  QLabel* totals_;
  QLabel* happiest_;
};

// A small symbol beside a text, as a label row.
QWidget* symbolRow(QWidget* parent, const QString& symbol, QLabel* text);

}  // namespace kibblet
