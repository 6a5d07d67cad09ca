/*
 * Paints the application's icon into a fixed square, using the icon found when the widget is
 * constructed; a window icon set later is not picked up.
 */
#include "ui/CorgiAppIcon.h"

#include <QApplication>
#include <QFile>
#include <QPainter>

namespace kibblet {

CorgiAppIcon::CorgiAppIcon(int size, QWidget* parent) : QWidget(parent), size_(size), icon_(icon()) {
  setFixedSize(size, size);
  setAccessibleName(QString());
  setFocusPolicy(Qt::NoFocus);
}

QIcon CorgiAppIcon::icon() {
  // The file is tested first because a QIcon made from a missing file need not be null.
  if (QFile::exists(QString::fromLatin1(kIconPath))) return QIcon(QString::fromLatin1(kIconPath));
  return QApplication::windowIcon();
}

void CorgiAppIcon::paintEvent(QPaintEvent*) {
  if (icon_.isNull()) return;
  QPainter p(this);
  p.setRenderHint(QPainter::SmoothPixmapTransform);
  p.setRenderHint(QPainter::Antialiasing);
  // Rendered at the screen's pixel ratio, then drawn to fill the square.
  const qreal ratio = devicePixelRatioF();
  const QPixmap pixmap = icon_.pixmap(QSize(size_, size_), ratio);
  p.drawPixmap(rect(), pixmap);
}

}  // namespace kibblet
