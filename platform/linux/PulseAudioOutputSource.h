#pragma once
// The sound output through libpulse, which speaks to PulseAudio and to PipeWire alike. The
// default sink is the default output device; a sink is Bluetooth by its device.bus property, its
// active port says whether the sound goes to headphones, and its mute switch and loudest channel
// give mute and volume.
//
// libpulse runs on its own thread: it keeps a copy of the server's default sink and of every
// sink, which reads answer from, and hands each change to the main thread for the listeners.
// When the server goes away, every device goes with it and a new connection is tried every few
// seconds.
#include <QObject>
#include <map>
#include <memory>
#include <mutex>
#include <string>

#include "platform/AudioOutputSource.h"

struct pa_context;
struct pa_server_info;
struct pa_sink_info;
struct pa_threaded_mainloop;
struct pa_time_event;

namespace kibblet::platform {

class PulseAudioOutputSource final : public AudioOutputSource {
 public:
  // Connects and waits, briefly, for the server's sinks, so the first reading is the real one.
  PulseAudioOutputSource();
  ~PulseAudioOutputSource() override;
  PulseAudioOutputSource(const PulseAudioOutputSource&) = delete;
  PulseAudioOutputSource& operator=(const PulseAudioOutputSource&) = delete;

  Device defaultDevice() const override;
  std::optional<Transport> transport(Device device) const override;
  std::optional<DataSource> dataSource(Device device) const override;
  std::optional<bool> isMuted(Device device) const override;
  std::optional<float> volume(Device device) const override;
  bool hasProperty(Device device, Property property) const override;

  ListenerId addDefaultDeviceListener(std::function<void()> changed) override;
  void removeDefaultDeviceListener(ListenerId id) override;
  std::optional<ListenerId> addListener(Device device, Property property,
                                        std::function<void()> changed) override;
  void removeListener(Device device, Property property, ListenerId id) override;

 private:
  struct Sink {
    std::string name;
    bool bluetooth = false;
    std::optional<DataSource> port;  // none without an active port
    bool muted = false;
    float volume = 0;
  };
  struct Listener {
    Device device;
    Property property;
    std::function<void()> changed;
  };

  // On libpulse's thread.
  void connect();
  void contextStateChanged();
  void firstLoadAnswered();
  void serverInfo(const pa_server_info* info);
  void sinkInfo(const pa_sink_info* info);
  void sinkRemoved(uint32_t index);
  void serverLost();
  void scheduleReconnect();
  Device resolveDefaultLocked() const;
  void noteDefaultLocked();
  void post(std::function<void()> fn);

  // On the main thread.
  void runDefaultListeners();
  void runListeners(Device device, Property property);
  const Sink* sinkLocked(Device device) const;

  pa_threaded_mainloop* loop_ = nullptr;
  pa_context* context_ = nullptr;
  pa_time_event* reconnect_ = nullptr;
  int pendingLoads_ = 0;  // first server and sink queries still unanswered
  bool settled_ = false;  // the first connection is ready and loaded, or failed

  mutable std::mutex mutex_;  // guards the copy of the server's state below
  std::string defaultSinkName_;
  std::map<Device, Sink> sinks_;
  Device reportedDefault_ = 0;

  std::unique_ptr<QObject> mainThread_;  // receives the changes handed to the main thread
  ListenerId nextId_ = 0;
  std::map<ListenerId, std::function<void()>> defaultListeners_;
  std::map<ListenerId, Listener> listeners_;
};

}  // namespace kibblet::platform
