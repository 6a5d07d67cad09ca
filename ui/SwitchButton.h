#pragma once
// An on/off switch: a rounded track with a knob that sits right, on the accent colour, while on.
// It is a checkable button, so clicks, the space key and toggled() work as for any button; its
// accessible name is the title of its row.
#include <QAbstractButton>

namespace kibblet {

class SwitchButton final : public QAbstractButton {
 public:
  static constexpr int kWidth = 38;
  static constexpr int kHeight = 22;

  explicit SwitchButton(const QString& accessibleName, QWidget* parent = nullptr);

  // Shows `on` without announcing it, for values read from the settings.
  void reflect(bool on);

  QSize sizeHint() const override { return {kWidth + 4, kHeight + 4}; }

 protected:
  void paintEvent(QPaintEvent* event) override;
};

}  // namespace kibblet
