/*
 * Turns a sound file or the name of a theme sound into a clip that plays on the current default
 * output. load() checks the file and picks the clip type by its suffix; systemSound() looks the
 * name up in the theme and hands the path to load(). Failure at either step gives a null clip.
 */
#include "platform/linux/QtSoundOutput.h"

#include <QAudioDevice>
#include <QAudioOutput>
#include <QFile>
#include <QFileInfo>
#include <QMediaDevices>
#include <QMediaPlayer>
#include <QSoundEffect>
#include <QtEndian>
#include <algorithm>
#include <cmath>

#include "platform/ResourceLocator.h"

namespace kibblet::platform {
namespace {

float clampedVolume(float volume) {
  // Tested first because clamp would let NaN through; infinity too becomes silence, while 1.5
  // becomes 1.
  if (!std::isfinite(volume)) return 0.0f;
  return std::clamp(volume, 0.0f, 1.0f);
}

// A short WAV, decoded once and played from memory.
class EffectClip final : public SoundClip {
 public:
  explicit EffectClip(const QString& path) {
    effect_.setSource(ResourceLocator::url(path));
    effect_.setLoopCount(1);
  }
  void stop() override { effect_.stop(); }
  void setVolume(float volume) override { effect_.setVolume(clampedVolume(volume)); }
  void play() override {
    // Asked at each play, so a clip loaded earlier follows a change of the default device.
    const QAudioDevice device = QMediaDevices::defaultAudioOutput();
    if (device.isNull()) return;
    if (effect_.audioDevice() != device) effect_.setAudioDevice(device);
    effect_.play();
  }

 private:
  QSoundEffect effect_;
};

// Any other format the media back end decodes (the theme's Ogg Vorbis files, MP3, ...).
class MediaClip final : public SoundClip {
 public:
  explicit MediaClip(const QString& path) {
    player_.setAudioOutput(&output_);
    player_.setSource(ResourceLocator::url(path));
  }
  void stop() override { player_.stop(); }
  void setVolume(float volume) override { output_.setVolume(clampedVolume(volume)); }
  void play() override {
    const QAudioDevice device = QMediaDevices::defaultAudioOutput();
    if (device.isNull()) return;
    if (output_.device() != device) output_.setDevice(device);
    player_.play();
  }

 private:
  // Declared before player_ so that it is destroyed after it: the player uses this output.
  QAudioOutput output_;
  QMediaPlayer player_;
};

}  // namespace

bool QtSoundOutput::isPlayableWave(const QString& path) {
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) return false;
  const QByteArray head = file.read(12);
  if (head.size() < 12 || !head.startsWith("RIFF") || head.mid(8, 4) != "WAVE") return false;
  // Walk the chunks to "fmt ": PCM (1), IEEE float (3) or extensible (0xFFFE).
  for (int chunks = 0; chunks < 64; ++chunks) {
    const QByteArray header = file.read(8);
    if (header.size() < 8) return false;
    const quint32 size = qFromLittleEndian<quint32>(header.constData() + 4);
    if (header.startsWith("fmt ")) {
      const QByteArray format = file.read(2);
      if (format.size() < 2) return false;
      const quint16 tag = qFromLittleEndian<quint16>(format.constData());
      return tag == 1 || tag == 3 || tag == 0xFFFE;
    }
    // Chunk data is padded to an even length: a size of 5 skips 6 bytes. A seek or read past the
    // end finishes the walk with false.
    if (!file.seek(file.pos() + size + (size & 1))) return false;
  }
  // The limit of 64 chunks bounds the work on a long or damaged file.
  return false;
}

std::shared_ptr<SoundClip> QtSoundOutput::load(const QString& path) {
  const QFileInfo info(path);
  if (!info.isFile() || !info.isReadable() || info.size() == 0) return nullptr;
  if (info.suffix().compare(QLatin1String("wav"), Qt::CaseInsensitive) == 0) {
    // A WAV that fails the check gives no clip at all; it is not passed on to MediaClip.
    if (!isPlayableWave(path)) return nullptr;
    return std::make_shared<EffectClip>(path);
  }
  return std::make_shared<MediaClip>(path);
}

std::shared_ptr<SoundClip> QtSoundOutput::systemSound(const QString& name) {
  const auto path = theme_.find(name);
  if (!path) return nullptr;
  return load(*path);
}

SoundOutput& SoundOutput::system() {
  // Never destroyed: its clips hold Qt Multimedia objects that must not outlive the application.
  static QtSoundOutput* output = new QtSoundOutput();
  return *output;
}

}  // namespace kibblet::platform
