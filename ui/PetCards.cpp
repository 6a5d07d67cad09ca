/*
 * Provides the widgets that present pets: a preview box, a panel for the current pet with an
 * editable name, a clickable tile and a static tile for pets to come. The panel and the tile hand
 * their images to the preview, which scales and draws them. Typed names leave through the setName
 * callback, and setModel brings the stored name back without disturbing a field in use. A click on
 * a tile only runs its callback; the tile looks selected once its owner calls setChosen.
 */
#include "ui/PetCards.h"

#include <QEnterEvent>
#include <QHBoxLayout>
#include <QPainter>
#include <QPainterPath>
#include <QVBoxLayout>

#include "platform/Symbols.h"
#include "ui/DiaryWidgets.h"
#include "ui/SettingsPalette.h"

namespace kibblet {

namespace {

constexpr QSize kCardPreview(64, 48);
constexpr QSize kCurrentPreview(96, 72);

// The faint fill of placeholders and cards: the text colour at a tenth, times `opacity`.
QColor quaternaryFill(const QPalette& p, double opacity) {
  // The two factors multiply: an opacity of 0.5 asks for an alpha of 0.05.
  return settingsStyle::secondary(p, 0.10 * opacity);
}

QLabel* cardText(QWidget* parent, const QFont& font, bool secondary) {
  QLabel* label = secondary ? secondaryLabel(parent, font) : new QLabel(parent);
  // Inside a button a label would take the button's text colour.
  label->setForegroundRole(QPalette::WindowText);
  label->setFont(font);
  label->setWordWrap(false);
  label->setAlignment(Qt::AlignHCenter);
  return label;
}

// Both card kinds: the vertical stack of a preview box and two lines, padded 10 and 6.
QVBoxLayout* cardStack(QWidget* card) {
  auto* stack = new QVBoxLayout(card);
  stack->setContentsMargins(6, 10, 6, 10);
  stack->setSpacing(6);
  return stack;
}

}  // namespace

// Preview.

PetPreview::PetPreview(QSize size, QWidget* parent) : QWidget(parent), size_(size) {
  setFixedSize(size);
}

void PetPreview::setImage(std::optional<QImage> image, bool isPixelArt) {
  image_ = std::move(image);
  // A null image counts as none, so paintEvent draws the placeholder and imageRect never scales an
  // empty size.
  if (image_ && image_->isNull()) image_.reset();
  isPixelArt_ = isPixelArt;
  update();
}

QRectF PetPreview::imageRect() const {
  if (!image_) return {};
  // Small images are enlarged as well: one of 32 x 32 in a 64 x 48 box becomes 48 x 48 and starts
  // at x = 8, y = 0.
  QSizeF fitted = QSizeF(image_->size()).scaled(QSizeF(size()), Qt::KeepAspectRatio);
  return QRectF(QPointF((width() - fitted.width()) / 2, (height() - fitted.height()) / 2), fitted);
}

void PetPreview::paintEvent(QPaintEvent*) {
  QPainter p(this);
  if (image_) {
    // Smoothing would blur the hard pixel edges of pixel art when it is scaled.
    p.setRenderHint(QPainter::SmoothPixmapTransform, !isPixelArt_);
    p.drawImage(imageRect(), *image_);
    return;
  }
  const QRectF box = QRectF(rect()).adjusted(8, 8, -8, -8);
  const double side = std::min(box.width(), box.height());
  platform::Symbols::shared().paint(p, box, QString::fromLatin1(kPlaceholderSymbol),
                                    settingsStyle::secondary(palette()), side * 1.2);
}

// The current pet.

CurrentPetCard::CurrentPetCard(std::function<void(const QString&)> setName, QWidget* parent)
    : QWidget(parent), setName_(std::move(setName)) {
  auto* row = new QHBoxLayout(this);
  row->setContentsMargins(0, 4, 0, 4);
  row->setSpacing(14);
  // The preview on a faint rounded plate, padded 8.
  auto* plate = new QWidget(this);
  // The extra 16 holds the layout's margins of 8 on each side, which makes the plate 112 x 88 and
  // leaves the preview its full size.
  plate->setFixedSize(kCurrentPreview + QSize(16, 16));
  auto* plateLayout = new QHBoxLayout(plate);
  plateLayout->setContentsMargins(8, 8, 8, 8);
  preview_ = new PetPreview(kCurrentPreview, plate);
  plateLayout->addWidget(preview_);
  plate->setObjectName(QStringLiteral("plate"));
  plate->setAttribute(Qt::WA_StyledBackground, true);
  // The #plate selector keeps the rule off the child widgets. HexArgb carries the alpha into the
  // style sheet; the default name format drops it and the plate would be opaque.
  plate->setStyleSheet(QStringLiteral("#plate { background: %1; border-radius: 10px; }")
                           .arg(quaternaryFill(palette(), 0.5).name(QColor::HexArgb)));
  row->addWidget(plate);

  auto* column = new QVBoxLayout;
  column->setSpacing(6);
  name_ = new QLineEdit(this);
  name_->setAccessibleName(QStringLiteral("Name"));
  name_->setFont(settingsStyle::title3(font()));
  caption_ = secondaryLabel(this, settingsStyle::caption(font()));
  column->addStretch(1);
  column->addWidget(name_);
  column->addWidget(caption_);
  column->addStretch(1);
  row->addLayout(column, 1);

  // textEdited reports the user's edits but not setText, so neither the cut below nor setModel
  // triggers another call of setName_.
  connect(name_, &QLineEdit::textEdited, this, [this](const QString& text) {
    const QString cut = cutPetName(text);
    if (cut != text) {
      name_->setText(cut);
      name_->setCursorPosition(int(cut.size()));
    }
    if (setName_) setName_(cut);
  });
}

void CurrentPetCard::setModel(const CurrentPetModel& model, const QString& storedName) {
  name_->setPlaceholderText(model.placeholder);
  // A focused field is left alone, so an update that arrives while the user types cannot replace
  // the text. Equal text is not set again, since setText would reset the cursor and the undo
  // history.
  if (!name_->hasFocus() && name_->text() != storedName) name_->setText(storedName);
  preview_->setImage(model.entry ? model.entry->preview() : std::nullopt,
                     model.entry && model.entry->isPixelArt);
  setOptionalText(caption_, model.caption);
}

std::optional<QString> CurrentPetCard::caption() const {
  // isHidden looks at the label's own flag, unlike isVisible, so the answer does not depend on the
  // card being on screen.
  if (caption_->isHidden()) return std::nullopt;
  return caption_->text();
}

// A pet's tile.

PetCard::PetCard(PetLibrary::Entry entry, std::function<void()> choose, QWidget* parent)
    : QAbstractButton(parent), entry_(std::move(entry)) {
  setCursor(Qt::PointingHandCursor);
  setAttribute(Qt::WA_Hover, true);
  setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
  setAccessibleName(entry_.name);
  auto* stack = cardStack(this);
  preview_ = new PetPreview(kCardPreview, this);
  preview_->setImage(entry_.preview(), entry_.isPixelArt);
  // The preview and both labels let mouse events through, so a press anywhere on the tile lands on
  // the button.
  preview_->setAttribute(Qt::WA_TransparentForMouseEvents);
  // Gets no text yet: paintEvent fills in the name, as eliding needs the label's final width.
  name_ = cardText(this, font(), false);
  name_->setAttribute(Qt::WA_TransparentForMouseEvents);
  subtitle_ = cardText(this, settingsStyle::caption2(font()), true);
  subtitle_->setText(petCardSubtitle(entry_));
  subtitle_->setAttribute(Qt::WA_TransparentForMouseEvents);
  stack->addWidget(preview_, 0, Qt::AlignHCenter);
  stack->addWidget(name_);
  stack->addWidget(subtitle_);
  connect(this, &QAbstractButton::clicked, this, [choose = std::move(choose)] {
    if (choose) choose();
  });
}

void PetCard::setChosen(bool chosen) {
  if (chosen == isChosen_) return;
  isChosen_ = chosen;
  setAccessibleDescription(chosen ? QStringLiteral("selected") : QString());
  update();
}

QColor PetCard::fill(const QPalette& palette, bool chosen, bool hovered) {
  // Being chosen wins over hovering, so a chosen tile keeps its fill under the pointer.
  if (chosen) {
    QColor c = settingsStyle::accent(palette);
    c.setAlphaF(0.12f);
    return c;
  }
  return quaternaryFill(palette, hovered ? 0.8 : 0.4);
}

QSize PetCard::sizeHint() const {
  // The width is the preview plus the side margins, 64 + 12 = 76. The name plays no part in it, so
  // a long one is elided and does not widen the tile.
  return {kCardPreview.width() + 12, layout()->sizeHint().height()};
}

QSize PetCard::minimumSizeHint() const { return sizeHint(); }

void PetCard::paintEvent(QPaintEvent*) {
  // The name is elided to the width the card has.
  const QString elided =
      name_->fontMetrics().elidedText(entry_.name, Qt::ElideRight, name_->width());
  // Elides entry_.name and not the label's text, so a widened tile regains its letters. A new text
  // schedules another layout and paint; there the elided form matches and nothing more is set.
  if (name_->text() != elided) name_->setText(elided);

  QPainter p(this);
  p.setRenderHint(QPainter::Antialiasing);
  const QPalette& pal = palette();
  // A pen straddles its path, so the path is inset by half the width: a border of 2 needs 1 pixel
  // on each side, or its outer half would be clipped.
  const double border = borderWidth(isChosen_);
  // The border is stroked inside the card's edge.
  const QRectF edge = QRectF(rect()).adjusted(border / 2, border / 2, -border / 2, -border / 2);
  p.setBrush(fill(pal, isChosen_, isHovered_));
  p.setPen(QPen(isChosen_ ? settingsStyle::accent(pal) : settingsStyle::separator(pal), border));
  p.drawRoundedRect(edge, kCornerRadius, kCornerRadius);
  if (isChosen_) {
    const double size = 16;
    const QRectF badge(width() - 5 - size, 5, size, size);
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::white);
    // The white disc shows through wherever the symbol is open, in place of the card's fill. It is
    // 12 across under a badge of 16, so it does not stick out at the rim.
    p.drawEllipse(badge.adjusted(2, 2, -2, -2));
    platform::Symbols::shared().paint(p, badge, QStringLiteral("checkmark.circle.fill"),
                                      settingsStyle::accent(pal), size * 1.2);
  }
}

