#pragma once
// Do Not Disturb as the Linux desktop keeps it: GNOME's show-banners setting (through GSettings,
// looked up first, since a missing schema would abort) and the Inhibited property of the session
// bus's notification server (through a GDBus proxy, connected in the background). Change
// notifications arrive on the GLib main context, which the Qt event loop runs.
#include <memory>

#include "platform/FocusSource.h"

namespace kibblet::platform {

class DesktopFocusSource final : public FocusSource {
 public:
  DesktopFocusSource();
  ~DesktopFocusSource() override;
  DesktopFocusSource(const DesktopFocusSource&) = delete;
  DesktopFocusSource& operator=(const DesktopFocusSource&) = delete;

  FocusReading read() override;
  bool watch(std::function<void()> changed) override;
  void unwatch() override;

  struct State;

 private:
  std::shared_ptr<State> state_;  // shared so a late bus reply can tell it is gone
};

}  // namespace kibblet::platform
