#pragma once
// The user defaults: a registration domain in memory over a persistent JSON object.
//
// Reads are typed: the first domain that holds a key decides, and a value of another type than
// the one asked for reads as missing. Every set is written through at once. A settings file that
// exists but cannot be read is renamed aside before the first write, so nothing the user had is
// lost; the store then starts from the defaults.
#include <QByteArray>
#include <QDateTime>
#include <QJsonObject>
#include <QMap>
#include <QString>
#include <QStringList>
#include <atomic>
#include <memory>
#include <optional>

#include "platform/BackgroundWriter.h"

namespace kibblet::platform {

class UserDefaults {
 public:
  // A larger settings file, or one that is not a regular file, reads as unreadable.
  static constexpr qint64 kMaxFileBytes = 256LL * 1024 * 1024;

  // Kept in memory only, for tests.
  static std::unique_ptr<UserDefaults> inMemory(QJsonObject stored = {});
  // Backed by the JSON file at `path`, loaded now.
  static std::unique_ptr<UserDefaults> atFile(const QString& path);
  // The one store over the settings file of Paths::fromEnvironment(), created on first use. Every
  // part of the program shares it, so no two objects rewrite the same file.
  static UserDefaults& standard();

  void registerDefaults(const QJsonObject& defaults);

  std::optional<bool> boolean(const QString& key) const;
  std::optional<int64_t> integer(const QString& key) const;  // integral numbers only
  std::optional<double> real(const QString& key) const;      // any number
  std::optional<QString> string(const QString& key) const;
  std::optional<QStringList> strings(const QString& key) const;
  std::optional<QMap<QString, QString>> dictionary(const QString& key) const;
  std::optional<QByteArray> data(const QString& key) const;

  // The raw value of the first domain holding `key` (undefined when none does).
  QJsonValue value(const QString& key) const;
  // Whether the persistent domain holds `key` (registered defaults do not count).
  bool isStored(const QString& key) const { return stored_.contains(key); }

  void set(const QString& key, const QJsonValue& value);
  void setBool(const QString& key, bool v) { set(key, v); }
  void setInteger(const QString& key, int64_t v) { set(key, double(v)); }
  void setReal(const QString& key, double v) { set(key, v); }
  void setString(const QString& key, const QString& v) { set(key, v); }
  void setStrings(const QString& key, const QStringList& v);
  void setDictionary(const QString& key, const QMap<QString, QString>& v);
  void setData(const QString& key, const QByteArray& v);
  void remove(const QString& key);

  // When the settings file came into being (its birth time, else its last change), if known.
  std::optional<QDateTime> creationTime() const;
  // For in-memory stores in tests.
  void setCreationTimeForTesting(QDateTime t) { creation_ = std::move(t); }

  QString filePath() const { return path_; }
  // The name the unreadable file was moved to, once it has been.
  QString movedAsidePath() const { return movedAside_; }
  // Whether the last write reached the file (always true in memory). A write of a file larger
  // than kBackgroundWriteBytes runs on a thread of its own, so a large settings file never
  // stalls the caller; its outcome shows here once it has finished.
  bool lastWriteSucceeded() const { return lastWriteOk_->load(); }
  static constexpr qint64 kBackgroundWriteBytes = 1024 * 1024;
  // Returns once the writes running on the writer's thread have finished.
  void waitForWrites() { writer_.wait(); }

 private:
  UserDefaults() = default;
  void persist();

  QString path_;  // empty in memory
  QJsonObject registered_;
  QJsonObject stored_;
  bool unreadable_ = false;
  std::shared_ptr<std::atomic<bool>> lastWriteOk_ = std::make_shared<std::atomic<bool>>(true);
  std::shared_ptr<std::atomic<qint64>> fileBytes_ = std::make_shared<std::atomic<qint64>>(0);
  QString movedAside_;
  std::optional<QDateTime> creation_;
  BackgroundWriter writer_;  // last, so it finishes its writes first
};

}  // namespace kibblet::platform
