/*
 * Shows one timeline entry as a fixed-size widget and opens links on clicks. Setting an entry
 * computes its layout, which painting and mouse handling then both read, so what is drawn and what
 * is clicked agree. The same paint routine also serves render, which draws a snapshot into an
 * image without needing a view. A click is a press and a release of the left button that lead to
 * the same link.
 */
#include "widget/PetWidgetView.h"

#include <QLinearGradient>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>

#include "widget/CorgiPicture.h"
#include "widget/KibbletWidget.h"
#include "widget/PetWidgetAccessible.h"

namespace kibblet {

namespace {

void drawBlock(QPainter& painter, const TextBlock& block, QPointF origin, const QColor& color) {
  painter.setFont(block.font);
  painter.setPen(color);
  // drawText takes a point on the baseline, not the top of the text, hence each line's own
  // baseline added to the block's origin.
  for (const TextLine& line : block.lines)
    painter.drawText(origin + QPointF(line.rect.left(), line.baseline), line.text);
}

QColor white85() {
  QColor c(Qt::white);
  c.setAlphaF(0.85f);
  return c;
}

double pictureAspect() {
  const QImage& picture = corgiPicture();
  // Without a picture the aspect of one sheet frame, 1.5, keeps the other parts where they would
  // normally be. The casts avoid a whole-number division.
  return picture.isNull() ? 138.0 / 92.0 : double(picture.width()) / double(picture.height());
}

}  // namespace

PetWidgetView::PetWidgetView(WidgetFamily family, PetEntry entry, UrlOpener& opener,
                             QWidget* parent)
    : QWidget(parent), family_(family), opener_(opener) {
  // Runs before anything can ask for this view's accessible interface, so that the request finds
  // the factory.
  installPetWidgetAccessibility();
  setFixedSize(widgetSize(family).toSize());
  // Leaves the window see-through outside the rounded corners.
  setAttribute(Qt::WA_TranslucentBackground);
  setCursor(Qt::PointingHandCursor);
  setWindowTitle(KibbletWidget::displayName());
  setToolTip(KibbletWidget::description());
  setEntry(std::move(entry));
}

const QColor& PetWidgetView::textColor() {
  static const QColor color = widgetTextColor();
  return color;
}

void PetWidgetView::setEntry(PetEntry entry) {
  entry_ = std::move(entry);
  // Entry and layout must change together, or clicks and the screen reader would go by the old
  // snapshot.
  layout_ = layoutFor(family_, entry_.snapshot);
  update();
}

PetWidgetLayout PetWidgetView::layoutFor(WidgetFamily family, const WidgetSnapshot& snapshot) {
  return PetWidgetLayout::make(family, snapshot, pictureAspect());
}

void PetWidgetView::paint(QPainter& painter, const PetWidgetLayout& layout, const QImage& picture,
                          const platform::Symbols& symbols) {
  painter.save();
  painter.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing |
                         QPainter::SmoothPixmapTransform);

  // The background: the gradient, within rounded corners.
  QPainterPath shape;
  shape.addRoundedRect(QRectF(QPointF(0, 0), layout.size), layout.cornerRadius,
                       layout.cornerRadius);
  QLinearGradient gradient(0, 0, 0, layout.size.height());
  gradient.setColorAt(0, widgetGradientTop());
  gradient.setColorAt(1, widgetGradientBottom());
  painter.fillPath(shape, gradient);
  // Everything after this stays within the rounded corners; the restore at the end lifts the clip
  // for the caller.
  painter.setClipPath(shape);

  if (!picture.isNull()) painter.drawImage(layout.picture, picture);

  for (const PetWidgetLayout::Heart& heart : layout.hearts)
    symbols.paint(painter, heart.box,
                  heart.filled ? QStringLiteral("heart.fill") : QStringLiteral("heart"),
                  heartColor(), layout.heartSize);
  drawBlock(painter, layout.percent, layout.percentOrigin, textColor());

  for (const PetWidgetLayout::Text& text : layout.texts)
    drawBlock(painter, text.block, text.origin, text.color);

  for (const PetWidgetLayout::Button& button : layout.buttons) {
    // Set anew for each button, because drawing a title leaves a text pen that would outline the
    // next shape.
    painter.setPen(Qt::NoPen);
    painter.setBrush(white85());
    if (button.labelled()) {
      // A radius of half the height makes the ends full half circles.
      const double r = button.frame.height() / 2;
      painter.drawRoundedRect(button.frame, r, r);
      drawBlock(painter, *button.title, button.titleOrigin, textColor());
    } else {
      painter.drawEllipse(button.frame);
    }
    symbols.paint(painter, button.iconBox, icon(button.action), tint(button.action),
                  layout.buttonIconSize);
  }
  painter.restore();
}

QImage PetWidgetView::render(WidgetFamily family, const WidgetSnapshot& snapshot, double scale) {
  const PetWidgetLayout layout = layoutFor(family, snapshot);
  QImage image((layout.size * scale).toSize(), QImage::Format_ARGB32_Premultiplied);
  // The image has scale times as many pixels each way, and this ratio lets paint keep using
  // logical pixels: at scale 2, a widget 170 wide becomes 340 pixels.
  image.setDevicePixelRatio(scale);
  // A new QImage holds undefined pixels, and the area outside the rounded corners is never
  // painted.
  image.fill(Qt::transparent);
  QPainter painter(&image);
  paint(painter, layout, corgiPicture(), platform::Symbols::shared());
  painter.end();
  return image;
}

void PetWidgetView::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  paint(painter, layout_, corgiPicture(), platform::Symbols::shared());
}

void PetWidgetView::mousePressEvent(QMouseEvent* event) {
  if (event->button() != Qt::LeftButton) return QWidget::mousePressEvent(event);
  // Only the link is remembered; nothing opens until the button is released.
  pressed_ = layout_.linkAt(event->position());
}

void PetWidgetView::mouseReleaseEvent(QMouseEvent* event) {
  if (event->button() != Qt::LeftButton) return QWidget::mouseReleaseEvent(event);
  const QUrl released = layout_.linkAt(event->position());
  // Links are compared, not positions, so the pointer may move within one button, while sliding
  // from a button to the background opens nothing. The bounds check is needed because linkAt gives
  // the widget's link for points outside as well.
  const bool same = !pressed_.isEmpty() && released == pressed_ && rect().contains(event->pos());
  // Cleared before opening, so a release without its own press finds no link to match.
  pressed_.clear();
  if (same) openLink(released);
}

}  // namespace kibblet
