/*
 * Both lookups log the request before deciding whether it succeeds, so failed ones show up too.
 * The clips they return append to the same list, which therefore keeps the order of calls across
 * all clips.
 */
#include "platform/fake/RecordingSoundOutput.h"

namespace kibblet::platform {
namespace {

class RecordingClip final : public SoundClip {
 public:
  RecordingClip(QStringList& log, QString what) : log_(log), what_(std::move(what)) {}
  void stop() override { log_ << what_ + QStringLiteral(" stop"); }
  void setVolume(float volume) override {
    log_ << what_ + QStringLiteral(" volume ") + QString::number(volume);
  }
  void play() override { log_ << what_ + QStringLiteral(" play"); }

 private:
  // Refers to the log inside the RecordingSoundOutput that made the clip, so the clip must not be
  // used after that object is gone, even if a shared_ptr still holds it.
  QStringList& log_;
  QString what_;
};

}  // namespace

std::shared_ptr<SoundClip> RecordingSoundOutput::load(const QString& path) {
  log << QStringLiteral("load ") + path;
  if (unreadable.count(path)) return nullptr;
  return std::make_shared<RecordingClip>(log, path);
}

std::shared_ptr<SoundClip> RecordingSoundOutput::systemSound(const QString& name) {
  log << QStringLiteral("system ") + name;
  if (!systemSounds.count(name)) return nullptr;
  return std::make_shared<RecordingClip>(log, QStringLiteral("system:") + name);
}

QStringList RecordingSoundOutput::plays() const {
  QStringList out;
  for (const QString& line : log) {
    if (line.endsWith(QLatin1String(" play"))) out << line;
  }
  return out;
}

}  // namespace kibblet::platform
