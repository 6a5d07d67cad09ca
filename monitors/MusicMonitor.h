#pragma once
// Whether music is playing: the set of media players whose last announcement said "Playing".
// Always on from construction; lives on the main thread.
#include <QString>
#include <memory>
#include <optional>
#include <set>

#include "platform/MediaPlayerSource.h"
#include "platform/Observable.h"

namespace kibblet {

class MusicMonitor final {
 public:
  // Starts listening to `players` at once. Nothing is playing until a player announces it.
  explicit MusicMonitor(platform::MediaPlayerSource& players);
  ~MusicMonitor();
  MusicMonitor(const MusicMonitor&) = delete;
  MusicMonitor& operator=(const MusicMonitor&) = delete;

  // At least one player's last announcement was "Playing". Notifies only on a change.
  bool isPlaying() const { return isPlaying_.get(); }

  // Records one player's state; isPlaying follows.
  void update(const QString& player, bool playing);

 private:
  void stateReported(const QString& player, const std::optional<QString>& state);

  platform::MediaPlayerSource& players_;
  platform::Observable<bool> isPlaying_{false};
  std::set<QString> playing_;
  std::shared_ptr<MusicMonitor*> alive_;
};

}  // namespace kibblet
