#pragma once
// Whether the sound goes to headphones and whether it is silenced (muted or turned all the way
// down), with a count of each change to headphones and to silence. Always on from construction;
// the first reading sets both flags without counting. Lives on the main thread.
#include <cstdint>
#include <memory>
#include <vector>

#include "platform/AudioOutputSource.h"
#include "platform/Observable.h"

namespace kibblet {

class SoundOutputMonitor final {
 public:
  // Volumes at or below this count as turned all the way down.
  static constexpr float kSilentVolume = 0.001f;

  // Listens for changes of the default output device and reads it at once.
  explicit SoundOutputMonitor(platform::AudioOutputSource& output);
  ~SoundOutputMonitor();
  SoundOutputMonitor(const SoundOutputMonitor&) = delete;
  SoundOutputMonitor& operator=(const SoundOutputMonitor&) = delete;

  // The default output is a Bluetooth device, or its sound goes to headphones.
  bool isHeadphones() const { return isHeadphones_.get(); }
  // Changes of isHeadphones to true after the first reading.
  int64_t connectedCount() const { return connectedCount_.get(); }
  // The default output is muted, or its volume is at most kSilentVolume.
  bool isSilenced() const { return isSilenced_.get(); }
  // Changes of isSilenced to true after the first reading.
  int64_t silencedCount() const { return silencedCount_.get(); }

  // Reads the default output device again, moving the listeners when it changed. `initial`
  // readings count nothing.
  void refresh(bool initial);

 private:
  using Device = platform::AudioOutputSource::Device;
  using Property = platform::AudioOutputSource::Property;
  struct Listener {
    Property property;
    platform::AudioOutputSource::ListenerId id;
  };

  void rebind(Device device);
  std::function<void()> refresher() const;

  platform::AudioOutputSource& output_;
  platform::Observable<bool> isHeadphones_{false};
  platform::Observable<int64_t> connectedCount_{0};
  platform::Observable<bool> isSilenced_{false};
  platform::Observable<int64_t> silencedCount_{0};
  Device device_ = 0;
  std::vector<Listener> deviceListeners_;
  platform::AudioOutputSource::ListenerId defaultDeviceListener_ = 0;
  std::shared_ptr<SoundOutputMonitor*> alive_;
};

}  // namespace kibblet
