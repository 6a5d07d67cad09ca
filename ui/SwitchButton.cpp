/*
 * Paints a checkable button as a sliding switch, with the state, focus and enabled flags of the
 * base class deciding the look. Nothing is animated: each paint draws the knob at one end or the
 * other.
 */
#include "ui/SwitchButton.h"

#include <QPainter>
#include <QSignalBlocker>

#include "ui/SettingsPalette.h"

namespace kibblet {

SwitchButton::SwitchButton(const QString& accessibleName, QWidget* parent)
    : QAbstractButton(parent) {
  setCheckable(true);
  setAccessibleName(accessibleName);
  setCursor(Qt::PointingHandCursor);
  setFocusPolicy(Qt::StrongFocus);
  setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
}

void SwitchButton::reflect(bool on) {
  if (isChecked() == on) return;
  // Holds back toggled() until the function returns, so listeners do not take a stored value for a
  // user's change.
  const QSignalBlocker quiet(this);
  setChecked(on);
  update();
}

void SwitchButton::paintEvent(QPaintEvent*) {
  QPainter p(this);
  p.setRenderHint(QPainter::Antialiasing);
  const QPalette& pal = palette();
  const QRectF track(QPointF((width() - kWidth) / 2.0, (height() - kHeight) / 2.0),
                     QSizeF(kWidth, kHeight));
  QColor fill = isChecked() ? settingsStyle::accent(pal) : settingsStyle::secondary(pal, 0.22);
  // Multiplying keeps whatever translucency the fill already has.
  if (!isEnabled()) fill.setAlphaF(fill.alphaF() * 0.45f);
  p.setPen(Qt::NoPen);
  p.setBrush(fill);
  p.drawRoundedRect(track, kHeight / 2.0, kHeight / 2.0);
  if (hasFocus()) {
    QColor ring = settingsStyle::accent(pal);
    ring.setAlphaF(0.5f);
    p.setPen(QPen(ring, 2));
    p.setBrush(Qt::NoBrush);
    p.drawRoundedRect(track.adjusted(-1.5, -1.5, 1.5, 1.5), kHeight / 2.0 + 1.5,
                      kHeight / 2.0 + 1.5);
  }
  const double inset = 2;
  const double knob = kHeight - 2 * inset;
  // At the hinted width of 42 the track runs from 2 to 40 and the knob is 18 wide, so x is 20 when
  // on and 4 when off.
  const double x = isChecked() ? track.right() - inset - knob : track.left() + inset;
  p.setPen(QPen(QColor(0, 0, 0, 40), 0.5));
  p.setBrush(isEnabled() ? QColor(Qt::white) : QColor(250, 250, 250));
  p.drawEllipse(QRectF(x, track.top() + inset, knob, knob));
}

}  // namespace kibblet
