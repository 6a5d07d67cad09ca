/*
 * Builds three rows for the settings form: the bedtime picker, the Focus help with its fallbacks,
 * and the calendar warning. The bedtime row works in both directions, storing each edit as minutes
 * after midnight and loading the stored value through sync(). The two access rows only explain and
 * open things; a link without a function gets no button, and its member stays null.
 */
#include "ui/ReactionExtraRows.h"

#include <QApplication>
#include <QClipboard>
#include <QFontDatabase>
#include <QHBoxLayout>
#include <QSignalBlocker>
#include <QVBoxLayout>

#include "monitors/FocusMode.h"
#include "ui/DiaryWidgets.h"
#include "ui/SettingsForm.h"

namespace kibblet {

namespace {

// A button that runs `open`; none when there is nothing to open.
QPushButton* linkButton(const QString& title, const std::function<void()>& open) {
  // Callers must check for null before adding the button to a layout. The button has no parent
  // until then. Its handler keeps a copy of the function, so the SettingsLinks object need not
  // outlive the row.
  if (!open) return nullptr;
  auto* button = new QPushButton(title);
  QObject::connect(button, &QPushButton::clicked, button, [open] { open(); });
  return button;
}

// The parent must not be null, as the label's font is derived from the parent's.
QLabel* calloutText(QWidget* parent, const QString& text) {
  QLabel* label = secondaryLabel(parent, settingsStyle::callout(parent->font()));
  label->setText(text);
  return label;
}

}  // namespace

// Bedtime.

BedtimeRow::BedtimeRow(SettingsStore& settings, QWidget* parent)
    : QWidget(parent), settings_(settings) {
  auto* layout = new QHBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  picker_ = new QTimeEdit(this);
  picker_->setDisplayFormat(QStringLiteral("HH:mm"));
  picker_->setAccessibleName(QStringLiteral("Bedtime"));
  // Stepping up from the highest value goes round to the lowest, so the hours run from 23 to 00
  // instead of stopping.
  picker_->setWrapping(true);
  auto* row = new FormRow(
      new SettingLabel(QStringLiteral("Bedtime"),
                       QStringLiteral("The pet brings its pillow once a day, at this time or after."),
                       QStringLiteral("clock.fill"), PaletteColor::indigo),
      picker_, this);
  layout->addWidget(row);
  connect(picker_, &QTimeEdit::timeChanged, this,
          [this](const QTime& t) { settings_.setBedtimeMinutes(minutesOf(t)); });
  // Loads the stored time with the picker's signals blocked, so building the row does not write to
  // the settings.
  sync();
}

// 1350 becomes 22:30 (1350 / 60 = 22, remainder 30). A stored value outside the day is clamped
// first: a negative one gives 00:00, a too large one the last minute. Without the clamp QTime
// would be invalid.
QTime BedtimeRow::timeOf(int64_t bedtimeMinutes) {
  const int64_t m = std::clamp<int64_t>(bedtimeMinutes, 0, SettingsStore::kLastMinuteOfDay);
  return QTime(int(m / 60), int(m % 60));
}

// The inverse of timeOf() for values within the day: 22:30 gives 22 * 60 + 30 = 1350. Seconds are
// dropped, and an invalid time counts as midnight.
int64_t BedtimeRow::minutesOf(const QTime& time) {
  if (!time.isValid()) return 0;
  return int64_t(time.hour()) * 60 + time.minute();
}

void BedtimeRow::sync() {
  const QTime t = timeOf(settings_.bedtimeMinutes());
  if (picker_->time() == t) return;
  // Without the blocker, setTime() would send timeChanged and write the value straight back,
  // replacing an out-of-range stored number with its clamped form merely by showing it.
  const QSignalBlocker quiet(picker_);
  picker_->setTime(t);
}

// Focus help.

FocusAccessRow::FocusAccessRow(const SettingsLinks& links, QWidget* parent) : QWidget(parent) {
  auto* column = new QVBoxLayout(this);
  column->setContentsMargins(0, 0, 0, 0);
  column->setSpacing(8);
  auto* first = new FormRow(
      new SettingLabel(QStringLiteral("Tell Kibblet about your Focus"),
                       QStringLiteral("In System Settings \u203a Focus, choose a Focus, then under "
                                      "Focus filters click Add Filter and choose Kibblet. Do the "
                                      "same for each Focus you use."),
                       QStringLiteral("moon.circle.fill"), PaletteColor::purple),
      nullptr, this);
  focusSettings_ = linkButton(QStringLiteral("Open Focus Settings"), links.focusSettings);
  if (focusSettings_) first->addControl(focusSettings_);
  column->addWidget(first);

  disclosure_ = new QToolButton(this);
  disclosure_->setText(QStringLiteral("Or use Full Disk Access or Shortcuts"));
  disclosure_->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
  disclosure_->setArrowType(Qt::RightArrow);
  disclosure_->setAutoRaise(true);
  // The arrow is only visual, so the state is also given as text for screen readers. This text,
  // the arrow and the hidden fallbacks_ must start out in agreement; the click handler changes all
  // three together.
  disclosure_->setAccessibleDescription(QStringLiteral("collapsed"));
  column->addWidget(disclosure_);

  fallbacks_ = new QWidget(this);
  auto* inner = new QVBoxLayout(fallbacks_);
  inner->setContentsMargins(22, 0, 0, 0);
  inner->setSpacing(8);
  inner->addWidget(calloutText(fallbacks_,
                               QStringLiteral("Turn Kibblet on in System Settings \u203a Privacy & "
                                              "Security \u203a Full Disk Access, then quit and "
                                              "reopen it.")));
  privacy_ = linkButton(QStringLiteral("Open Privacy Settings"), links.fullDiskAccess);
  if (privacy_) inner->addWidget(privacy_, 0, Qt::AlignLeft);
  inner->addWidget(calloutText(
      fallbacks_, QStringLiteral("Or in Shortcuts \u203a Automation, add \"When a Focus turns "
                                 "on\" with Open URL, and the same for \"turns off\":")));
  QFont mono = QFontDatabase::systemFont(QFontDatabase::FixedFont);
  mono.setPointSizeF(settingsStyle::callout(font()).pointSizeF());
  // Adds one titled link with its Copy button to the fallbacks and returns the button, so that the
  // caller can keep it. The click handler captures the link by value, because it runs long after
  // this function's arguments are gone.
  const auto linkRow = [&](const QString& title, const QString& url) {
    auto* url_ = new QLabel(url);
    url_->setFont(mono);
    url_->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    auto* copy = new QPushButton(QStringLiteral("Copy"));
    connect(copy, &QPushButton::clicked, copy, [url] { copyLink(url); });
    auto* content = new QWidget;
    auto* h = new QHBoxLayout(content);
    h->setContentsMargins(0, 0, 0, 0);
    h->addWidget(url_);
    h->addWidget(copy);
    inner->addWidget(new FormRow(new QLabel(title), content, fallbacks_));
    return copy;
  };
  copyOn_ = linkRow(QStringLiteral("Focus on"), FocusMode::focusOnURL());
  copyOff_ = linkRow(QStringLiteral("Focus off"), FocusMode::focusOffURL());
  shortcuts_ = linkButton(QStringLiteral("Open Shortcuts"), links.shortcuts);
  if (shortcuts_) inner->addWidget(shortcuts_, 0, Qt::AlignLeft);
  // Hidden explicitly, which is the state the handler below tests on the first click.
  fallbacks_->hide();
  column->addWidget(fallbacks_);
  connect(disclosure_, &QToolButton::clicked, this, [this] {
    // isHidden() tells whether the widget itself was hidden, whatever its ancestors do.
    // isVisible() would also be false while the window is not shown, and a click then could not
    // collapse an open section.
    const bool open = fallbacks_->isHidden();
    disclosure_->setArrowType(open ? Qt::DownArrow : Qt::RightArrow);
    disclosure_->setAccessibleDescription(open ? QStringLiteral("expanded")
                                               : QStringLiteral("collapsed"));
    fallbacks_->setVisible(open);
  });
}

// Replaces whatever the clipboard held with the link as plain text.
void FocusAccessRow::copyLink(const QString& url) {
  QClipboard* clipboard = QGuiApplication::clipboard();
  clipboard->clear();
  clipboard->setText(url);
}

// Calendar warning.

CalendarAccessRow::CalendarAccessRow(const SettingsLinks& links, QWidget* parent)
    : QWidget(parent) {
  auto* layout = new QHBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  auto* row = new FormRow(
      new SettingLabel(QStringLiteral("Kibblet can't see your calendar"),
                       QStringLiteral("Allow it in System Settings \u203a Privacy & Security "
                                      "\u203a Calendars."),
                       QStringLiteral("exclamationmark.triangle.fill"), PaletteColor::yellow),
      nullptr, this);
  // Without a link the row still shows its warning and the path through System Settings, just with
  // no button.
  privacy_ = linkButton(QStringLiteral("Open Privacy Settings"), links.calendarPrivacy);
  if (privacy_) row->addControl(privacy_);
  layout->addWidget(row);
}

}  // namespace kibblet
