#pragma once
// Playing short sounds. A clip is one loaded sound; playing a clip that is still playing needs a
// stop() first, which rewinds it. Where no audio device exists, clips play nothing.
#include <QString>
#include <memory>

namespace kibblet::platform {

class SoundClip {
 public:
  virtual ~SoundClip() = default;
  virtual void stop() = 0;
  virtual void setVolume(float volume) = 0;  // 0 (silent) to 1 (full)
  virtual void play() = 0;
};

class SoundOutput {
 public:
  virtual ~SoundOutput() = default;

  // A clip of the sound file at `path` (a resource or a file), or null when it cannot be read.
  virtual std::shared_ptr<SoundClip> load(const QString& path) = 0;
  // A new clip of the named system sound ("Pop", "Purr", ...), or null when the desktop has no
  // sound for that name.
  virtual std::shared_ptr<SoundClip> systemSound(const QString& name) = 0;

  // The desktop's sound output (Qt Multimedia).
  static SoundOutput& system();
};

}  // namespace kibblet::platform
