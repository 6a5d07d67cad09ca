#include "platform/Paths.h"

#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace kibblet::platform {

namespace {
QString absoluteEnv(const char* name) {
  QString v = qEnvironmentVariable(name);
  return QDir::isAbsolutePath(v) ? QDir::cleanPath(v) : QString();
}

Paths make(const QString& config, const QString& data, const QString& runtime) {
  Paths p;
  p.settingsFile = config + "/Kibblet/settings.json";
  p.applicationSupport = data + "/Kibblet";
  p.sharedContainer = p.applicationSupport + "/Shared";
  p.packsFolder = p.applicationSupport + "/Packs";
  p.runtimeFolder = runtime + "/kibblet";
  p.autostartFile = config + "/autostart/" + kApplicationId + ".desktop";
  p.trashFiles = data + "/Trash/files";
  return p;
}
}  // namespace

Paths Paths::fromEnvironment() {
  const QString home = QDir::homePath();
  QString config = absoluteEnv("XDG_CONFIG_HOME");
  if (config.isEmpty()) config = home + "/.config";
  QString data = absoluteEnv("XDG_DATA_HOME");
  if (data.isEmpty()) data = home + "/.local/share";
  QString runtime = absoluteEnv("XDG_RUNTIME_DIR");
  if (runtime.isEmpty())
    runtime = QDir::tempPath() + "/kibblet-runtime-" + QString::number(getuid());
  return make(config, data, runtime);
}

Paths Paths::under(const QString& root) {
  return make(root + "/config", root + "/data", root + "/runtime");
}

bool Paths::makeRuntimeFolder() const {
  if (!QDir().mkpath(runtimeFolder)) return false;
  return QFile::setPermissions(runtimeFolder,
                               QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
}

}  // namespace kibblet::platform
