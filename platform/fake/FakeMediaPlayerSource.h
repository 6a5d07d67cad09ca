#pragma once
// Media players driven by a test: announcements go straight to the handlers.
#include "platform/MediaPlayerSource.h"

namespace kibblet::platform {

class FakeMediaPlayerSource final : public MediaPlayerSource {
 public:
  void start(Handlers handlers) override { handlers_ = std::move(handlers); }
  void stop() override { handlers_ = {}; }

  bool isStarted() const { return bool(handlers_.stateReported); }

  void report(const QString& player, const std::optional<QString>& state) {
    if (handlers_.stateReported) handlers_.stateReported(player, state);
  }
  void quit(const QString& player) {
    if (handlers_.quit) handlers_.quit(player);
  }

 private:
  Handlers handlers_;
};

}  // namespace kibblet::platform
