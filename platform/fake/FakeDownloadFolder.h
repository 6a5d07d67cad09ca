#pragma once
// A Downloads folder in memory: a test adds and removes entries, sets origin records and says
// when the folder reports a change.
#include <QMap>

#include "platform/DownloadFolderSource.h"

namespace kibblet::platform {

class FakeDownloadFolder final : public DownloadFolderSource {
 public:
  static constexpr const char* kPath = "/home/pat/Downloads";

  std::optional<QString> path = QString::fromLatin1(kPath);
  std::set<QString> entries;
  QMap<QString, QByteArray> records;  // by file name
  bool listable = true;
  bool watchable = true;
  int listings = 0;

  // Adds a file, with an origin record when one is given, without reporting a change.
  void add(const QString& name, std::optional<QByteArray> record = std::nullopt) {
    entries.insert(name);
    if (record)
      records[name] = *record;
    else
      records.remove(name);
  }
  void remove(const QString& name) {
    entries.erase(name);
    records.remove(name);
  }
  void rename(const QString& from, const QString& to) {
    entries.erase(from);
    entries.insert(to);
    if (records.contains(from)) records[to] = records.take(from);
  }
  // The folder reports a change.
  void change() {
    if (onChange_) onChange_();
  }
  bool isWatching() const { return bool(onChange_); }

  std::optional<QString> folder() const override { return path; }
  std::optional<std::set<QString>> list(const QString& folder) override {
    ++listings;
    if (!listable || !path || folder != *path) return std::nullopt;
    return entries;
  }
  bool watch(const QString& folder, std::function<void()> onChange) override {
    if (!watchable || !path || folder != *path) return false;
    onChange_ = std::move(onChange);
    return true;
  }
  void unwatch() override { onChange_ = nullptr; }
  std::optional<QByteArray> originRecord(const QString& filePath) override {
    if (!path || !filePath.startsWith(*path + QLatin1Char('/'))) return std::nullopt;
    const QString name = filePath.mid(path->size() + 1);
    if (!entries.count(name) || !records.contains(name)) return std::nullopt;
    return records.value(name);
  }

 private:
  std::function<void()> onChange_;
};

}  // namespace kibblet::platform
