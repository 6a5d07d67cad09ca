#pragma once
// The bar chart of happiness by day or by month: one 16-pixel bar per slot with rounded top
// corners on a fixed 0 to 100 % scale. A slot without a value stays on the axis and can still be
// selected. Hovering (or clicking) a slot selects it: the other bars dim and a bubble above the
// slot tells its value; leaving the chart clears the selection. Left and Right move it too.
#include <QRectF>
#include <QString>
#include <QWidget>
#include <optional>
#include <vector>

#include "ui/DiaryPageModel.h"

namespace kibblet {

class HappinessBarsWidget final : public QWidget {
 public:
  static constexpr double kBarWidth = 16;
  static constexpr double kCornerRadius = 4;
  static constexpr int kChartHeight = 210;
  static constexpr int kTopPadding = 10;

  explicit HappinessBarsWidget(QWidget* parent = nullptr);

  const std::vector<HappinessBar>& bars() const { return bars_; }
  // Keeps the selection while a bar of the same label remains.
  void setBars(std::vector<HappinessBar> bars);

  // The label of the selected bar.
  const std::optional<QString>& selected() const { return selected_; }
  void setSelected(std::optional<QString> label);

  // Geometry in widget coordinates, for the current size.
  QRectF plotRect() const;
  QRectF slotRect(int index) const;
  // Empty for a bar without a value.
  QRectF barRect(int index) const;
  // The slot under x, or none outside the plot.
  std::optional<int> slotAt(double x) const;
  // The bubble of the selected bar, and its text; empty without a selection.
  QRectF annotationRect() const;
  QString annotationText() const;

  QSize sizeHint() const override { return {560, kChartHeight + kTopPadding}; }
  QSize minimumSizeHint() const override { return {200, kChartHeight + kTopPadding}; }

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void leaveEvent(QEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;

 private:
  std::optional<int> selectedIndex() const;
  double bubbleHeight() const;
  void selectAt(double x);

  std::vector<HappinessBar> bars_;
  std::optional<QString> selected_;
};

}  // namespace kibblet
