/*
 * Keeps one process in charge through a lock file and lets others hand it a request over a local
 * socket beside that file. The owner calls tryLock or waitForLock first and listen second; send
 * needs no lock. On the owner's side the event loop drives everything, with one request and one
 * reply per connection. send instead blocks its thread, and its connecting, writing and reading
 * share a single deadline.
 */
#include "platform/SingleInstance.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLocalServer>
#include <QLocalSocket>
#include <QThread>

namespace kibblet::platform {

QByteArray InstanceMessage::encode() const {
  QJsonObject o;
  // With quit set the arguments are dropped, because decode accepts only one key.
  if (quit) {
    o.insert("quit", true);
  } else {
    o.insert("arguments", QJsonArray::fromStringList(arguments));
  }
  // JSON escapes a newline inside a string, so the only raw one is this terminator.
  return QJsonDocument(o).toJson(QJsonDocument::Compact) + '\n';
}

std::optional<InstanceMessage> InstanceMessage::decode(const QByteArray& line) {
  const QJsonDocument doc = QJsonDocument::fromJson(line.trimmed());
  if (!doc.isObject()) return std::nullopt;
  const QJsonObject o = doc.object();
  // An object with both keys is refused rather than one of them winning.
  if (o.size() != 1) return std::nullopt;
  InstanceMessage m;
  if (o.contains("quit")) {
    // {"quit": false} is no valid message either.
    if (o.value("quit") != QJsonValue(true)) return std::nullopt;
    m.quit = true;
    return m;
  }
  const QJsonValue args = o.value("arguments");
  if (!args.isArray()) return std::nullopt;
  for (const QJsonValue& v : args.toArray()) {
    // One element that is not a string voids the whole message, so a command line is never carried
    // out in part.
    if (!v.isString()) return std::nullopt;
    m.arguments.append(v.toString());
  }
  return m;
}

QByteArray InstanceReply::encode() const {
  QJsonObject o{{"ok", ok}};
  if (!ok) o.insert("error", error);
  return QJsonDocument(o).toJson(QJsonDocument::Compact) + '\n';
}

std::optional<InstanceReply> InstanceReply::decode(const QByteArray& line) {
  const QJsonDocument doc = QJsonDocument::fromJson(line.trimmed());
  // Only "ok" is required. A missing "error" reads as an empty string, and further keys are
  // ignored.
  if (!doc.isObject() || !doc.object().value("ok").isBool()) return std::nullopt;
  InstanceReply r;
  r.ok = doc.object().value("ok").toBool();
  r.error = doc.object().value("error").toString();
  return r;
}

SingleInstance::SingleInstance(QString folder)
    : folder_(std::move(folder)),
      lockPath_(folder_ + "/kibblet.lock"),
      socketPath_(folder_ + "/kibblet.socket"),
      lock_(lockPath_) {
  // Stale only when the holder is gone, never by age: an instance may run for weeks.
  lock_.setStaleLockTime(0);
  // The folder has to exist before the first tryLock, which creates the lock file in it.
  QDir().mkpath(folder_);
  // mkpath leaves an existing folder's mode alone, so it is narrowed here in either case.
  QFile::setPermissions(folder_, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
}

SingleInstance::~SingleInstance() {
  if (server_) server_->close();
}

// A QLockFile must not be locked twice without an unlock, hence the isLocked test first. The 0
// means a single attempt without waiting.
bool SingleInstance::tryLock() { return lock_.isLocked() || lock_.tryLock(0); }

bool SingleInstance::waitForLock(int timeoutMs) {
  QDeadlineTimer deadline(timeoutMs);
  while (!tryLock()) {
    // Checked after an attempt, so a timeout of 0 still tries once.
    if (deadline.hasExpired()) return false;
    QThread::msleep(50);
  }
  return true;
}

std::optional<qint64> SingleInstance::lockHolder() const {
  qint64 pid = 0;
  QString host, app;
  if (!lock_.getLockInfo(&pid, &host, &app)) return std::nullopt;
  return pid;
}

bool SingleInstance::listen(std::function<InstanceReply(const InstanceMessage&)> handler) {
  // Without the lock, the removal below could delete the socket file of a running instance.
  if (!lock_.isLocked()) return false;
  handler_ = std::move(handler);
  // Holding the lock, any socket file left here belongs to an instance that has gone.
  QLocalServer::removeServer(socketPath_);
  server_ = std::make_unique<QLocalServer>();
  // Takes effect only when set before listen().
  server_->setSocketOptions(QLocalServer::UserAccessOption);
  if (!server_->listen(socketPath_)) {
    server_.reset();
    return false;
  }
  QObject::connect(server_.get(), &QLocalServer::newConnection, server_.get(), [this] {
    while (QLocalSocket* socket = server_->nextPendingConnection()) {
      QObject::connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
      QObject::connect(socket, &QLocalSocket::readyRead, socket, [this, socket] {
        // readyRead may come with part of a line. The bytes stay buffered until the newline
        // arrives, or until more than kLineLimit have gathered without one.
        if (!socket->canReadLine()) {
          if (socket->bytesAvailable() > kLineLimit) socket->abort();
          return;
        }
        const QByteArray line = socket->readLine(kLineLimit);
        const std::optional<InstanceMessage> message = InstanceMessage::decode(line);
        const InstanceReply reply = message ? handler_(*message)
                                            : InstanceReply{false, "Not a Kibblet message."};
        socket->write(reply.encode());
        socket->flush();
        socket->disconnectFromServer();
      });
    }
  });
  return true;
}

std::optional<InstanceReply> SingleInstance::send(const InstanceMessage& message,
                                                  int timeoutMs) const {
  QDeadlineTimer deadline(timeoutMs);
  QLocalSocket socket;
  // The running instance may have taken the lock a moment ago and not be listening yet.
  for (;;) {
    socket.connectToServer(socketPath_);
    // The floor of 1 ms gives an attempt a brief chance even when the deadline has just passed.
    if (socket.waitForConnected(int(std::max<qint64>(1, deadline.remainingTime())))) break;
    if (deadline.hasExpired()) return std::nullopt;
    QThread::msleep(50);
  }
  socket.write(message.encode());
  if (!socket.waitForBytesWritten(int(std::max<qint64>(1, deadline.remainingTime()))))
    return std::nullopt;
  QByteArray line;
  while (!line.endsWith('\n')) {
    // Bytes already buffered are taken first, since waitForReadyRead waits for new ones.
    if (!socket.bytesAvailable() &&
        !socket.waitForReadyRead(int(std::max<qint64>(1, deadline.remainingTime()))))
      break;
    // The loop leaves at kLineLimit, so this difference stays above 0, which readLine would take
    // as no limit.
    line += socket.readLine(kLineLimit - line.size());
    if (line.size() >= kLineLimit) break;
  }
  // A timeout, a closed connection and a full line all end here; a JSON object cut short does not
  // parse and gives none.
  return InstanceReply::decode(line);
}

}  // namespace kibblet::platform
