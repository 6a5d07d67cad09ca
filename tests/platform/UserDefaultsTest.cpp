/*
 * Checks a key-value store kept in memory or in a JSON file, through typed readers that answer
 * with an optional. Values arrive through setters or registered defaults, and a stored value is
 * read ahead of a default. The file tests open a second store on the same path, so what they read
 * back must have come from disk and not from the first store's memory.
 */
#include "platform/UserDefaults.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QTemporaryDir>

using kibblet::platform::UserDefaults;

TEST(UserDefaults, WrongTypesReadAsMissingAndStoredHidesRegistered) {
  auto d = UserDefaults::inMemory(QJsonObject{{"b", true},
                                              {"i", 3.0},
                                              {"f", 2.5},
                                              {"s", "x"},
                                              {"list", QJsonArray{"a", "b"}},
                                              {"mixed", QJsonArray{"a", 1}},
                                              {"dict", QJsonObject{{"k", "v"}}},
                                              {"baddict", QJsonObject{{"k", 1}}},
                                              {"shadow", "text"}});
  // The default for shadow has the right type for boolean(), yet the stored text must still hide
  // it: the answer is no value, not true.
  d->registerDefaults({{"shadow", true}, {"reg", 7.0}});
  struct Row {
    const char* key;
    // One flag for each typed reader, with l for strings() and m for dictionary(); true means the
    // reader yields a value.
    bool b, i, f, s, l, m;
  };
  // A whole number such as 3.0 reads both as integer and as real, while 2.5 reads only as real.
  // One element of the wrong type, as in mixed and baddict, voids the entire list or dictionary.
  const Row rows[] = {
      // key       bool   int    real   string strings dict
      {"b", true, false, false, false, false, false},
      {"i", false, true, true, false, false, false},
      {"f", false, false, true, false, false, false},
      {"s", false, false, false, true, false, false},
      {"list", false, false, false, false, true, false},
      {"mixed", false, false, false, false, false, false},
      {"dict", false, false, false, false, false, true},
      {"baddict", false, false, false, false, false, false},
      {"shadow", false, false, false, true, false, false},
      {"reg", false, true, true, false, false, false},
      {"absent", false, false, false, false, false, false},
  };
  for (const auto& r : rows) {
    SCOPED_TRACE(r.key);
    EXPECT_EQ(d->boolean(r.key).has_value(), r.b);
    EXPECT_EQ(d->integer(r.key).has_value(), r.i);
    EXPECT_EQ(d->real(r.key).has_value(), r.f);
    EXPECT_EQ(d->string(r.key).has_value(), r.s);
    EXPECT_EQ(d->strings(r.key).has_value(), r.l);
    EXPECT_EQ(d->dictionary(r.key).has_value(), r.m);
    EXPECT_FALSE(d->data(r.key).has_value());
  }
  EXPECT_EQ(*d->integer("reg"), 7);
}

TEST(UserDefaults, WritesThroughAtOnceAndReloads) {
  QTemporaryDir dir;
  const QString path = dir.path() + "/sub/settings.json";
  {
    auto d = UserDefaults::atFile(path);
    d->setBool("on", true);
    // The length is given because the first byte is zero; without it the array would end there and
    // be empty.
    d->setData("blob", QByteArray("\x00\x01{}", 4));
    d->setStrings("ids", {"corgi"});
    // Asked while the store is still alive, so the write can't have waited for its destructor.
    EXPECT_TRUE(QFile::exists(path));
  }
  auto d = UserDefaults::atFile(path);
  EXPECT_EQ(d->boolean("on"), true);
  EXPECT_EQ(d->data("blob"), QByteArray("\x00\x01{}", 4));
  EXPECT_EQ(d->strings("ids"), QStringList{"corgi"});
  EXPECT_FALSE(d->string("blob").has_value());
  d->remove("on");
  EXPECT_FALSE(UserDefaults::atFile(path)->boolean("on").has_value());
}

TEST(UserDefaults, UnreadableFileIsMovedAsideBeforeTheFirstWrite) {
  QTemporaryDir dir;
  const QString path = dir.path() + "/settings.json";
  // The first content doesn't parse; the second is valid JSON whose root is an array, not an
  // object.
  for (const QByteArray& bad : {QByteArray("{ not json"), QByteArray("[1, 2]")}) {
    QFile::remove(path);
    {
      // The inner scope closes the file, so its bytes are on disk before the store opens it.
      QFile f(path);
      ASSERT_TRUE(f.open(QIODevice::WriteOnly));
      f.write(bad);
    }
    auto d = UserDefaults::atFile(path);
    d->registerDefaults({{"volume", 0.5}});
    EXPECT_EQ(d->real("volume"), 0.5);  // starts from the defaults
    // Reading alone touches nothing.
    EXPECT_TRUE(d->movedAsidePath().isEmpty());
    d->setReal("volume", 0.2);
    ASSERT_FALSE(d->movedAsidePath().isEmpty());
    QFile aside(d->movedAsidePath());
    ASSERT_TRUE(aside.open(QIODevice::ReadOnly));
    EXPECT_EQ(aside.readAll(), bad);
    // This store has no registered defaults, so 0.2 can only come from the new file.
    EXPECT_EQ(UserDefaults::atFile(path)->real("volume"), 0.2);
    QFile::remove(d->movedAsidePath());
  }
}
