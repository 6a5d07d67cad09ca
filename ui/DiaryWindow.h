#pragma once
// The owner of the Happiness Meter window. The window is made on the first show() and kept for
// the life of the process: closing it only hides it, so the next show() brings back the same
// window on the same period. Every show() raises and activates it, and does so once more from the
// next turn of the event loop, after whatever else the caller was doing.
#include <QPointer>
#include <QWidget>
#include <functional>
#include <memory>

#include "core/PetDiary.h"
#include "core/PetStatsStore.h"
#include "core/SettingsStore.h"
#include "platform/Scheduler.h"
#include "platform/WallClock.h"
#include "ui/DiaryView.h"

namespace kibblet {

class DiaryWindow {
 public:
  static constexpr const char* kTitle = "Happiness Meter";

  DiaryWindow(PetDiary& diary, PetStatsStore& stats, SettingsStore& settings,
              const platform::WallClock& clock, platform::Scheduler& scheduler);
  ~DiaryWindow();
  DiaryWindow(const DiaryWindow&) = delete;
  DiaryWindow& operator=(const DiaryWindow&) = delete;

  // Over the shared diary, needs and settings, the system clock and the application's scheduler.
  static DiaryWindow& shared();

  void show();
  // What the kibblet://happiness link calls: show() of the shared owner. Set it as
  // LinkCommandHandler::showHappinessMeter where the application is put together.
  static std::function<void()> showHook();

  // None until the first show().
  QWidget* window() const { return window_; }
  DiaryView* view() const { return view_; }

 private:
  void bringToFront();

  PetDiary& diary_;
  PetStatsStore& stats_;
  SettingsStore& settings_;
  const platform::WallClock& clock_;
  platform::Scheduler& scheduler_;
  QPointer<QWidget> window_;
  DiaryView* view_ = nullptr;
  // The re-fronting task holds this weakly.
  std::shared_ptr<DiaryWindow*> alive_;
};

}  // namespace kibblet
