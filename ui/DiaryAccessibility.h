#pragma once
// What assistive technology reads of the Happiness Meter's hand-painted parts: the day cells of
// the month grid, each by its label ("Mar 5: 50 percent happy"), and rows read as one element
// (the Today header: the percent and the mood line, without the hearts drawn beside them).
#include <QWidget>

namespace kibblet {

// A row that assistive technology reads as one element named by its accessible name; none of
// its children are exposed.
class SingleElementRow final : public QWidget {
 public:
  explicit SingleElementRow(QWidget* parent = nullptr);
};

// Installs, once, the accessibility factory for SingleElementRow and MonthGridWidget.
void installDiaryAccessibility();

}  // namespace kibblet
