#pragma once
// The desktop's settings pages that the Reactions tab's help rows open. Each is a function that
// opens the page, or empty when this desktop has no such page, in which case its button is not
// shown.
#include <QString>
#include <QStringList>
#include <functional>
#include <optional>

#include "platform/DesktopOpener.h"

namespace kibblet {

struct SettingsLinks {
  // Where Do Not Disturb is switched: the desktop's notification settings.
  std::function<void()> focusSettings;
  // Nothing on Linux stands for these two.
  std::function<void()> fullDiskAccess;
  std::function<void()> shortcuts;
  // The calendar folder Kibblet reads, in the file manager (the nearest folder above it that
  // exists, while it does not).
  std::function<void()> calendarPrivacy;

  // The pages found on this desktop; `calendarFolder` gives the folder of .ics files in use.
  static SettingsLinks forDesktop(platform::DesktopOpener& desktop,
                                  std::function<QString()> calendarFolder);

  // `folder`, or the nearest folder above it that exists.
  static QString existingFolder(const QString& folder);

  // The program and arguments that open the notification settings of this desktop: the current
  // desktop's own first, then any other installed one; none when none is installed.
  static std::optional<QStringList> notificationSettings(platform::DesktopOpener& desktop);
};

}  // namespace kibblet
