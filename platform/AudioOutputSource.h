#pragma once
// The sound output: which device plays the system's sound, a few of that device's properties,
// and listeners for their changes. Reads answer at once; listeners run on the main thread.
#include <cstdint>
#include <functional>
#include <optional>

namespace kibblet::platform {

class AudioOutputSource {
 public:
  using Device = uint32_t;  // 0: no device
  using ListenerId = uint64_t;

  // The properties of a device that can be listened to.
  enum class Property { dataSource, mute, volume };
  // How a device is attached.
  enum class Transport { bluetooth, other };
  // Where a device's sound goes.
  enum class DataSource { headphones, other };

  virtual ~AudioOutputSource() = default;

  // The default output device, or 0 when there is none or it cannot be read.
  virtual Device defaultDevice() const = 0;

  // A device's properties; none when the device lacks the property or it cannot be read.
  virtual std::optional<Transport> transport(Device device) const = 0;
  virtual std::optional<DataSource> dataSource(Device device) const = 0;
  virtual std::optional<bool> isMuted(Device device) const = 0;
  virtual std::optional<float> volume(Device device) const = 0;  // 0 to 1 at full scale
  virtual bool hasProperty(Device device, Property property) const = 0;

  // `changed` runs whenever the default output device changes. Listeners stay until removed.
  virtual ListenerId addDefaultDeviceListener(std::function<void()> changed) = 0;
  virtual void removeDefaultDeviceListener(ListenerId id) = 0;
  // `changed` runs whenever `property` of `device` changes; none when it cannot be listened to.
  virtual std::optional<ListenerId> addListener(Device device, Property property,
                                                std::function<void()> changed) = 0;
  virtual void removeListener(Device device, Property property, ListenerId id) = 0;

  // The desktop's sound server (PulseAudio or PipeWire through libpulse).
  static AudioOutputSource& system();
};

}  // namespace kibblet::platform
