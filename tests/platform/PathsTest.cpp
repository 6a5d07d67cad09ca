/*
 * Checks how folders are derived from the XDG environment variables, and that the runtime folder
 * is created for its owner only.
 */
#include "platform/Paths.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <QDir>
#include <QTemporaryDir>

using kibblet::platform::Paths;

namespace {
// Sets or unsets one variable for a scope and restores it on exit, so later tests see the
// environment unchanged. The old value is read in the initialisers, before the body overwrites it.
// had is kept apart because qgetenv gives an empty array both for an unset variable and for an
// empty one.
struct EnvGuard {
  const char* name;
  QByteArray old;
  bool had;
  EnvGuard(const char* n, const char* value)
      : name(n), old(qgetenv(n)), had(qEnvironmentVariableIsSet(n)) {
    if (value)
      qputenv(n, value);
    else
      qunsetenv(n);
  }
  ~EnvGuard() {
    if (had)
      qputenv(name, old);
    else
      qunsetenv(name);
  }
};
}  // namespace

TEST(Paths, HonoursAbsoluteXdgVariablesAndIgnoresRelativeOnes) {
  EnvGuard c("XDG_CONFIG_HOME", "/tmp/cfg/");
  // A relative value counts as unset, so the data paths below fall back to ~/.local/share.
  EnvGuard d("XDG_DATA_HOME", "relative/data");
  EnvGuard r("XDG_RUNTIME_DIR", "/run/user/1234");
  const auto p = Paths::fromEnvironment();
  EXPECT_EQ(p.settingsFile, "/tmp/cfg/Kibblet/settings.json");
  EXPECT_EQ(p.autostartFile, "/tmp/cfg/autostart/com.morrowfen.Kibblet.desktop");
  EXPECT_EQ(p.applicationSupport, QDir::homePath() + "/.local/share/Kibblet");
  EXPECT_EQ(p.sharedContainer, p.applicationSupport + "/Shared");
  EXPECT_EQ(p.packsFolder, p.applicationSupport + "/Packs");
  EXPECT_EQ(p.runtimeFolder, "/run/user/1234/kibblet");
  EXPECT_EQ(p.trashFiles, QDir::homePath() + "/.local/share/Trash/files");
}

TEST(Paths, RuntimeFolderIsPrivate) {
  QTemporaryDir dir;
  const auto p = Paths::under(dir.path());
  ASSERT_TRUE(p.makeRuntimeFolder());
  struct stat st {};
  ASSERT_EQ(stat(p.runtimeFolder.toLocal8Bit().constData(), &st), 0);
  EXPECT_TRUE(S_ISDIR(st.st_mode));
  EXPECT_EQ(st.st_mode & 0777, 0700u);
}
