/*
 * Pins down how resources are found by name, extension and folder, and how a path becomes a URL.
 * The tests fill two temporary folders, or take the built-in ones, and compare the path that the
 * search returns.
 */
#include "platform/ResourceLocator.h"

#include <gtest/gtest.h>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

using kibblet::platform::ResourceLocator;

namespace {

void touch(const QString& path) {
  QFile f(path);
  ASSERT_TRUE(f.open(QIODevice::WriteOnly));
}

TEST(ResourceLocator, AnEarlierExtensionWinsOverAnEarlierFolder) {
  QTemporaryDir a, b;
  QDir(a.path()).mkdir("sub.wav");  // a folder with the name of a file is no resource
  touch(a.filePath("tone.mp3"));
  touch(b.filePath("tone.wav"));
  touch(b.filePath("tone.mp3"));
  // Extensions are tried in the outer loop and folders in the inner one. With wav before mp3, b's
  // tone.wav wins although a, the earlier folder, has a tone.mp3.
  const ResourceLocator locator({a.path(), b.path()});
  EXPECT_EQ(locator.find("tone", {"wav", "mp3"}), b.filePath("tone.wav"));
  EXPECT_EQ(locator.find("tone", {"mp3", "wav"}), a.filePath("tone.mp3"));
  EXPECT_EQ(locator.path("tone", "mp3"), a.filePath("tone.mp3"));
  EXPECT_FALSE(locator.find("sub", {"wav"}));
  EXPECT_FALSE(locator.find("tone", {}));
  EXPECT_FALSE(locator.find("Tone", {"wav"}));  // names are exact
}

TEST(ResourceLocator, EmptiedItFindsNothingBuiltIn) {
  ResourceLocator locator(ResourceLocator::bundleFolders());
  EXPECT_TRUE(locator.find("AppIcon", {"svg"}));
  EXPECT_TRUE(locator.find("dog-poke", {"wav"}));
  // Replacing the folder list also removes the built-in folders, so nothing stays reachable behind
  // an empty list.
  locator.setFolders({});
  EXPECT_FALSE(locator.find("AppIcon", {"svg"}));
  EXPECT_FALSE(locator.find("dog-poke", {"wav"}));
}

TEST(ResourceLocator, UrlsForResourcesAndFiles) {
  EXPECT_EQ(ResourceLocator::url(":/kibblet/sounds/dog-poke.wav"),
            QUrl("qrc:/kibblet/sounds/dog-poke.wav"));
  EXPECT_EQ(ResourceLocator::url("/tmp/a b.wav"), QUrl::fromLocalFile("/tmp/a b.wav"));
}

}  // namespace
