/*
 * Draws a settings row's badge and lays out the title and optional caption beside it. The badge
 * paints its gradient first and a white glyph on top: a built-in image if one has the symbol's
 * name, otherwise the symbol from the shared set. The caption label's own hidden flag records
 * whether there is a detail; detail() and setDetail() both read it, so no separate field has to be
 * kept in step.
 */
#include "ui/SettingLabel.h"

#include <QFile>
#include <QHBoxLayout>
#include <QIcon>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QVBoxLayout>

#include "platform/Symbols.h"
#include "ui/DiaryWidgets.h"

namespace kibblet {

SettingIcon::SettingIcon(QString symbol, QColor color, QWidget* parent)
    : QWidget(parent), symbol_(std::move(symbol)), color_(std::move(color)) {
  setFixedSize(kSize, kSize);
}

std::optional<QString> SettingIcon::imagePath(const QString& name) {
  const QString path = QStringLiteral(":/kibblet/icons/%1.svg").arg(name);
  if (QFile::exists(path)) return path;
  return std::nullopt;
}

void SettingIcon::paintEvent(QPaintEvent*) {
  QPainter p(this);
  p.setRenderHint(QPainter::Antialiasing);
  // The colour's own gradient: a little lighter at the top, a little deeper at the bottom.
  QLinearGradient fill(0, 0, 0, kSize);
  fill.setColorAt(0, color_.lighter(112));
  fill.setColorAt(1, color_.darker(108));
  QPainterPath badge;
  badge.addRoundedRect(QRectF(0, 0, kSize, kSize), kCornerRadius, kCornerRadius);
  p.fillPath(badge, fill);

  if (const std::optional<QString> path = imagePath(symbol_)) {
    const qreal ratio = devicePixelRatioF();
    QPixmap glyph = QIcon(*path).pixmap(QSize(kImageSize, kImageSize), ratio);
    {
      // SourceIn keeps the glyph's alpha and replaces its colour, so an image of any colour turns
      // white. The scope ends this painter before the pixmap is drawn below.
      QPainter tint(&glyph);
      tint.setCompositionMode(QPainter::CompositionMode_SourceIn);
      tint.fillRect(glyph.rect(), Qt::white);
    }
    // Turns pixels back into logical units: at a ratio of 2, a 30 x 30 pixmap counts as 15 x 15
    // and is placed (22 - 15) / 2 = 3.5 from the left and top.
    const QSizeF logical = QSizeF(glyph.size()) / glyph.devicePixelRatio();
    const QRectF at((kSize - logical.width()) / 2, (kSize - logical.height()) / 2,
                    logical.width(), logical.height());
    p.drawPixmap(at, glyph, QRectF(glyph.rect()));
    return;
  }
  platform::Symbols::shared().paint(p, QRectF(0, 0, kSize, kSize), symbol_, Qt::white,
                                    kSymbolSize);
}

SettingLabel::SettingLabel(const QString& title, const std::optional<QString>& detail,
                           const QString& symbol, PaletteColor color, QWidget* parent)
    : QWidget(parent) {
  auto* row = new QHBoxLayout(this);
  row->setContentsMargins(0, 0, 0, 0);
  row->setSpacing(10);
  icon_ = new SettingIcon(symbol, paletteColor(color), this);
  row->addWidget(icon_, 0, Qt::AlignTop);
  auto* texts = new QVBoxLayout;
  texts->setContentsMargins(0, 2, 0, 0);
  texts->setSpacing(2);
  title_ = new QLabel(title, this);
  title_->setWordWrap(true);
  detail_ = secondaryLabel(this, settingsStyle::caption(font()));
  texts->addWidget(title_);
  texts->addWidget(detail_);
  row->addLayout(texts, 1);
  setDetail(detail);
  setAccessibleName(title);
}

std::optional<QString> SettingLabel::detail() const {
  // isHidden() tells the label's own state, so the answer holds even while the window is not on
  // screen.
  if (detail_->isHidden()) return std::nullopt;
  return detail_->text();
}

void SettingLabel::setDetail(const std::optional<QString>& detail) {
  // When visibility and text both match already, the walk up through the parents is skipped.
  if (detail_->isHidden() != !detail || detail_->text() != detail.value_or(QString())) {
    setOptionalText(detail_, detail);
    // The rows above cache their height for the width; a new text may need another height.
    for (QWidget* w = this; w; w = w->parentWidget()) w->updateGeometry();
  }
  setAccessibleDescription(detail.value_or(QString()));
}

}  // namespace kibblet
