#pragma once
// The desktop widget as the desktop sees it: its kind, its name and description, the families it
// comes in and the link a click outside the buttons opens.
#include <QString>
#include <QUrl>
#include <array>

#include "widget/WidgetFamily.h"

namespace kibblet {

struct KibbletWidget {
  static constexpr const char* kKind = "KibbletWidget";

  static QString displayName();  // "Kibblet"
  static QString description();  // "How your pet is doing today, with buttons for ..."
  // The Happiness Meter, opened by a click anywhere but on a button.
  static QUrl widgetUrl();

  static constexpr std::array<WidgetFamily, 3> kSupportedFamilies = kWidgetFamilies;
};

}  // namespace kibblet
