#pragma once
// The player of the pets' sounds. It finds each sound among the built-in resources as
// "dog-<raw name>" (falling back to the desktop's stand-in for the sound's system sound),
// honours the sound switch and the volume, keeps sounds from piling up or repeating
// (SoundThrottle) and plays them. The caller decides when a sound is due; the player only decides
// whether and how. Main thread only.
#include <QString>
#include <QStringList>
#include <map>
#include <memory>
#include <optional>

#include "core/PetSound.h"
#include "core/SettingsStore.h"
#include "pet/SoundThrottle.h"
#include "platform/MonotonicClock.h"
#include "platform/ResourceLocator.h"
#include "platform/SoundOutput.h"

namespace kibblet {

class SoundPlayer {
 public:
  // Honours the sound switch and the volume of `settings`, read at every play. The clock's
  // reading now is the player's start.
  SoundPlayer(const SettingsStore& settings, platform::SoundOutput& output,
              const platform::ResourceLocator& resources, const platform::MonotonicClock& clock);

  // Over the shared settings store, the desktop's sound output, the built-in resources and the
  // system's monotonic clock; made on first use and never destroyed.
  static SoundPlayer& shared();

  // The file extensions tried for a sound's resource, in order.
  static const QStringList& soundExtensions();

  // Plays `sound` when sounds are switched on and the throttle lets it through; a sound still
  // playing restarts. Reading the switch is an observed access of the settings store.
  void play(PetSound sound);

  // The loaded sound, without the throttle or the sound switch (the volume sample uses it). A
  // sound found is kept; a sound with neither a file nor a system sound is looked for again on
  // the next call.
  std::shared_ptr<platform::SoundClip> sound(PetSound sound);

  // The first resource named `name` over soundExtensions().
  std::optional<QString> resourceURL(const QString& name) const;

  const SoundThrottle& throttle() const { return throttle_; }

 private:
  const SettingsStore& settings_;
  SoundThrottle throttle_;
  std::map<PetSound, std::shared_ptr<platform::SoundClip>> sounds_;
  platform::SoundOutput& output_;
  const platform::ResourceLocator& resources_;
  const platform::MonotonicClock& clock_;
  double start_;
};

}  // namespace kibblet
