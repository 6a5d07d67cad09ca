/*
 * Builds one row per reaction, grouped in sections, and keeps switches, preview buttons and extra
 * rows in step with the settings, the Focus record and the calendar's permission. The constructor
 * creates the widgets once; after that sync() only changes their state, called by the live sync
 * and whenever the tab is shown. A flipped switch goes straight to the settings, and a preview
 * click goes to the function given to the constructor. Widgets are made without a parent and get
 * one when added to their row, section or page, which then owns them.
 */
#include "ui/ReactionsSettingsTab.h"

#include <QIcon>

#include "core/RequestCounters.h"
#include "platform/Symbols.h"

namespace kibblet {

namespace {

constexpr int kPreviewSize = 22;

QIcon previewIcon(const QPalette& palette) {
  QIcon icon;
  const platform::Symbols& symbols = platform::Symbols::shared();
  const QString symbol = QStringLiteral("play.circle");
  // Pixmaps at both scales let QIcon pick one for the screen; the Disabled ones show while sync()
  // has the button turned off.
  for (double scale : {1.0, 2.0}) {
    icon.addPixmap(QPixmap::fromImage(symbols.image(symbol, settingsStyle::accent(palette),
                                                    kPreviewSize, scale)),
                   QIcon::Normal);
    icon.addPixmap(QPixmap::fromImage(symbols.image(
                       symbol, settingsStyle::secondary(palette, 0.3), kPreviewSize, scale)),
                   QIcon::Disabled);
  }
  return icon;
}

}  // namespace

ReactionsSettingsTab::Preview ReactionsSettingsTab::requestPreview() {
  return [](Reaction reaction) {
    ReactionPreviews& previews = ReactionPreviews::shared();
    // The reaction is stored before the count rises, so whoever acts on the new count finds the
    // right reaction.
    previews.setLatest(reaction);
    previews.increment();
  };
}

ReactionsSettingsTab::ReactionsSettingsTab(SettingsStore& settings, FocusMode& focus,
                                           CalendarStatus calendarStatus, SettingsLinks links,
                                           Preview preview, platform::Scheduler& scheduler,
                                           QWidget* parent)
    : FormPage(parent),
      settings_(settings),
      focusMode_(focus),
      calendarStatus_(std::move(calendarStatus)),
      links_(std::move(links)),
      preview_(std::move(preview)),
      live_(scheduler, [this] { sync(); }) {
  const QIcon play = previewIcon(palette());
  for (ReactionGroup group : kReactionGroups) {
    auto* section = new FormSection(title(group));
    sections_[group] = section;
    for (Reaction reaction : reactionsIn(group)) {
      const ReactionBadge b = badge(reaction);
      auto* button = new QToolButton;
      button->setIcon(play);
      button->setIconSize(QSize(kPreviewSize, kPreviewSize));
      button->setAutoRaise(true);
      button->setAccessibleName(QStringLiteral("Preview ") + title(reaction));
      button->setCursor(Qt::PointingHandCursor);
      connect(button, &QToolButton::clicked, this, [this, reaction] {
        if (preview_) preview_(reaction);
      });
      auto* toggle = new SwitchButton(title(reaction));
      connect(toggle, &SwitchButton::toggled, this,
              [this, reaction](bool on) { settings_.setReaction(reaction, on); });
      auto* row = new FormRow(new SettingLabel(title(reaction), detail(reaction),
                                               QString::fromLatin1(b.symbol), b.color),
                              button);
      row->addControl(toggle);
      section->addRow(row);
      rows_[reaction] = {row, button, toggle};
      // Each extra row is added right after its reaction's own row, so it appears directly beneath
      // it. The three pointers have no value until this switch sets them, and sync() dereferences
      // bedtime_, so these reactions must stay in the reaction list.
      switch (reaction) {
        case Reaction::meetings:
          calendar_ = new CalendarAccessRow(links_);
          section->addRow(calendar_);
          break;
        case Reaction::focusMode:
          focus_ = new FocusAccessRow(links_);
          section->addRow(focus_);
          break;
        case Reaction::bedtime:
          bedtime_ = new BedtimeRow(settings_);
          section->addRow(bedtime_);
          break;
        default: break;
      }
    }
    if (const std::optional<QString> text = footer(group)) {
      section->setFooter(new IconCaption(QString::fromLatin1(kFooterSymbol),
                                         settingsStyle::secondary(palette()), *text));
    }
    addSection(section);
  }
  // Comes last because the live callback runs sync(), which needs the rows and the bedtime row to
  // exist.
  live_.run();
}

// Has to name the same reactions as the constructor's switch and extraRow(); for one missing here,
// sync() would never show or hide the extra row.
QWidget* ReactionsSettingsTab::extraRowWidget(Reaction reaction) const {
  switch (reaction) {
    case Reaction::meetings: return calendar_;
    case Reaction::focusMode: return focus_;
    case Reaction::bedtime: return bedtime_;
    default: return nullptr;
  }
}

void ReactionsSettingsTab::sync() {
  const std::set<Reaction>& enabled = settings_.enabledReactions();
  const bool visible = settings_.isPetVisible();
  const FocusReadability focus{focusMode_.canRead(), focusMode_.isFilterSetUp()};
  // Without a status function the permission counts as undetermined, which brings no calendar
  // warning.
  const platform::CalendarAuthorization calendar =
      calendarStatus_ ? calendarStatus_() : platform::CalendarAuthorization::notDetermined;
  for (auto& [reaction, row] : rows_) {
    const bool on = enabled.count(reaction) > 0;
    row.toggle->reflect(on);
    row.preview->setEnabled(visible);
    row.preview->setToolTip(previewHelp(visible));
    if (QWidget* extra = extraRowWidget(reaction))
      extra->setVisible(extraRow(reaction, on, calendar, focus) != ReactionExtraRow::none);
  }
  bedtime_->sync();
}

void ReactionsSettingsTab::showEvent(QShowEvent* event) {
  FormPage::showEvent(event);
  sync();  // the calendar's permission may have changed while hidden
}

}  // namespace kibblet
