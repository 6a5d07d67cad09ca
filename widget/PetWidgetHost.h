#pragma once
// Keeps the widget's entry current, as a widget host does: it asks the provider for a timeline at
// start, again when the timeline's reload date comes, and again whenever the snapshot file
// changes, and hands each timeline's entry to `show`.
#include <functional>

#include "platform/Scheduler.h"
#include "platform/WallClock.h"
#include "widget/PetProvider.h"

namespace kibblet {

class PetWidgetHost {
 public:
  using Show = std::function<void(const PetEntry&)>;

  PetWidgetHost(const PetProvider& provider, platform::Scheduler& scheduler,
                const platform::WallClock& clock, Show show);
  ~PetWidgetHost();
  PetWidgetHost(const PetWidgetHost&) = delete;
  PetWidgetHost& operator=(const PetWidgetHost&) = delete;

  // Shows a timeline's entry at once.
  void start();
  // Asks for a new timeline on the next turn; several changes in one turn read the file once.
  void reload();

 private:
  void requestTimeline();

  const PetProvider& provider_;
  platform::Scheduler& scheduler_;
  const platform::WallClock& clock_;
  Show show_;
  platform::TaskHandle refresh_;
  bool reloadPosted_ = false;
  std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace kibblet
