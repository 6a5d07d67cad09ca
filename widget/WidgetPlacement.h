#pragma once
// Where the user put the desktop widget, kept per family and given back at the next start. A
// move is stored once the window has stayed put for a moment, so a drag writes once.
#include <QObject>
#include <QPoint>
#include <QPointer>
#include <QRect>
#include <optional>
#include <vector>

#include "platform/Scheduler.h"
#include "platform/UserDefaults.h"
#include "widget/WidgetFamily.h"

#include <QWidget>

namespace kibblet {

class WidgetPlacement final : public QObject {
 public:
  static constexpr double kSettleSeconds = 0.5;

  WidgetPlacement(platform::UserDefaults& store, platform::Scheduler& scheduler,
                  WidgetFamily family);
  ~WidgetPlacement() override;

  // The stored top-left corner, when the whole window of `size` would lie on one of `screens`.
  std::optional<QPoint> stored(const QSize& size, const std::vector<QRect>& screens) const;
  // Moves `window` to its stored place (on the screens it can be shown on) and from now on
  // stores where it is moved to.
  void follow(QWidget& window);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  QString key() const;

  platform::UserDefaults& store_;
  platform::Scheduler& scheduler_;
  WidgetFamily family_;
  QPointer<QWidget> window_;
  platform::TaskHandle settle_;
};

}  // namespace kibblet
