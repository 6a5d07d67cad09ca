/*
 * Derives both flags in one reading routine, refresh, which the constructor calls once and the
 * listeners call again on changes of the default device or of its properties. Following a new
 * default device means moving the property listeners, so refresh rebinds before it reads.
 */
#include "monitors/SoundOutputMonitor.h"

namespace kibblet {

using Output = platform::AudioOutputSource;

SoundOutputMonitor::SoundOutputMonitor(Output& output)
    : output_(output), alive_(std::make_shared<SoundOutputMonitor*>(this)) {
  // Registered before the first reading, so a later change of default device finds a listener in
  // place.
  defaultDeviceListener_ = output_.addDefaultDeviceListener(refresher());
  refresh(true);
}

SoundOutputMonitor::~SoundOutputMonitor() {
  alive_.reset();
  output_.removeDefaultDeviceListener(defaultDeviceListener_);
  rebind(0);
}

std::function<void()> SoundOutputMonitor::refresher() const {
  std::weak_ptr<SoundOutputMonitor*> weak = alive_;
  return [weak] {
    if (auto self = weak.lock()) (*self)->refresh(false);
  };
}

void SoundOutputMonitor::refresh(bool initial) {
  const Device device = output_.defaultDevice();
  if (device != device_) rebind(device);

  const auto transport = output_.transport(device);
  const auto source = output_.dataSource(device);
  const bool headphones =
      transport == Output::Transport::bluetooth || source == Output::DataSource::headphones;
  if (headphones != isHeadphones_.peek()) {
    isHeadphones_.set(headphones);
    if (headphones && !initial) connectedCount_.set(connectedCount_.peek() + 1);
  }

  const auto muted = output_.isMuted(device);
  const auto volume = output_.volume(device);
  // Compared as the device's own 32-bit float, so a volume of exactly 0.001 is silent.
  const bool silenced = (muted && *muted) || (volume && *volume <= kSilentVolume);
  // Comparing with the stored flag counts edges only: muting a device already at volume 0 changes
  // nothing.
  if (silenced != isSilenced_.peek()) {
    isSilenced_.set(silenced);
    if (silenced && !initial) silencedCount_.set(silencedCount_.peek() + 1);
  }
}

void SoundOutputMonitor::rebind(Device device) {
  // device_ must still name the old device here, since the listeners were added to it; passing 0
  // only detaches.
  for (const auto& l : deviceListeners_) output_.removeListener(device_, l.property, l.id);
  deviceListeners_.clear();
  device_ = device;
  if (device == 0) return;
  for (Property p : {Property::dataSource, Property::mute, Property::volume}) {
    if (!output_.hasProperty(device, p)) continue;
    if (auto id = output_.addListener(device, p, refresher())) deviceListeners_.push_back({p, *id});
  }
}

}  // namespace kibblet
