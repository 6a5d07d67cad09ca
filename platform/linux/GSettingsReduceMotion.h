#pragma once
// Reduce motion from the GNOME interface setting enable-animations: animations switched off
// means reduce motion. Without the schema, motion is never reduced.
#include <utility>

#include "platform/ReduceMotionSource.h"
#include "platform/linux/GSettingsKey.h"

namespace kibblet::platform {

class GSettingsReduceMotion final : public ReduceMotionSource {
 public:
  GSettingsReduceMotion() : key_("org.gnome.desktop.interface", "enable-animations") {}
  bool reducesMotion() override { return !key_.boolean().value_or(true); }
  void watch(std::function<void()> changed) override { key_.onChanged(std::move(changed)); }

 private:
  GSettingsKey key_;
};

}  // namespace kibblet::platform
