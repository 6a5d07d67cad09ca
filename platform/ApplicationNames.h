#pragma once
// The names of running applications, as the desktop shows them to the user, and the desktop's
// file manager (the application a new drive is shown in).
#include <QString>
#include <optional>

namespace kibblet::platform {

class ApplicationNames {
 public:
  virtual ~ApplicationNames() = default;
  // The localised name of the running application whose desktop file id is `applicationId`;
  // none when no such application runs or it has no name.
  virtual std::optional<QString> runningName(const QString& applicationId) = 0;
  // The desktop file id of the default file manager; none when the desktop has none.
  virtual std::optional<QString> fileManager() = 0;

  // Over the desktop's task-bar applications and their desktop files; made on first use.
  static ApplicationNames& system();
};

}  // namespace kibblet::platform
