#include "core/WidgetSnapshotWriter.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

using namespace kibblet;

namespace {

struct CountingReloader final : platform::WidgetReloader {
  int reloads = 0;
  void reloadAllTimelines() override { ++reloads; }
};

QByteArray readAll(const QString& path) {
  QFile f(path);
  return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

struct WidgetSnapshotWriterTest : ::testing::Test {
  QTemporaryDir root;
  QString container = root.path() + "/data/Kibblet/Shared";
  QString file = container + "/WidgetSnapshot.json";
  CountingReloader reloader;
  WidgetSnapshotWriter writer{WidgetSnapshotWriter::fileIn(container), reloader};

  const WidgetSnapshot calm{"content", 55, std::nullopt, "Tuesday: A quiet day."};
  const WidgetSnapshot wishing{"content", 55, "Wants to play fetch", "Tuesday: A quiet day."};
};

}  // namespace

TEST_F(WidgetSnapshotWriterTest, WritesIntoTheSharedFolderAndSkipsAnEqualSnapshot) {
  ASSERT_EQ(writer.fileURL(), file);
  writer.write(calm);  // the folder does not exist yet
  EXPECT_EQ(WidgetSnapshot::decode(readAll(file)), calm);
  EXPECT_EQ(reloader.reloads, 1);
  EXPECT_EQ(writer.written(), calm);

  // The same snapshot is neither written nor announced again, even if the file changed since.
  QFile::remove(file);
  writer.write(calm);
  EXPECT_FALSE(QFile::exists(file));
  EXPECT_EQ(reloader.reloads, 1);

  // A wish makes it a different snapshot.
  writer.write(wishing);
  EXPECT_EQ(WidgetSnapshot::decode(readAll(file)), wishing);
  EXPECT_EQ(reloader.reloads, 2);
}

TEST_F(WidgetSnapshotWriterTest, AFailedWriteIsTriedAgainWithTheSameSnapshot) {
  // A plain file where the folder should be: the folder cannot be made and the write fails.
  QDir().mkpath(root.path() + "/data/Kibblet");
  {
    QFile blocker(container);
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
  }
  writer.write(calm);
  EXPECT_EQ(reloader.reloads, 0);
  EXPECT_FALSE(writer.written().has_value());

  ASSERT_TRUE(QFile::remove(container));
  writer.write(calm);
  EXPECT_EQ(WidgetSnapshot::decode(readAll(file)), calm);
  EXPECT_EQ(reloader.reloads, 1);
  EXPECT_EQ(writer.written(), calm);
}

TEST_F(WidgetSnapshotWriterTest, WithoutAContainerNothingHappens) {
  EXPECT_EQ(WidgetSnapshotWriter::fileIn(QString()), std::nullopt);
  WidgetSnapshotWriter nowhere(std::nullopt, reloader);
  nowhere.write(calm);
  EXPECT_EQ(reloader.reloads, 0);
  EXPECT_FALSE(nowhere.written().has_value());
}
