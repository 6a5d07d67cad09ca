#pragma once
// Running applications' names from their desktop files: an application runs when the dock source
// lists it among the task-bar applications, and its name is the desktop file's Name= in the
// user's language (through GIO, which follows the XDG data folders). The file manager is GIO's
// default application for folders.
#include "platform/ApplicationNames.h"
#include "platform/DockSource.h"

namespace kibblet::platform {

class DesktopApplicationNames final : public ApplicationNames {
 public:
  explicit DesktopApplicationNames(DockSource& dock) : dock_(dock) {}
  std::optional<QString> runningName(const QString& applicationId) override;
  std::optional<QString> fileManager() override;

  // The localised Name= of the desktop file "<applicationId>.desktop"; none when there is no
  // such file, it is hidden or its name is empty. An id holding a path separator names no
  // desktop file.
  static std::optional<QString> desktopFileName(const QString& applicationId);

 private:
  DockSource& dock_;
};

}  // namespace kibblet::platform
