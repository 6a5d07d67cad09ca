#pragma once
// A sound output for tests: it plays nothing and writes every request to a log.
#include <QString>
#include <QStringList>
#include <set>

#include "platform/SoundOutput.h"

namespace kibblet::platform {

class RecordingSoundOutput final : public SoundOutput {
 public:
  // Lines like "load :/kibblet/sounds/dog-poke.wav", "system Purr", and for each clip
  // "<what> stop", "<what> volume 0.25", "<what> play", where <what> is the path loaded or
  // "system:<name>".
  QStringList log;
  std::set<QString> unreadable;    // paths whose load fails
  std::set<QString> systemSounds;  // the names the desktop has sounds for

  std::shared_ptr<SoundClip> load(const QString& path) override;
  std::shared_ptr<SoundClip> systemSound(const QString& name) override;

  // Only the "... play" lines.
  QStringList plays() const;
};

}  // namespace kibblet::platform
