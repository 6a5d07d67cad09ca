#include "platform/linux/GSettingsReduceMotion.h"

namespace kibblet::platform {

ReduceMotionSource& ReduceMotionSource::system() {
  // Never destroyed: it holds GLib objects that must not outlive the application.
  static auto* source = new GSettingsReduceMotion();
  return *source;
}

}  // namespace kibblet::platform
