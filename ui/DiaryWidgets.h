#pragma once
// The building blocks of the Happiness Meter's pages: the tally grid, the rounded group box, a
// need's bar and the summary block.
#include <QLabel>
#include <QProgressBar>
#include <QVBoxLayout>
#include <QWidget>

#include "ui/DiaryPageModel.h"

namespace kibblet {

// Labelled counts in as many columns of at least 130 pixels as the width allows.
class TallyGridWidget final : public QWidget {
 public:
  static constexpr int kMinColumnWidth = 130;
  static constexpr int kColumnSpacing = 8;
  static constexpr int kRowSpacing = 8;

  explicit TallyGridWidget(QWidget* parent = nullptr);

  const Tallies& items() const { return items_; }
  void setItems(Tallies items);

  int columnsFor(int width) const;
  int rowHeight() const;
  // Where item `index` is drawn at the current width.
  QRect itemRect(int index) const;

  bool hasHeightForWidth() const override { return true; }
  int heightForWidth(int width) const override;
  QSize sizeHint() const override;
  QSize minimumSizeHint() const override;

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  Tallies items_;
};

// A rounded, lightly filled box with an optional title above it; its content goes in content().
class DiaryBox final : public QWidget {
 public:
  explicit DiaryBox(const QString& title = {}, QWidget* parent = nullptr);
  QVBoxLayout* content() const { return content_; }
  void setTitle(const QString& title);
  QString title() const;

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  QLabel* title_;
  QWidget* frame_;
  QVBoxLayout* content_;
};

// "Fed", a pink bar and "63%".
class NeedRowWidget final : public QWidget {
 public:
  explicit NeedRowWidget(QWidget* parent = nullptr);
  void setModel(const NeedRowModel& model);
  QString title() const { return title_->text(); }
  QString percent() const { return percent_->text(); }
  int barValue() const { return bar_->value(); }

 private:
  QLabel* title_;
  QProgressBar* bar_;
  QLabel* percent_;
};

// The average line, the care tallies, a divider and the habit tallies, in a box.
class SummaryBoxWidget final : public QWidget {
 public:
  explicit SummaryBoxWidget(QWidget* parent = nullptr);
  void setModel(const SummaryModel& model);
  // Empty while hidden.
  QString happyLine() const { return happy_->isHidden() ? QString() : happy_->text(); }
  const TallyGridWidget& care() const { return *care_; }
  const TallyGridWidget& habits() const { return *habits_; }

 private:
  QLabel* happy_;
  TallyGridWidget* care_;
  TallyGridWidget* habits_;
};

// A word-wrapping label in the secondary colour, optionally in `font`.
QLabel* secondaryLabel(QWidget* parent, const QFont& font);
// Shows `text` in `label`, hiding the label when there is none.
void setOptionalText(QLabel* label, const std::optional<QString>& text);

}  // namespace kibblet
