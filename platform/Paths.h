#pragma once
// Where Kibblet keeps its files, from the XDG base-directory variables.
#include <QString>

namespace kibblet::platform {

struct Paths {
  QString settingsFile;        // $XDG_CONFIG_HOME/Kibblet/settings.json
  QString applicationSupport;  // $XDG_DATA_HOME/Kibblet
  QString sharedContainer;     // $XDG_DATA_HOME/Kibblet/Shared, read by the widget too
  QString packsFolder;         // $XDG_DATA_HOME/Kibblet/Packs
  QString runtimeFolder;       // $XDG_RUNTIME_DIR/kibblet (mode 0700 once created)
  QString autostartFile;       // $XDG_CONFIG_HOME/autostart/com.morrowfen.Kibblet.desktop
  QString trashFiles;          // $XDG_DATA_HOME/Trash/files, the user's Trash

  // From the environment: XDG_CONFIG_HOME (default ~/.config), XDG_DATA_HOME (default
  // ~/.local/share), XDG_RUNTIME_DIR (default the temp folder plus the user id). Relative values
  // are ignored, as the base-directory rules say.
  static Paths fromEnvironment();
  // Every folder under one root, for tests.
  static Paths under(const QString& root);

  // Creates the runtime folder with mode 0700. Returns false when it cannot.
  bool makeRuntimeFolder() const;
};

inline constexpr const char* kApplicationId = "com.morrowfen.Kibblet";

}  // namespace kibblet::platform
