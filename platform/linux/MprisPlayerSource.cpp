/*
 * Follows the playback state of MPRIS players on a D-Bus connection without blocking. Players are
 * known by their bus names, but signals arrive under the unique name of the sending connection, so
 * a map from owner to players links the two. It is filled from the names present at the start and
 * kept up to date by owner changes. A state comes either from a change signal or from an explicit
 * query, and ends in the stateReported handler. Stopping clears the map and deletes the context
 * object that receivers and pending calls hang on.
 */
#include "platform/linux/MprisPlayerSource.h"

#include <QDBusArgument>
#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#include <QDBusVariant>
#include <QObject>
#include <QStringList>
#include <QVariantMap>

#include "platform/linux/DBusSignalReceiver.h"

namespace kibblet::platform {

namespace {
const QString kBusService = QStringLiteral("org.freedesktop.DBus");
const QString kBusPath = QStringLiteral("/org/freedesktop/DBus");
const QString kPlayerPrefix = QStringLiteral("org.mpris.MediaPlayer2.");
const QString kPlayerPath = QStringLiteral("/org/mpris/MediaPlayer2");
const QString kPlayerInterface = QStringLiteral("org.mpris.MediaPlayer2.Player");
const QString kPropertiesInterface = QStringLiteral("org.freedesktop.DBus.Properties");
const QString kPlaybackStatus = QStringLiteral("PlaybackStatus");

std::optional<QString> textOf(const QVariant& value) {
  // A status of another type becomes nullopt, which is passed on to the handler as the state.
  if (value.metaType().id() != QMetaType::QString) return std::nullopt;
  return value.toString();
}

// Makes `call` without waiting; `done` gets the reply unless the call failed. Calls still under
// way when `context` goes are dropped.
template <class Done>
void callAsync(QDBusConnection& bus, QObject* context, const QDBusMessage& call, Done done) {
  // Being a child of the context, the watcher is deleted with it, so `done` does not run for a
  // source that has stopped.
  auto* watcher = new QDBusPendingCallWatcher(bus.asyncCall(call), context);
  QObject::connect(watcher, &QDBusPendingCallWatcher::finished, context,
                   [done](QDBusPendingCallWatcher* w) {
                     const QDBusMessage reply = w->reply();
                     // Deleted later because the watcher is still emitting the signal being
                     // handled.
                     w->deleteLater();
                     if (reply.type() == QDBusMessage::ReplyMessage) done(reply);
                   });
}
}  // namespace

MprisPlayerSource::MprisPlayerSource(QDBusConnection bus) : bus_(std::move(bus)) {}

MprisPlayerSource::~MprisPlayerSource() { stop(); }

void MprisPlayerSource::start(Handlers handlers) {
  // Ends an earlier run first, so its receivers do not report alongside the new ones.
  stop();
  handlers_ = std::move(handlers);
  if (!bus_.isConnected()) return;
  context_ = std::make_unique<QObject>();

  auto* changes = new DBusSignalReceiver([this](const QDBusMessage& m) { propertiesChanged(m); },
                                         context_.get());
  // The empty service name accepts every sender, since players are not known beforehand;
  // propertiesChanged sorts out strangers. The string list limits the match to signals whose first
  // argument is the player interface.
  bus_.connect(QString(), kPlayerPath, kPropertiesInterface, QStringLiteral("PropertiesChanged"),
               QStringList{kPlayerInterface}, QString(), changes, SLOT(receive(QDBusMessage)));
  auto* owners = new DBusSignalReceiver([this](const QDBusMessage& m) { nameOwnerChanged(m); },
                                        context_.get());
  bus_.connect(kBusService, kBusPath, kBusService, QStringLiteral("NameOwnerChanged"), owners,
               SLOT(receive(QDBusMessage)));

  // The names are asked for after subscribing to owner changes, so a player that starts in between
  // is not missed. It may turn up both ways, which costs a second status query but adds no second
  // map entry.
  callAsync(bus_, context_.get(),
            QDBusMessage::createMethodCall(kBusService, kBusPath, kBusService,
                                           QStringLiteral("ListNames")),
            [this](const QDBusMessage& reply) {
              if (reply.arguments().isEmpty()) return;
              for (const QString& name : reply.arguments().first().toStringList())
                if (name.startsWith(kPlayerPrefix)) learnOwner(name);
            });
}

void MprisPlayerSource::stop() {
  handlers_ = {};
  playersByOwner_.clear();
  context_.reset();  // the receivers go with it, which ends their connections
}

void MprisPlayerSource::learnOwner(const QString& player) {
  auto call = QDBusMessage::createMethodCall(kBusService, kBusPath, kBusService,
                                             QStringLiteral("GetNameOwner"));
  call << player;
  callAsync(bus_, context_.get(), call, [this, player](const QDBusMessage& reply) {
    if (reply.arguments().isEmpty()) return;
    const QString owner = reply.arguments().first().toString();
    if (owner.isEmpty()) return;
    // Must come before readStatus, whose reply is dropped unless the map holds this pair.
    addOwner(owner, player);
    readStatus(player, owner);
  });
}

void MprisPlayerSource::readStatus(const QString& player, const QString& owner) {
  // Addressed to the unique name, so that the answer comes from this very connection even if the
  // player's name passes to another one meanwhile.
  auto call = QDBusMessage::createMethodCall(owner, kPlayerPath, kPropertiesInterface,
                                             QStringLiteral("Get"));
  call << kPlayerInterface << kPlaybackStatus;
  callAsync(bus_, context_.get(), call, [this, player, owner](const QDBusMessage& reply) {
    if (reply.arguments().isEmpty()) return;
    // The player may have gone or changed hands while the call was under way.
    if (!playersByOwner_.value(owner).contains(player)) return;
    const QVariant value = reply.arguments().first().value<QDBusVariant>().variant();
    // A copy, so a handler that stops the source does not destroy the function while it runs.
    auto report = handlers_.stateReported;
    if (report) report(player, textOf(value));
  });
}

void MprisPlayerSource::propertiesChanged(const QDBusMessage& message) {
  if (message.path() != kPlayerPath) return;
  // A copy of the set, empty for an unknown sender. One connection may own several player names,
  // and a change is then reported for each of them.
  const auto players = playersByOwner_.value(message.service());
  if (players.isEmpty()) return;  // not from a player
  const QList<QVariant> args = message.arguments();
  // The signal carries the interface, a map of new values and a list of properties that changed
  // without their value.
  if (args.size() < 3 || args[0].toString() != kPlayerInterface) return;
  const auto changed = qdbus_cast<QVariantMap>(args[1]);
  const auto invalidated = qdbus_cast<QStringList>(args[2]);
  if (changed.contains(kPlaybackStatus)) {
    const auto state = textOf(changed.value(kPlaybackStatus));
    auto report = handlers_.stateReported;
    for (const QString& player : players)
      if (report) report(player, state);
  } else if (invalidated.contains(kPlaybackStatus)) {
    // The signal says only that the old status no longer holds, so the new one has to be asked
    // for.
    for (const QString& player : players) readStatus(player, message.service());
  }
  // Other changes (the track, the position) say nothing about the playback state.
}

void MprisPlayerSource::nameOwnerChanged(const QDBusMessage& message) {
  const QList<QVariant> args = message.arguments();
  if (args.size() < 3) return;
  const QString name = args[0].toString();
  if (!name.startsWith(kPlayerPrefix)) return;
  const QString oldOwner = args[1].toString();
  const QString newOwner = args[2].toString();
  // An empty old owner means the name has just appeared, an empty new one that it has gone. When
  // it passes from ":1.42" to ":1.57", both blocks run: the player is reported as quit, then the
  // new owner's status is read.
  if (!oldOwner.isEmpty()) {
    removeOwner(oldOwner, name);
    auto quit = handlers_.quit;
    if (quit) quit(name);
  }
  if (!newOwner.isEmpty()) {
    addOwner(newOwner, name);
    readStatus(name, newOwner);
  }
}

void MprisPlayerSource::addOwner(const QString& owner, const QString& player) {
  playersByOwner_[owner].insert(player);
}

void MprisPlayerSource::removeOwner(const QString& owner, const QString& player) {
  auto it = playersByOwner_.find(owner);
  if (it == playersByOwner_.end()) return;
  it->remove(player);
  // Owners without players are removed, so the map does not collect the unique names of closed
  // connections.
  if (it->isEmpty()) playersByOwner_.erase(it);
}

MediaPlayerSource& MediaPlayerSource::system() {
  // Never destroyed: it holds D-Bus connections that must not outlive the application.
  static auto* source = new MprisPlayerSource(QDBusConnection::sessionBus());
  return *source;
}

}  // namespace kibblet::platform
