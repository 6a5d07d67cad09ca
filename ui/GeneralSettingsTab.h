#pragma once
// The General tab: the pet's switches, the sounds with their volume, launching at login and the
// Dock icon. Every control writes its setting at once and follows the setting when it changes
// elsewhere. While the tab is shown it also follows the desktop's Reduce Motion setting, which
// turns the pet's own switch on and locks it, and it reads the login item's real state each time
// it is shown.
#include <QSlider>
#include <functional>

#include "core/SettingsStore.h"
#include "pet/SoundPlayer.h"
#include "platform/LoginItemService.h"
#include "platform/ReduceMotionSource.h"
#include "platform/Scheduler.h"
#include "ui/LaunchAtLogin.h"
#include "ui/LiveSync.h"
#include "ui/SettingLabel.h"
#include "ui/SettingsForm.h"
#include "ui/SwitchButton.h"

namespace kibblet {

class GeneralSettingsTab final : public FormPage {
 public:
  static constexpr const char* kSystemReducesMotionDetail =
      "On because Reduce Motion is on in System Settings \u203a Accessibility \u203a Display.";
  static constexpr const char* kReducesMotionDetail =
      "Pets stay in place: no walking or hopping. Poses still animate.";
  static constexpr int kSliderSteps = 1000;

  // Shows or hides the application's Dock icon, and activates the application when asked.
  using ApplyDockIcon = std::function<void(bool hide, bool activate)>;

  GeneralSettingsTab(SettingsStore& settings, SoundPlayer& sounds,
                     platform::ReduceMotionSource& reduceMotion,
                     platform::LoginItemService& loginItem, ApplyDockIcon applyDockIcon,
                     platform::Scheduler& scheduler, QWidget* parent = nullptr);
  ~GeneralSettingsTab() override;

  // The user let go of the volume slider: the poke sound at the chosen volume.
  void previewVolume();

  // For tests and the screenshot tool.
  SwitchButton& petVisibleSwitch() const { return *petVisible_; }
  SwitchButton& reduceMotionSwitch() const { return *reduceMotion_; }
  SettingLabel& reduceMotionLabel() const { return *reduceMotionLabel_; }
  SwitchButton& taskBarSwitch() const { return *taskBar_; }
  SwitchButton& soundsSwitch() const { return *sounds_; }
  QSlider& volumeSlider() const { return *volume_; }
  QWidget& volumeRow() const { return *volumeRow_; }
  SwitchButton& launchSwitch() const { return *launch_; }
  SettingLabel& launchLabel() const { return *launchLabel_; }
  // None while no change failed.
  std::optional<QString> launchErrorText() const;
  SwitchButton& hideDockIconSwitch() const { return *hideDockIcon_; }
  bool systemReducesMotion() const { return systemReducesMotion_; }

 protected:
  void showEvent(QShowEvent* event) override;
  void hideEvent(QHideEvent* event) override;

 private:
  void sync();
  void syncLaunch();

  SettingsStore& settings_;
  SoundPlayer& soundPlayer_;
  platform::ReduceMotionSource& systemReduceMotion_;
  LaunchAtLogin launchAtLogin_;
  ApplyDockIcon applyDockIcon_;

  SwitchButton* petVisible_;
  SwitchButton* reduceMotion_;
  SettingLabel* reduceMotionLabel_;
  SwitchButton* taskBar_;
  SwitchButton* sounds_;
  QSlider* volume_;
  QWidget* volumeRow_;
  SwitchButton* launch_;
  SettingLabel* launchLabel_;
  IconCaption* launchError_;
  SwitchButton* hideDockIcon_;

  bool systemReducesMotion_ = false;
  bool lastHideDockIcon_;
  bool watching_ = false;
  LiveSync live_;
  std::shared_ptr<GeneralSettingsTab*> alive_;
};

}  // namespace kibblet
