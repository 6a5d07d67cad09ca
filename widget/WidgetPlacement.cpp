/*
 * Restores a window's position from the store and saves it again after moves. follow() moves the
 * window before installing the event filter, so restoring does not count as a move to store. After
 * that, each move of the visible window restarts a delay, and the position is written when it runs
 * out.
 */
#include "widget/WidgetPlacement.h"

#include <QEvent>
#include <cmath>
#include <QGuiApplication>
#include <QJsonArray>
#include <QScreen>
#include <QWidget>

namespace kibblet {

WidgetPlacement::WidgetPlacement(platform::UserDefaults& store, platform::Scheduler& scheduler,
                                 WidgetFamily family)
    : store_(store), scheduler_(scheduler), family_(family) {}

WidgetPlacement::~WidgetPlacement() {
  // The waiting task captures this object, so it must not run after destruction.
  scheduler_.cancel(settle_);
  if (window_) window_->removeEventFilter(this);
}

QString WidgetPlacement::key() const { return QStringLiteral("position.") + toString(family_); }

std::optional<QPoint> WidgetPlacement::stored(const QSize& size,
                                              const std::vector<QRect>& screens) const {
  const QJsonValue value = store_.value(key());
  const QJsonArray xy = value.toArray();
  if (!value.isArray() || xy.size() != 2 || !xy[0].isDouble() || !xy[1].isDouble())
    return std::nullopt;
  const double x = xy[0].toDouble(), y = xy[1].toDouble();
  // The negated test also rejects NaN, and the bound keeps the conversion to int in range.
  if (!(std::abs(x) < 1e6 && std::abs(y) < 1e6)) return std::nullopt;
  const QPoint corner{int(x), int(y)};
  for (const QRect& screen : screens)
    if (screen.contains(QRect(corner, size))) return corner;
  return std::nullopt;
}

void WidgetPlacement::follow(QWidget& window) {
  window_ = &window;
  std::vector<QRect> screens;
  for (const QScreen* s : QGuiApplication::screens()) screens.push_back(s->availableGeometry());
  if (const std::optional<QPoint> corner = stored(window.size(), screens)) window.move(*corner);
  window.installEventFilter(this);
}

bool WidgetPlacement::eventFilter(QObject* watched, QEvent* event) {
  if (watched == window_ && event->type() == QEvent::Move && window_->isVisible()) {
    scheduler_.cancel(settle_);
    settle_ = scheduler_.afterUnlessCancelled(kSettleSeconds, [this] {
      // The window may have been destroyed during the delay; QPointer is null then.
      if (!window_) return;
      const QPoint corner = window_->pos();
      store_.set(key(), QJsonArray{corner.x(), corner.y()});
    });
  }
  // Returning false lets the window handle the event as usual.
  return false;
}

}  // namespace kibblet
