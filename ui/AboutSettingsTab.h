#pragma once
// The About tab: the icon, name, version and one-line description; the update controls; the
// privacy promises; and the credits for the art and the sounds, with the full credits file.
#include <QLabel>
#include <QPushButton>
#include <optional>

#include "platform/DesktopOpener.h"
#include "platform/ResourceLocator.h"
#include "platform/Scheduler.h"
#include "ui/LiveSync.h"
#include "ui/SettingLabel.h"
#include "ui/SettingsForm.h"
#include "ui/SwitchButton.h"
#include "ui/Updates.h"

namespace kibblet {

class AboutSettingsTab final : public FormPage {
 public:
  static constexpr int kIconSize = 88;

  // The credits file is looked up in `resources`; `runtimeFolder` is where a compiled-in copy is
  // written so the desktop can open it.
  AboutSettingsTab(Updates& updates, const platform::ResourceLocator& resources,
                   platform::DesktopOpener& desktop, QString runtimeFolder,
                   platform::Scheduler& scheduler, QWidget* parent = nullptr);

  // "Version 1.2 (34)", with "?" for a missing value.
  static QString versionText(const std::optional<QString>& shortVersion,
                             const std::optional<QString>& build);
  // The version of this build.
  static QString versionText();
  // The credit lines of the built-in pets joined as a list with "and".
  static QString artCredits();

  // Opens the credits file; a compiled-in one is copied out first.
  void showCredits();

  QLabel& versionLabel() const { return *version_; }
  SwitchButton& automaticSwitch() const { return *automatic_; }
  QPushButton& checkNowButton() const { return *checkNow_; }
  FormSection& creditsSection() const { return *credits_; }
  // None when there is no credits file.
  QPushButton* showCreditsButton() const { return showCredits_; }

 private:
  void sync();

  Updates& updates_;
  platform::DesktopOpener& desktop_;
  QString runtimeFolder_;
  std::optional<QString> creditsPath_;
  QLabel* version_;
  SwitchButton* automatic_;
  QPushButton* checkNow_;
  FormSection* credits_;
  QPushButton* showCredits_ = nullptr;
  LiveSync live_;
};

}  // namespace kibblet
