#pragma once
// One Kibblet per user: a lock file and a local socket in the runtime folder. The instance that
// holds the lock listens on the socket; a later launch hands it a message and waits for the
// reply, which says whether it was carried out.
//
// A message is one line of JSON: {"arguments": [...]} (a command line to carry out) or
// {"quit": true} (the takeover asks the running instance to end). The reply is one line:
// {"ok": true} or {"ok": false, "error": "..."}. The socket is the user's own (the folder is
// mode 0700 and the socket user-only), lines are capped in size, and a peer that sends
// something else gets an error and is disconnected.
#include <QLockFile>
#include <QString>
#include <QStringList>
#include <functional>
#include <memory>
#include <optional>

class QLocalServer;

namespace kibblet::platform {

struct InstanceMessage {
  bool quit = false;
  QStringList arguments;

  QByteArray encode() const;
  // None for anything but one of the two forms.
  static std::optional<InstanceMessage> decode(const QByteArray& line);
};

struct InstanceReply {
  bool ok = true;
  QString error;

  QByteArray encode() const;
  static std::optional<InstanceReply> decode(const QByteArray& line);
};

class SingleInstance {
 public:
  // The longest message or reply line, in bytes.
  static constexpr qsizetype kLineLimit = 64 * 1024;

  // In `folder`, which is made with mode 0700 when missing.
  explicit SingleInstance(QString folder);
  ~SingleInstance();
  SingleInstance(const SingleInstance&) = delete;
  SingleInstance& operator=(const SingleInstance&) = delete;

  const QString& lockPath() const { return lockPath_; }
  const QString& socketPath() const { return socketPath_; }

  // Takes the lock when no other live process holds it. A lock left by a process that has gone
  // is taken over.
  bool tryLock();
  // Tries until `timeoutMs` have passed.
  bool waitForLock(int timeoutMs);
  bool isLocked() const { return lock_.isLocked(); }
  // The process holding the lock, when it can be read.
  std::optional<qint64> lockHolder() const;

  // Once locked: listens on the socket, handing each message to `handler`, whose reply goes back
  // to the sender. False when the socket cannot be made.
  bool listen(std::function<InstanceReply(const InstanceMessage&)> handler);

  // Sends `message` to the instance holding the lock and waits up to `timeoutMs` for its reply;
  // none when nothing answered.
  std::optional<InstanceReply> send(const InstanceMessage& message, int timeoutMs) const;

 private:
  QString folder_;
  QString lockPath_;
  QString socketPath_;
  QLockFile lock_;
  std::unique_ptr<QLocalServer> server_;
  std::function<InstanceReply(const InstanceMessage&)> handler_;
};

}  // namespace kibblet::platform
