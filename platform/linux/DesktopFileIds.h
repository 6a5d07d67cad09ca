#pragma once
// The desktop-file id (the file's name without ".desktop") that names an X client's application.
// The dock's tiles, the badges, the bounces, the hangs and the running applications all name
// applications through it, so one application has one id everywhere: the id of the desktop file
// whose StartupWMClass is one of the client's names, else of the one whose id is one of them (in
// any case), else the first of the names as it stands.
#include <QString>
#include <initializer_list>
#include <map>

namespace kibblet::platform {

class DesktopFileIds {
 public:
  // Lower-case window classes and file ids to desktop-file ids.
  using Index = std::map<QString, QString>;

  explicit DesktopFileIds(Index index) : index_(std::move(index)) {}

  // The applications installed for this user, read on first use.
  static DesktopFileIds& installed();

  // Enters one desktop file: its id and its StartupWMClass (empty when it has none). A
  // StartupWMClass wins over a file id spelled the same.
  static void add(Index& index, const QString& id, const QString& startupWMClass);

  // `names`: the client's GTK application id, the class and the instance of its WM_CLASS, in this
  // order; empty names are passed over. Empty when all are empty.
  QString idFor(std::initializer_list<QString> names) const;

 private:
  Index index_;
};

}  // namespace kibblet::platform
