/*
 * Lists the screens with their full and available areas, converted relative to the primary screen,
 * and reports changes through one callback. The callback carries no data, so a listener calls
 * screens() again. The connections have context_ as their receiver object, so dropping it ends
 * them together.
 */
#include "platform/linux/QtScreenSource.h"

#include <QGuiApplication>
#include <QScreen>

#include "platform/ScreenCoordinates.h"

namespace kibblet::platform {

QtScreenSource::QtScreenSource() = default;
QtScreenSource::~QtScreenSource() = default;

std::vector<ScreenFrames> QtScreenSource::screens() {
  std::vector<ScreenFrames> out;
  if (!qGuiApp) return out;
  QScreen* primary = QGuiApplication::primaryScreen();
  if (!primary) return out;
  const QRectF origin = primary->geometry();
  auto add = [&](QScreen* s) {
    out.push_back(
        {toModelRect(s->geometry(), origin), toModelRect(s->availableGeometry(), origin)});
  };
  add(primary);
  for (QScreen* s : QGuiApplication::screens())
    if (s != primary) add(s);
  return out;
}

void QtScreenSource::follow(QScreen* screen) {
  auto notice = [this] {
    if (changed_) changed_();
  };
  QObject::connect(screen, &QScreen::geometryChanged, context_.get(), notice);
  QObject::connect(screen, &QScreen::availableGeometryChanged, context_.get(), notice);
}

void QtScreenSource::watch(std::function<void()> changed) {
  // Cut the old connections before changed_ is replaced; an empty callback then leaves the watch
  // off.
  context_.reset();
  changed_ = std::move(changed);
  if (!changed_ || !qGuiApp) return;
  context_ = std::make_unique<QObject>();
  auto notice = [this] {
    if (changed_) changed_();
  };
  QObject::connect(qGuiApp, &QGuiApplication::screenAdded, context_.get(), [this](QScreen* s) {
    // A screen plugged in later needs its own geometry connections; those of a removed one go with
    // its QScreen.
    follow(s);
    if (changed_) changed_();
  });
  QObject::connect(qGuiApp, &QGuiApplication::screenRemoved, context_.get(), notice);
  QObject::connect(qGuiApp, &QGuiApplication::primaryScreenChanged, context_.get(), notice);
  for (QScreen* s : QGuiApplication::screens()) follow(s);
}

ScreenSource& ScreenSource::system() {
  static QtScreenSource source;
  return source;
}

}  // namespace kibblet::platform
