#include "ui/Updates.h"

namespace kibblet {

Updates::Updates(platform::UserDefaults& defaults)
    : defaults_(defaults),
      automatic_(defaults.boolean(QString::fromLatin1(kAutomaticChecksKey)).value_or(false)) {}

Updates& Updates::shared() {
  static Updates* updates = new Updates(platform::UserDefaults::standard());
  return *updates;
}

void Updates::setAutomaticallyChecksForUpdates(bool on) {
  defaults_.setBool(QString::fromLatin1(kAutomaticChecksKey), on);
  automatic_.set(on);
}

void Updates::checkForUpdates() {
  // No updater: canCheckForUpdates stays false, so there is never a check to start.
}

}  // namespace kibblet
