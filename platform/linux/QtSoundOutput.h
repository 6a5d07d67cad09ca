#pragma once
// Sound output through Qt Multimedia: WAV files through QSoundEffect (low latency), other
// formats and the desktop's theme sounds through QMediaPlayer. A clip plays nothing while the
// machine has no audio output device.
#include "platform/SoundOutput.h"
#include "platform/linux/FreedesktopSounds.h"

namespace kibblet::platform {

class QtSoundOutput final : public SoundOutput {
 public:
  explicit QtSoundOutput(FreedesktopSounds theme = FreedesktopSounds::fromEnvironment())
      : theme_(std::move(theme)) {}

  std::shared_ptr<SoundClip> load(const QString& path) override;
  std::shared_ptr<SoundClip> systemSound(const QString& name) override;

  // Whether `path` is a RIFF WAVE file that QSoundEffect can decode.
  static bool isPlayableWave(const QString& path);

 private:
  FreedesktopSounds theme_;
};

}  // namespace kibblet::platform
