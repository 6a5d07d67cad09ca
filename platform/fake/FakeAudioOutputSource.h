#pragma once
// A sound output set up by a test. Changing a device's property runs the listeners of that
// property; changing the default device runs the default-device listeners. Every read, listener
// added and listener removed is logged, so a test can check their order.
#include <QString>
#include <QStringList>
#include <map>

#include "platform/AudioOutputSource.h"

namespace kibblet::platform {

class FakeAudioOutputSource final : public AudioOutputSource {
 public:
  struct DeviceState {
    std::optional<Transport> transport;
    std::optional<DataSource> dataSource;
    std::optional<bool> muted;
    std::optional<float> volume;
  };

  // Adds or replaces a device, running the listeners of each property that changed.
  void setDevice(Device device, DeviceState state);
  // Makes `device` (0: none) the default and runs the default-device listeners.
  void setDefaultDevice(Device device);
  // Runs the listeners of one property without changing anything, as a spurious notice does.
  void notify(Device device, Property property);

  // "read <device>", "listen <device> <property>" and "unlisten <device> <property>" entries.
  mutable QStringList log;
  size_t listenerCount(Device device) const;
  size_t defaultDeviceListenerCount() const { return defaultListeners_.size(); }

  Device defaultDevice() const override { return defaultDevice_; }
  std::optional<Transport> transport(Device device) const override;
  std::optional<DataSource> dataSource(Device device) const override;
  std::optional<bool> isMuted(Device device) const override;
  std::optional<float> volume(Device device) const override;
  bool hasProperty(Device device, Property property) const override;

  ListenerId addDefaultDeviceListener(std::function<void()> changed) override;
  void removeDefaultDeviceListener(ListenerId id) override { defaultListeners_.erase(id); }
  std::optional<ListenerId> addListener(Device device, Property property,
                                        std::function<void()> changed) override;
  void removeListener(Device device, Property property, ListenerId id) override;

 private:
  struct Listener {
    Device device;
    Property property;
    std::function<void()> changed;
  };
  const DeviceState* find(Device device) const;
  void run(Device device, Property property);

  std::map<Device, DeviceState> devices_;
  Device defaultDevice_ = 0;
  ListenerId nextId_ = 0;
  std::map<ListenerId, std::function<void()>> defaultListeners_;
  std::map<ListenerId, Listener> listeners_;
};

}  // namespace kibblet::platform
