// Writes of large stores run on the writer's thread, in order, the latest replacing one not yet
// started; and the stores that use it read back what was written last.
#include "platform/BackgroundWriter.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QJsonObject>
#include <QTemporaryDir>
#include <thread>

#include "platform/UserDefaults.h"

using namespace kibblet::platform;

namespace {

QByteArray readBack(const QString& path) {
  QFile f(path);
  return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

}  // namespace

TEST(BackgroundWriter, WritesOnItsOwnThreadInOrderAndTheLatestWins) {
  QTemporaryDir dir;
  const QString a = dir.path() + "/a", b = dir.path() + "/b";
  BackgroundWriter writer;
  std::mutex gate;
  gate.lock();  // holds the first write until the others are queued
  std::thread::id producedOn;
  writer.write(a, [&] {
    std::lock_guard hold(gate);
    producedOn = std::this_thread::get_id();
    return std::optional<QByteArray>("1");
  });
  int done = 0;
  bool lastOk = false;
  for (const char* text : {"2", "3", "4"})
    writer.write(b, [text] { return std::optional<QByteArray>(text); },
                 [&](bool ok, qint64) { ++done, lastOk = ok; });
  writer.write(a, [] { return std::optional<QByteArray>("5"); });
  gate.unlock();
  writer.wait();
  EXPECT_NE(producedOn, std::this_thread::get_id());
  EXPECT_EQ(readBack(a), "5");
  EXPECT_EQ(readBack(b), "4");
  EXPECT_EQ(done, 1) << "the queued writes of b gave way to the last";
  EXPECT_TRUE(lastOk);
}

TEST(BackgroundWriter, LargeSettingsAreWrittenBehindTheCallerAndReadBack) {
  QTemporaryDir dir;
  const QString path = dir.path() + "/settings.json";
  {
    auto settings = UserDefaults::atFile(path);
    settings->setString("bulk", QString(UserDefaults::kBackgroundWriteBytes, u'x'));
  }
  {
    auto settings = UserDefaults::atFile(path);
    for (int i = 0; i < 5; ++i) settings->setInteger("count", i);
    settings->setString("petName", "Biscuit");
    // Leaving the store finishes its writes.
  }
  auto again = UserDefaults::atFile(path);
  EXPECT_EQ(again->integer("count"), 4);
  EXPECT_EQ(again->string("petName"), "Biscuit");
  again->remove("petName");
  again->waitForWrites();
  EXPECT_TRUE(again->lastWriteSucceeded());
  EXPECT_FALSE(UserDefaults::atFile(path)->string("petName"));
}
