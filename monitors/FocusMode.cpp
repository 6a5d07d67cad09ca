#include "monitors/FocusMode.h"

namespace kibblet {

FocusMode::FocusMode(platform::UserDefaults& defaults)
    : defaults_(defaults), isFilterSetUp_(defaults.boolean(kFilterSetUpKey).value_or(false)) {}

FocusMode& FocusMode::shared() {
  static FocusMode focus(platform::UserDefaults::standard());
  return focus;
}

const QString& FocusMode::focusOnURL() {
  static const QString url = QStringLiteral("kibblet://focus/on");
  return url;
}

const QString& FocusMode::focusOffURL() {
  static const QString url = QStringLiteral("kibblet://focus/off");
  return url;
}

void FocusMode::setIsFilterSetUp(bool v) {
  isFilterSetUp_.set(v);
  defaults_.setBool(kFilterSetUpKey, v);
}

}  // namespace kibblet
