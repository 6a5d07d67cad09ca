#pragma once
// The rows a reaction brings under its own while it is on: the bedtime picker, the help for
// telling Kibblet about a Focus, and the warning that the calendar can't be read.
#include <QLabel>
#include <QPushButton>
#include <QTimeEdit>
#include <QToolButton>
#include <QWidget>

#include "core/SettingsStore.h"
#include "ui/SettingLabel.h"
#include "ui/SettingsLinks.h"

namespace kibblet {

class BedtimeRow final : public QWidget {
 public:
  explicit BedtimeRow(SettingsStore& settings, QWidget* parent = nullptr);

  // The stored minutes as a time of day, and back.
  static QTime timeOf(int64_t bedtimeMinutes);
  static int64_t minutesOf(const QTime& time);

  // Shows the stored bedtime.
  void sync();
  QTimeEdit& picker() const { return *picker_; }

 private:
  SettingsStore& settings_;
  QTimeEdit* picker_;
};

class FocusAccessRow final : public QWidget {
 public:
  explicit FocusAccessRow(const SettingsLinks& links, QWidget* parent = nullptr);

  // The link rows' "Copy": the link, exactly, on the clipboard.
  static void copyLink(const QString& url);

  QPushButton* focusSettingsButton() const { return focusSettings_; }
  QToolButton& disclosure() const { return *disclosure_; }
  QWidget& fallbacks() const { return *fallbacks_; }
  QPushButton* privacyButton() const { return privacy_; }
  QPushButton* shortcutsButton() const { return shortcuts_; }
  QPushButton& copyOnButton() const { return *copyOn_; }
  QPushButton& copyOffButton() const { return *copyOff_; }

 private:
  QPushButton* focusSettings_ = nullptr;
  QToolButton* disclosure_;
  QWidget* fallbacks_;
  QPushButton* privacy_ = nullptr;
  QPushButton* shortcuts_ = nullptr;
  QPushButton* copyOn_;
  QPushButton* copyOff_;
};

class CalendarAccessRow final : public QWidget {
 public:
  explicit CalendarAccessRow(const SettingsLinks& links, QWidget* parent = nullptr);
  QPushButton* privacyButton() const { return privacy_; }

 private:
  QPushButton* privacy_ = nullptr;
};

}  // namespace kibblet
