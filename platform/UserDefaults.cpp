#include "platform/UserDefaults.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <cmath>

#include "platform/AtomicFile.h"
#include "platform/JsonDocument.h"
#include "platform/Paths.h"
#include "platform/RegularFile.h"

namespace kibblet::platform {

namespace {
// Binary values have no JSON form of their own; they are stored as {"$data": "<base64>"}.
constexpr const char* kDataKey = "$data";
}  // namespace

std::unique_ptr<UserDefaults> UserDefaults::inMemory(QJsonObject stored) {
  std::unique_ptr<UserDefaults> d(new UserDefaults);
  d->stored_ = std::move(stored);
  return d;
}

std::unique_ptr<UserDefaults> UserDefaults::atFile(const QString& path) {
  std::unique_ptr<UserDefaults> d(new UserDefaults);
  d->path_ = path;
  if (QFileInfo(path).exists() || QFileInfo(path).isSymLink()) {
    const std::optional<QByteArray> bytes = readRegularFile(path, kMaxFileBytes);
    if (bytes) d->fileBytes_->store(bytes->size());
    if (!bytes) {
      d->unreadable_ = true;
    } else {
      QJsonParseError err{};
      const auto doc = parseJsonDocument(*bytes, &err);
      if (err.error != QJsonParseError::NoError || !doc.isObject())
        d->unreadable_ = true;
      else
        d->stored_ = doc.object();
    }
  }
  return d;
}

UserDefaults& UserDefaults::standard() {
  static const std::unique_ptr<UserDefaults> instance =
      atFile(Paths::fromEnvironment().settingsFile);
  return *instance;
}

void UserDefaults::registerDefaults(const QJsonObject& defaults) {
  for (auto it = defaults.begin(); it != defaults.end(); ++it)
    registered_.insert(it.key(), it.value());
}

QJsonValue UserDefaults::value(const QString& key) const {
  auto it = stored_.constFind(key);
  if (it != stored_.constEnd()) return *it;
  auto r = registered_.constFind(key);
  if (r != registered_.constEnd()) return *r;
  return QJsonValue(QJsonValue::Undefined);
}

std::optional<bool> UserDefaults::boolean(const QString& key) const {
  const auto v = value(key);
  if (!v.isBool()) return std::nullopt;
  return v.toBool();
}

std::optional<int64_t> UserDefaults::integer(const QString& key) const {
  const auto v = value(key);
  if (!v.isDouble()) return std::nullopt;
  const double d = v.toDouble();
  // Doubles hold integers exactly up to 2^53; beyond the int64 range there is no integer.
  if (!std::isfinite(d) || d != std::floor(d) || d < -9.2e18 || d > 9.2e18) return std::nullopt;
  return int64_t(d);
}

std::optional<double> UserDefaults::real(const QString& key) const {
  const auto v = value(key);
  if (!v.isDouble()) return std::nullopt;
  return v.toDouble();
}

std::optional<QString> UserDefaults::string(const QString& key) const {
  const auto v = value(key);
  if (!v.isString()) return std::nullopt;
  return v.toString();
}

std::optional<QStringList> UserDefaults::strings(const QString& key) const {
  const auto v = value(key);
  if (!v.isArray()) return std::nullopt;
  QStringList out;
  for (const auto& e : v.toArray()) {
    if (!e.isString()) return std::nullopt;
    out << e.toString();
  }
  return out;
}

std::optional<QMap<QString, QString>> UserDefaults::dictionary(const QString& key) const {
  const auto v = value(key);
  if (!v.isObject()) return std::nullopt;
  QMap<QString, QString> out;
  const auto o = v.toObject();
  for (auto it = o.begin(); it != o.end(); ++it) {
    if (!it.value().isString()) return std::nullopt;
    out.insert(it.key(), it.value().toString());
  }
  return out;
}

std::optional<QByteArray> UserDefaults::data(const QString& key) const {
  const auto v = value(key);
  if (!v.isObject()) return std::nullopt;
  const auto o = v.toObject();
  if (o.size() != 1 || !o.value(kDataKey).isString()) return std::nullopt;
  auto decoded = QByteArray::fromBase64Encoding(o.value(kDataKey).toString().toLatin1(),
                                                QByteArray::AbortOnBase64DecodingErrors);
  if (!decoded) return std::nullopt;
  return *decoded;
}

void UserDefaults::set(const QString& key, const QJsonValue& value) {
  if (value.isUndefined()) {
    remove(key);
    return;
  }
  stored_.insert(key, value);
  persist();
}

void UserDefaults::setStrings(const QString& key, const QStringList& v) {
  set(key, QJsonArray::fromStringList(v));
}

void UserDefaults::setDictionary(const QString& key, const QMap<QString, QString>& v) {
  QJsonObject o;
  for (auto it = v.begin(); it != v.end(); ++it) o.insert(it.key(), it.value());
  set(key, o);
}

void UserDefaults::setData(const QString& key, const QByteArray& v) {
  set(key, QJsonObject{{kDataKey, QString::fromLatin1(v.toBase64())}});
}

void UserDefaults::remove(const QString& key) {
  stored_.remove(key);
  persist();
}

std::optional<QDateTime> UserDefaults::creationTime() const {
  if (creation_) return creation_;
  if (path_.isEmpty()) return std::nullopt;
  QFileInfo info(path_);
  if (!info.exists()) return std::nullopt;
  QDateTime t = info.birthTime();
  if (!t.isValid()) t = info.metadataChangeTime();
  if (!t.isValid()) return std::nullopt;
  return t;
}

void UserDefaults::persist() {
  if (path_.isEmpty()) return;
  if (unreadable_) {
    movedAside_ = moveAside(path_);
    if (movedAside_.isEmpty()) {  // never write over a file we could not keep
      lastWriteOk_->store(false);
      return;
    }
    unreadable_ = false;
  }
  QDir().mkpath(QFileInfo(path_).absolutePath());
  if (fileBytes_->load() >= kBackgroundWriteBytes) {
    // The object is shared, not copied; the next change copies it once if the writer still
    // holds it.
    writer_.write(
        path_, [stored = stored_] { return QJsonDocument(stored).toJson(QJsonDocument::Indented); },
        [ok = lastWriteOk_, size = fileBytes_](bool written, qint64 bytes) {
          ok->store(written);
          if (written) size->store(bytes);
        });
    return;
  }
  writer_.wait();  // an earlier write still running must not land after this one
  const QByteArray bytes = QJsonDocument(stored_).toJson(QJsonDocument::Indented);
  const bool written = writeFileAtomically(path_, bytes);
  lastWriteOk_->store(written);
  if (written) fileBytes_->store(bytes.size());
}

}  // namespace kibblet::platform
