#include "platform/fake/FakeAudioOutputSource.h"

#include <vector>

namespace kibblet::platform {

namespace {
const char* nameOf(AudioOutputSource::Property p) {
  switch (p) {
    case AudioOutputSource::Property::dataSource:
      return "dataSource";
    case AudioOutputSource::Property::mute:
      return "mute";
    case AudioOutputSource::Property::volume:
      return "volume";
  }
  return "";
}
}  // namespace

void FakeAudioOutputSource::setDevice(Device device, DeviceState state) {
  const DeviceState before = devices_.count(device) ? devices_[device] : DeviceState{};
  devices_[device] = state;
  if (before.dataSource != state.dataSource) run(device, Property::dataSource);
  if (before.muted != state.muted) run(device, Property::mute);
  if (before.volume != state.volume) run(device, Property::volume);
}

void FakeAudioOutputSource::setDefaultDevice(Device device) {
  defaultDevice_ = device;
  std::vector<std::function<void()>> toRun;
  for (const auto& [id, fn] : defaultListeners_) toRun.push_back(fn);
  for (const auto& fn : toRun) fn();
}

void FakeAudioOutputSource::notify(Device device, Property property) { run(device, property); }

void FakeAudioOutputSource::run(Device device, Property property) {
  // Listeners may remove listeners while they run.
  std::vector<ListenerId> ids;
  for (const auto& [id, l] : listeners_)
    if (l.device == device && l.property == property) ids.push_back(id);
  for (ListenerId id : ids) {
    auto it = listeners_.find(id);
    if (it == listeners_.end()) continue;
    auto fn = it->second.changed;
    fn();
  }
}

size_t FakeAudioOutputSource::listenerCount(Device device) const {
  size_t n = 0;
  for (const auto& [id, l] : listeners_) n += l.device == device;
  return n;
}

const FakeAudioOutputSource::DeviceState* FakeAudioOutputSource::find(Device device) const {
  log.append(QStringLiteral("read %1").arg(device));
  auto it = devices_.find(device);
  return it == devices_.end() ? nullptr : &it->second;
}

std::optional<AudioOutputSource::Transport> FakeAudioOutputSource::transport(Device d) const {
  const auto* s = find(d);
  return s ? s->transport : std::nullopt;
}

std::optional<AudioOutputSource::DataSource> FakeAudioOutputSource::dataSource(Device d) const {
  const auto* s = find(d);
  return s ? s->dataSource : std::nullopt;
}

std::optional<bool> FakeAudioOutputSource::isMuted(Device d) const {
  const auto* s = find(d);
  return s ? s->muted : std::nullopt;
}

std::optional<float> FakeAudioOutputSource::volume(Device d) const {
  const auto* s = find(d);
  return s ? s->volume : std::nullopt;
}

bool FakeAudioOutputSource::hasProperty(Device device, Property property) const {
  auto it = devices_.find(device);
  if (it == devices_.end()) return false;
  switch (property) {
    case Property::dataSource:
      return it->second.dataSource.has_value();
    case Property::mute:
      return it->second.muted.has_value();
    case Property::volume:
      return it->second.volume.has_value();
  }
  return false;
}

AudioOutputSource::ListenerId FakeAudioOutputSource::addDefaultDeviceListener(
    std::function<void()> changed) {
  defaultListeners_[++nextId_] = std::move(changed);
  return nextId_;
}

std::optional<AudioOutputSource::ListenerId> FakeAudioOutputSource::addListener(
    Device device, Property property, std::function<void()> changed) {
  if (!devices_.count(device)) return std::nullopt;
  log.append(QStringLiteral("listen %1 %2").arg(device).arg(nameOf(property)));
  listeners_[++nextId_] = {device, property, std::move(changed)};
  return nextId_;
}

void FakeAudioOutputSource::removeListener(Device device, Property property, ListenerId id) {
  auto it = listeners_.find(id);
  if (it == listeners_.end() || it->second.device != device || it->second.property != property)
    return;
  log.append(QStringLiteral("unlisten %1 %2").arg(device).arg(nameOf(property)));
  listeners_.erase(it);
}

}  // namespace kibblet::platform
