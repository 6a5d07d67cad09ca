#pragma once
// Starting Kibblet at login, through an XDG autostart entry
// ($XDG_CONFIG_HOME/autostart/com.morrowfen.Kibblet.desktop). Registered means the file exists
// and does not say Hidden=true.
#include <QString>
#include <optional>

namespace kibblet::platform {

class LoginItem {
 public:
  // The entry at `file`, starting `command`.
  LoginItem(QString file, QString command);

  // The user's autostart entry for the running executable.
  static LoginItem forApplication();

  bool isRegistered() const;
  // Writes the entry; the error's text when it cannot.
  std::optional<QString> registerItem() const;
  // Removes the entry; the error's text when it cannot.
  std::optional<QString> unregisterItem() const;

  // The text of the entry.
  QString entry() const;
  const QString& file() const { return file_; }

 private:
  QString file_;
  QString command_;
};

}  // namespace kibblet::platform
