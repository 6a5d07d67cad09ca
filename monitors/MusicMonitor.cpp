/*
 * Keeps the set of players that are playing and derives isPlaying_ from it. State reports and
 * quits both end in update(), so a player that quits while playing does not linger in the set.
 */
#include "monitors/MusicMonitor.h"

namespace kibblet {

MusicMonitor::MusicMonitor(platform::MediaPlayerSource& players)
    : players_(players), alive_(std::make_shared<MusicMonitor*>(this)) {
  std::weak_ptr<MusicMonitor*> weak = alive_;
  platform::MediaPlayerSource::Handlers handlers;
  handlers.stateReported = [weak](const QString& player, const std::optional<QString>& state) {
    if (auto self = weak.lock()) (*self)->stateReported(player, state);
  };
  handlers.quit = [weak](const QString& player) {
    if (auto self = weak.lock()) (*self)->update(player, false);
  };
  players_.start(std::move(handlers));
}

MusicMonitor::~MusicMonitor() {
  alive_.reset();
  players_.stop();
}

void MusicMonitor::stateReported(const QString& player, const std::optional<QString>& state) {
  // A missing state counts as not playing, and the comparison is case-sensitive.
  update(player, state && *state == QLatin1String("Playing"));
}

void MusicMonitor::update(const QString& player, bool playing) {
  if (playing)
    playing_.insert(player);
  else
    playing_.erase(player);
  // With two players in the set, pausing one leaves this true; repeated reports do not disturb the
  // set.
  isPlaying_.set(!playing_.empty());
}

}  // namespace kibblet
