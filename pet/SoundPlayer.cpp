/*
 * Plays a pet sound on request: play checks the switch and the throttle, then takes a clip from
 * sound, which loads it once and caches it.
 */
#include "pet/SoundPlayer.h"

#include "pet/PetSoundSystemName.h"

namespace kibblet {

// Keeps references, so all four arguments must outlive the player.
SoundPlayer::SoundPlayer(const SettingsStore& settings, platform::SoundOutput& output,
                         const platform::ResourceLocator& resources,
                         const platform::MonotonicClock& clock)
    : settings_(settings),
      output_(output),
      resources_(resources),
      clock_(clock),
      start_(clock.now()) {}

SoundPlayer& SoundPlayer::shared() {
  // Never destroyed: its sounds must not outlive the application object.
  static SoundPlayer* player = new SoundPlayer(
      SettingsStore::shared(), platform::SoundOutput::system(), platform::ResourceLocator::bundle(),
      platform::SystemMonotonicClock::instance());
  return *player;
}

const QStringList& SoundPlayer::soundExtensions() {
  static const QStringList extensions = {QStringLiteral("m4a"), QStringLiteral("caf"),
                                         QStringLiteral("wav"), QStringLiteral("mp3"),
                                         QStringLiteral("aiff")};
  return extensions;
}

void SoundPlayer::play(PetSound sound) {
  if (!settings_.playsSounds()) return;
  // Throttle times count from the player's creation, not from the clock's own zero.
  const double now = clock_.now() - start_;
  if (!throttle_.allows(sound, now)) return;
  const auto clip = this->sound(sound);
  if (!clip) return;
  clip->stop();
  // Set at each play because the cached clip outlives volume changes.
  clip->setVolume(static_cast<float>(settings_.soundVolume()));
  clip->play();
}

std::shared_ptr<platform::SoundClip> SoundPlayer::sound(PetSound sound) {
  if (auto cached = sounds_.find(sound); cached != sounds_.end()) return cached->second;
  std::shared_ptr<platform::SoundClip> clip;
  // For munch, "dog-munch" is tried as m4a first and aiff last; if nothing is found or loaded, the
  // system sound "Pop" is requested.
  if (const auto path = resourceURL(QStringLiteral("dog-") + toString(sound))) {
    clip = output_.load(*path);
  }
  if (!clip) clip = output_.systemSound(systemSoundName(sound));
  // A null clip is not stored, which leaves the next call free to search again.
  if (clip) sounds_[sound] = clip;
  return clip;
}

std::optional<QString> SoundPlayer::resourceURL(const QString& name) const {
  return resources_.find(name, soundExtensions());
}

}  // namespace kibblet
