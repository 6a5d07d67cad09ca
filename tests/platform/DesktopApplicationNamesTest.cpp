// Running applications' names from their desktop files. Each test runs in a process of its own,
// so the desktop files it writes are the only ones GIO finds.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "platform/fake/FakeDockSource.h"
#include "platform/linux/DesktopApplicationNames.h"

namespace kibblet::platform {
namespace {

void writeDesktopFile(const QString& folder, const QString& id, const QByteArray& body) {
  QDir().mkpath(folder);
  QFile f(folder + "/" + id + ".desktop");
  ASSERT_TRUE(f.open(QIODevice::WriteOnly));
  f.write("[Desktop Entry]\nType=Application\nExec=true\n" + body);
}

TEST(DesktopApplicationNames, NamesRunningApplicationsFromTheirDesktopFiles) {
  QTemporaryDir home;
  const QString apps = home.path() + "/data/applications";
  qputenv("XDG_DATA_HOME", (home.path() + "/data").toUtf8());
  qputenv("XDG_DATA_DIRS", (home.path() + "/none").toUtf8());
  qputenv("LANGUAGE", "de");
  writeDesktopFile(apps, "org.example.Mail", "Name=Mail\nName[de]=Post\n");
  writeDesktopFile(apps, "org.example.Blank", "Name=  \n");
  writeDesktopFile(apps, "org.example.Hidden", "Name=Hidden\nHidden=true\n");

  FakeDockSource dock;
  dock.running = {"org.example.Mail", "org.example.Blank", "org.example.Hidden", "org.example.None"};
  DesktopApplicationNames names(dock);
  EXPECT_EQ(names.runningName("org.example.Mail"), QString("Post"));
  EXPECT_EQ(names.runningName("org.example.Blank"), std::nullopt);
  EXPECT_EQ(names.runningName("org.example.Hidden"), std::nullopt);
  EXPECT_EQ(names.runningName("org.example.None"), std::nullopt);
  // Not running: no name, whatever its desktop file says.
  dock.running.clear();
  EXPECT_EQ(names.runningName("org.example.Mail"), std::nullopt);
  // A path names no desktop file.
  EXPECT_EQ(DesktopApplicationNames::desktopFileName(apps + "/org.example.Mail.desktop"),
            std::nullopt);
  EXPECT_EQ(DesktopApplicationNames::desktopFileName(""), std::nullopt);
}

}  // namespace
}  // namespace kibblet::platform