void PetCard::enterEvent(QEnterEvent* event) {
  // fill depends on this flag, so each change of it needs a repaint.
  isHovered_ = true;
  update();
  QAbstractButton::enterEvent(event);
}

void PetCard::leaveEvent(QEvent* event) {
  isHovered_ = false;
  update();
  QAbstractButton::leaveEvent(event);
}

// Coming soon.

ComingSoonCard::ComingSoonCard(QWidget* parent) : QWidget(parent) {
  setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
  setAccessibleName(QStringLiteral("More pets, Coming soon"));
  auto* stack = cardStack(this);
  auto* symbol = new QLabel(this);
  const QFont big = settingsStyle::title2(font());
  const int side = QFontMetrics(big).height();
  // Rendered once, as tall as a line of the title font, at the device pixel ratio in force during
  // construction.
  symbol->setPixmap(QPixmap::fromImage(platform::Symbols::shared().image(
      QStringLiteral("sparkles"), settingsStyle::secondary(palette()), side, devicePixelRatioF())));
  symbol->setAlignment(Qt::AlignCenter);
  // The same box as a tile's preview, so the two lines of text start at the same height as on a
  // PetCard.
  symbol->setFixedSize(kCardPreview);
  stack->addWidget(symbol, 0, Qt::AlignHCenter);
  QLabel* more = cardText(this, font(), false);
  more->setText(QStringLiteral("More pets"));
  stack->addWidget(more);
  QLabel* soon = cardText(this, settingsStyle::caption2(font()), true);
  soon->setText(QStringLiteral("Coming soon"));
  stack->addWidget(soon);
}

void ComingSoonCard::paintEvent(QPaintEvent*) {
  QPainter p(this);
  p.setRenderHint(QPainter::Antialiasing);
  QPen dashed(settingsStyle::separator(palette()), 1);
  // Dash lengths count in pen widths; with a pen of 1 that is 4 pixels drawn and 3 left out.
  dashed.setDashPattern({4, 3});
  p.setPen(dashed);
  p.setBrush(Qt::NoBrush);
  // The inset of half a pixel centres the thin line on whole pixels; on the bare edge half of it
  // would be clipped.
  p.drawRoundedRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), PetCard::kCornerRadius,
                    PetCard::kCornerRadius);
}

}  // namespace kibblet
