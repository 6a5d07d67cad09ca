#pragma once
// The player of the pets' sounds. It finds each sound among the built-in resources as
// "dog-<raw name>" (falling back to the desktop's stand-in for the sound's system sound),
// honours the sound switch and the volume, keeps sounds from piling up or repeating
// (SoundThrottle) and plays them. The caller decides when a sound is due; the player only decides
// whether and how. Main thread only.
#include <QString>
#include <QStringList>
#include <functional>
#include <map>
#include <memory>
#include <optional>

#include "pet/PetSound.h"
#include "pet/SoundThrottle.h"
#include "platform/MonotonicClock.h"
#include "platform/ResourceLocator.h"
#include "platform/SoundOutput.h"

namespace kibblet {

class SoundPlayer {
 public:
  // The two settings the player honours, read at every play (reads of the settings store are
  // observed accesses).
  struct Settings {
    std::function<bool()> playsSounds;
    std::function<double()> soundVolume;  // 0 to 1
  };

  SoundPlayer(Settings settings, platform::SoundOutput& output,
              const platform::ResourceLocator& resources, const platform::MonotonicClock& clock);

  // The file extensions tried for a sound's resource, in order.
  static const QStringList& soundExtensions();

  // Plays `sound` when sounds are switched on and the throttle lets it through; a sound still
  // playing restarts.
  void play(PetSound sound);

  // The loaded sound, without the throttle or the sound switch (the volume sample uses it). A
  // sound found is kept; a sound with neither a file nor a system sound is looked for again on
  // the next call.
  std::shared_ptr<platform::SoundClip> sound(PetSound sound);

  // The first resource named `name` over soundExtensions().
  std::optional<QString> resourceURL(const QString& name) const;

  const SoundThrottle& throttle() const { return throttle_; }

 private:
  Settings settings_;
  SoundThrottle throttle_;
  std::map<PetSound, std::shared_ptr<platform::SoundClip>> sounds_;
  platform::SoundOutput& output_;
  const platform::ResourceLocator& resources_;
  const platform::MonotonicClock& clock_;
  double start_;
};

}  // namespace kibblet
