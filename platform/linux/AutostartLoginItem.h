#pragma once
// The login item as an XDG autostart entry: a desktop file in $XDG_CONFIG_HOME/autostart that
// the session starts at login. It is enabled while the file exists and does not say Hidden=true
// (the way a desktop's own settings switch an entry off); the status is read from the disk on
// every call, so an entry removed or hidden outside Kibblet shows as such.
#include <QString>

#include "platform/LoginItemService.h"

namespace kibblet::platform {

class AutostartLoginItem final : public LoginItemService {
 public:
  // The entry at `file` starts `program`; an empty program is not found.
  AutostartLoginItem(QString file, QString program);

  LoginItemStatus status() override;
  // Writes the entry atomically, creating its folder, or removes it. The error names the file
  // and gives the system's reason.
  std::optional<QString> setRegistered(bool registered) override;

  // The desktop entry written for `program`.
  static QString entryText(const QString& program);
  // `program` as a desktop entry's Exec value: quoted, with the characters the desktop-entry
  // format reserves escaped, when it holds anything but plain path characters.
  static QString execValue(const QString& program);

  const QString& file() const { return file_; }

 private:
  QString file_;
  QString program_;
};

}  // namespace kibblet::platform
