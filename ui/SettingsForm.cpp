/*
 * Lays out and paints the settings forms: a page stacks sections, a section stacks rows in a
 * painted box, and a row puts its controls after its label. The adding methods reparent the widget
 * they get, so callers can pass one without a parent and the form then owns it. A section watches
 * its rows through an event filter; when one is shown or hidden, it repaints the box's lines and
 * hides the box if no row is left.
 */
#include "ui/SettingsForm.h"

#include <QEvent>
#include <QPainter>

#include "platform/Symbols.h"
#include "ui/DiaryWidgets.h"
#include "ui/SettingsPalette.h"

namespace kibblet {

namespace {

// The rounded box of a section, with a line between each two shown rows.
class SectionBox final : public QWidget {
 public:
  explicit SectionBox(QWidget* parent) : QWidget(parent) {}

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const QPalette& pal = palette();
    p.setPen(QPen(settingsStyle::separator(pal), 1));
    p.setBrush(settingsStyle::sectionFill(pal));
    // The half-pixel inset puts the 1-pixel pen on pixel centres, which keeps the border crisp and
    // inside the widget.
    p.drawRoundedRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), FormSection::kCornerRadius,
                      FormSection::kCornerRadius);
    p.setRenderHint(QPainter::Antialiasing, false);
    p.setPen(QPen(settingsStyle::separator(pal), 1));
    const QWidget* previous = nullptr;
    // Relies on children() running in the order addRow() gave the rows to the box; raise() or
    // lower() on a row would change that order and misplace the lines. The box's layout is a child
    // too and drops out at the cast.
    for (QObject* child : children()) {
      auto* row = qobject_cast<QWidget*>(child);
      if (!row || row->isHidden()) continue;
      if (previous) {
        // The middle of the gap: with the previous row ending at 40 and the next starting at 57,
        // (40 + 57 + 1) / 2 = 49.
        const int y = (previous->geometry().bottom() + row->geometry().top() + 1) / 2;
        p.drawLine(FormSection::kRowInsetX, y, width() - 1 - FormSection::kRowInsetX, y);
      }
      previous = row;
    }
  }
};

}  // namespace

FormSection::FormSection(const QString& title, QWidget* parent) : QWidget(parent) {
  outer_ = new QVBoxLayout(this);
  outer_->setContentsMargins(0, 0, 0, 0);
  outer_->setSpacing(6);
  header_ = new QLabel(title, this);
  header_->setFont(settingsStyle::headline(font()));
  header_->setContentsMargins(4, 0, 0, 0);
  header_->setHidden(title.isEmpty());
  outer_->addWidget(header_);
  box_ = new SectionBox(this);
  rows_ = new QVBoxLayout(box_);
  rows_->setContentsMargins(kRowInsetX, kRowInsetY / 2, kRowInsetX, kRowInsetY / 2);
  rows_->setSpacing(kRowInsetY * 2);
  outer_->addWidget(box_);
}

void FormSection::addRow(QWidget* row) {
  row->setParent(box_);
  // Together with the box's own margin of 4, this puts the first row's content 8 below the top
  // edge.
  row->setContentsMargins(0, kRowInsetY / 2, 0, kRowInsetY / 2);
  row->installEventFilter(this);
  rows_->addWidget(row);
}

void FormSection::setFooter(QWidget* footer) {
  footer->setParent(this);
  footer->setContentsMargins(4, 0, 4, 0);
  footer_ = footer;
  outer_->addWidget(footer);
}

QList<QWidget*> FormSection::rows() const {
  QList<QWidget*> out;
  for (int i = 0; i < rows_->count(); ++i)
    if (QWidget* w = rows_->itemAt(i)->widget()) out << w;
  return out;
}

bool FormSection::eventFilter(QObject* watched, QEvent* event) {
  // A row that comes or goes moves the lines between rows.
  if (event->type() == QEvent::ShowToParent || event->type() == QEvent::HideToParent) {
    box_->update();
    // The box is as tall as its shown rows; with none it is hidden.
    bool any = false;
    // The row that sent the event is judged by the event, the others by their own hidden flag.
    // Hiding the box leaves those flags alone, so a row shown later brings the box back. If the
    // first of two rows is hidden and the second now hides, none is left and the box goes.
    for (QWidget* row : rows())
      if (row == watched ? event->type() == QEvent::ShowToParent : !row->isHidden()) any = true;
    box_->setVisible(any);
  }
  return QWidget::eventFilter(watched, event);
}

FormRow::FormRow(QWidget* label, QWidget* control, QWidget* parent)
    : QWidget(parent), label_(label) {
  auto* row = new QHBoxLayout(this);
  row->setContentsMargins(0, 0, 0, 0);
  row->setSpacing(12);
  label->setParent(this);
  row->addWidget(label, 1);
  controls_ = new QHBoxLayout;
  controls_->setSpacing(10);
  row->addLayout(controls_);
  if (control) addControl(control);
}

void FormRow::addControl(QWidget* control) {
  control->setParent(this);
  controls_->addWidget(control, 0, Qt::AlignVCenter);
}

FormPage::FormPage(QWidget* parent) : QScrollArea(parent) {
  setWidgetResizable(true);
  setFrameShape(QFrame::NoFrame);
  setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  content_ = new QWidget;
  content_->setAutoFillBackground(true);
  QPalette pal = content_->palette();
  pal.setColor(QPalette::Window, settingsStyle::formBackground(pal));
  content_->setPalette(pal);
  sections_ = new QVBoxLayout(content_);
  sections_->setContentsMargins(20, 16, 20, 20);
  sections_->setSpacing(18);
  sections_->addStretch(1);
  setWidget(content_);
}

void FormPage::addSection(FormSection* section) {
  section->setParent(content_);
  // The last item is the stretch that keeps the sections at the top, so a new section goes before
  // it: with two sections the count is 3 and the third goes in at index 2.
  sections_->insertWidget(sections_->count() - 1, section);
}

IconCaption::IconCaption(const QString& symbol, const QColor& symbolColor, const QString& text,
                         QWidget* parent)
    : QWidget(parent) {
  auto* row = new QHBoxLayout(this);
  row->setContentsMargins(0, 0, 0, 0);
  row->setSpacing(6);
  const QFont font = settingsStyle::caption(this->font());
  // The icon is a square as tall as one line of the caption; top alignment keeps it beside the
  // first line when the text takes several.
  const int size = QFontMetrics(font).height();
  auto* icon = new QLabel(this);
  QPixmap glyph = QPixmap::fromImage(
      platform::Symbols::shared().image(symbol, symbolColor, size, devicePixelRatioF()));
  icon->setPixmap(glyph);
  icon->setFixedSize(size, size);
  row->addWidget(icon, 0, Qt::AlignTop);
  text_ = secondaryLabel(this, font);
  text_->setText(text);
  row->addWidget(text_, 1);
}

}  // namespace kibblet
