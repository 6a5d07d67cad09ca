#pragma once
// The Reactions tab: every reaction under its group's heading, each with a button that previews
// it on the pets at once and a switch that turns it on or off. The Focus, bedtime and meetings
// reactions bring an extra row while they are on. The tab stores nothing itself; it follows the
// settings and the Focus record live, and reads the calendar's permission each time it syncs.
#include <QToolButton>
#include <functional>
#include <map>

#include "core/SettingsStore.h"
#include "monitors/FocusMode.h"
#include "platform/CalendarSource.h"
#include "platform/Scheduler.h"
#include "ui/LiveSync.h"
#include "ui/ReactionExtraRows.h"
#include "ui/ReactionGroup.h"
#include "ui/SettingsForm.h"
#include "ui/SettingsLinks.h"
#include "ui/SwitchButton.h"

namespace kibblet {

class ReactionsSettingsTab final : public FormPage {
 public:
  // Asks the pets to act out a reaction now.
  using Preview = std::function<void(Reaction)>;
  using CalendarStatus = std::function<platform::CalendarAuthorization()>;

  ReactionsSettingsTab(SettingsStore& settings, FocusMode& focus, CalendarStatus calendarStatus,
                       SettingsLinks links, Preview preview, platform::Scheduler& scheduler,
                       QWidget* parent = nullptr);

  // The preview request the pets' reaction engine acts on: the reaction becomes the latest, then
  // the count rises by one (also for the same reaction twice).
  static Preview requestPreview();

  FormSection& section(ReactionGroup group) const { return *sections_.at(group); }
  QToolButton& previewButton(Reaction reaction) const { return *rows_.at(reaction).preview; }
  SwitchButton& reactionSwitch(Reaction reaction) const { return *rows_.at(reaction).toggle; }
  // The reaction's extra row widget, shown or hidden; none for reactions without one.
  QWidget* extraRowWidget(Reaction reaction) const;
  BedtimeRow& bedtimeRow() const { return *bedtime_; }
  FocusAccessRow& focusRow() const { return *focus_; }
  CalendarAccessRow& calendarRow() const { return *calendar_; }

  void sync();

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  struct Row {
    QWidget* row;
    QToolButton* preview;
    SwitchButton* toggle;
  };

  SettingsStore& settings_;
  FocusMode& focusMode_;
  CalendarStatus calendarStatus_;
  SettingsLinks links_;
  Preview preview_;
  std::map<ReactionGroup, FormSection*> sections_;
  std::map<Reaction, Row> rows_;
  BedtimeRow* bedtime_;
  FocusAccessRow* focus_;
  CalendarAccessRow* calendar_;
  LiveSync live_;
};

}  // namespace kibblet
