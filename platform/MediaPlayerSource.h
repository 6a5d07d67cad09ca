#pragma once
// Media players of the desktop session that announce their playback state.
#include <QString>
#include <functional>
#include <optional>

namespace kibblet::platform {

class MediaPlayerSource {
 public:
  struct Handlers {
    // A player announced its playback state: the state's text ("Playing", "Paused", ...), or none
    // when the announcement carried no state as text.
    std::function<void(const QString& player, const std::optional<QString>& state)> stateReported;
    // A player went away.
    std::function<void(const QString& player)> quit;
  };

  virtual ~MediaPlayerSource() = default;

  // Starts delivering announcements on the main thread, replacing earlier handlers.
  virtual void start(Handlers handlers) = 0;
  // Delivers nothing more.
  virtual void stop() = 0;

  // The session's players (MPRIS on the session bus).
  static MediaPlayerSource& system();
};

}  // namespace kibblet::platform
