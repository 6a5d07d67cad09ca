#pragma once
// Media players on the session bus (MPRIS). A player is named by its MPRIS bus name
// ("org.mpris.MediaPlayer2.spotify"); its PlaybackStatus is its announced state. Only signals
// from a connection that owns an MPRIS name are taken as a player's.
#include <QDBusConnection>
#include <QHash>
#include <QSet>
#include <memory>

#include "platform/MediaPlayerSource.h"

class QDBusMessage;
class QObject;

namespace kibblet::platform {

class MprisPlayerSource final : public MediaPlayerSource {
 public:
  explicit MprisPlayerSource(QDBusConnection bus);
  ~MprisPlayerSource() override;

  void start(Handlers handlers) override;
  void stop() override;

 private:
  void propertiesChanged(const QDBusMessage& message);
  void nameOwnerChanged(const QDBusMessage& message);
  void learnOwner(const QString& player);
  void readStatus(const QString& player, const QString& owner);
  void addOwner(const QString& owner, const QString& player);
  void removeOwner(const QString& owner, const QString& player);

  QDBusConnection bus_;
  Handlers handlers_;
  std::unique_ptr<QObject> context_;              // parent of the receivers and the calls under way
  QHash<QString, QSet<QString>> playersByOwner_;  // unique connection name -> MPRIS names
};

}  // namespace kibblet::platform
