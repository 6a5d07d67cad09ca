/*
 * Mirrors the sound server's sinks and default sink name in memory and turns differences into
 * listener calls. Server events reach the context callbacks on libpulse's thread, which query
 * details, update the mirror and post to the main thread. Two locks divide the state: the loop's
 * lock covers the connection (context_, reconnect_, pendingLoads_, settled_), while mutex_ covers
 * the mirror shared with the reading methods. The listener maps have no lock and belong to the
 * main thread alone. A lost connection empties the mirror and starts a timer that connects afresh.
 */
#include "platform/linux/PulseAudioOutputSource.h"

#include <pulse/pulseaudio.h>

#include <cstring>
#include <vector>

#include "platform/Paths.h"

namespace kibblet::platform {

namespace {
constexpr pa_usec_t kConnectWait = 2 * PA_USEC_PER_SEC;  // at most, for the first reading
constexpr pa_usec_t kReconnectDelay = 5 * PA_USEC_PER_SEC;

// Sink indices start at 0, which means "no device" here.
AudioOutputSource::Device deviceOf(uint32_t index) {
  return index == PA_INVALID_INDEX ? 0 : index + 1;
}

timeval inFuture(pa_usec_t usec) {
  timeval tv;
  pa_gettimeofday(&tv);
  pa_timeval_add(&tv, usec);
  return tv;
}

// A null operation means the request could not be made, and libpulse does not accept null here.
// Giving up the reference does not cancel the request; its callback still comes.
void dropOperation(pa_operation* op) {
  if (op) pa_operation_unref(op);
}

// The port's name is consulted only when its type is unknown; "analog-output-headphones" then
// counts as headphones, in upper or lower case.
AudioOutputSource::DataSource portKind(const pa_sink_port_info& port) {
  const bool headphones =
      port.type == PA_DEVICE_PORT_TYPE_HEADPHONES || port.type == PA_DEVICE_PORT_TYPE_HEADSET ||
      (port.type == PA_DEVICE_PORT_TYPE_UNKNOWN && port.name && strcasestr(port.name, "headphone"));
  return headphones ? AudioOutputSource::DataSource::headphones
                    : AudioOutputSource::DataSource::other;
}
}  // namespace

// If the loop can't be created or started, loop_ stays null and the object lives on without
// devices: defaultDevice gives 0 and the other readings give none.
PulseAudioOutputSource::PulseAudioOutputSource() : mainThread_(std::make_unique<QObject>()) {
  loop_ = pa_threaded_mainloop_new();
  if (!loop_) return;
  // Held from before the thread starts until the end of the constructor. Callbacks can run only
  // while the wait below gives the lock up.
  pa_threaded_mainloop_lock(loop_);
  if (pa_threaded_mainloop_start(loop_) < 0) {
    pa_threaded_mainloop_unlock(loop_);
    pa_threaded_mainloop_free(loop_);
    loop_ = nullptr;
    return;
  }
  connect();
  // Wait for the first connection to be ready and loaded, or to fail, or for the time limit.
  pa_mainloop_api* api = pa_threaded_mainloop_get_api(loop_);
  const timeval limit = inFuture(kConnectWait);
  pa_time_event* timeout = api->time_new(
      api, &limit,
      [](pa_mainloop_api*, pa_time_event*, const timeval*, void* self) {
        // Running out of time ends only the wait. The connection attempt goes on, and sinks that
        // arrive later still enter the mirror and are reported.
        auto* source = static_cast<PulseAudioOutputSource*>(self);
        source->settled_ = true;
        pa_threaded_mainloop_signal(source->loop_, 0);
      },
      this);
  while (!settled_) pa_threaded_mainloop_wait(loop_);
  if (timeout) api->time_free(timeout);
  pa_threaded_mainloop_unlock(loop_);
}

PulseAudioOutputSource::~PulseAudioOutputSource() {
  if (!loop_) return;
  pa_threaded_mainloop_lock(loop_);
  pa_mainloop_api* api = pa_threaded_mainloop_get_api(loop_);
  if (reconnect_) api->time_free(reconnect_);
  if (context_) {
    // Disconnecting changes the context's state. With the callback still set, that would run
    // serverLost and schedule a reconnect on an object being destroyed.
    pa_context_set_state_callback(context_, nullptr, nullptr);
    pa_context_set_subscribe_callback(context_, nullptr, nullptr);
    pa_context_disconnect(context_);
    pa_context_unref(context_);
  }
  // Stopping waits for the loop's thread to finish, and that thread needs the lock to do so;
  // stopping with the lock held would deadlock.
  pa_threaded_mainloop_unlock(loop_);
  pa_threaded_mainloop_stop(loop_);
  pa_threaded_mainloop_free(loop_);
}

// ---- libpulse's thread (or the constructor, holding the loop's lock) ----

void PulseAudioOutputSource::connect() {
  pa_proplist* props = pa_proplist_new();
  pa_proplist_sets(props, PA_PROP_APPLICATION_NAME, "Kibblet");
  pa_proplist_sets(props, PA_PROP_APPLICATION_ID, kApplicationId);
  context_ = pa_context_new_with_proplist(pa_threaded_mainloop_get_api(loop_), "Kibblet", props);
  pa_proplist_free(props);
  if (!context_) {
    // Handled like a lost server, so the constructor's wait ends and another attempt is scheduled.
    serverLost();
    return;
  }
  // Set before connecting, as a connection that fails at once is reported through this callback.
  pa_context_set_state_callback(
      context_,
      [](pa_context*, void* self) {
        static_cast<PulseAudioOutputSource*>(self)->contextStateChanged();
      },
      this);
  pa_context_set_subscribe_callback(
      context_,
      [](pa_context* c, pa_subscription_event_type_t event, uint32_t index, void* self) {
        auto* source = static_cast<PulseAudioOutputSource*>(self);
        const auto facility = event & PA_SUBSCRIPTION_EVENT_FACILITY_MASK;
        const auto type = event & PA_SUBSCRIPTION_EVENT_TYPE_MASK;
        if (facility == PA_SUBSCRIPTION_EVENT_SINK) {
          if (type == PA_SUBSCRIPTION_EVENT_REMOVE) {
            source->sinkRemoved(index);
          } else {
            // The event carries just an index, so a new or changed sink has to be queried for its
            // details.
            dropOperation(pa_context_get_sink_info_by_index(
                c, index,
                [](pa_context*, const pa_sink_info* info, int eol, void* self) {
                  // eol is 0 for an entry, positive at the end of the list and negative on an
                  // error; info is usable only at 0.
                  if (eol == 0 && info) static_cast<PulseAudioOutputSource*>(self)->sinkInfo(info);
                },
                source));
          }
        } else if (facility == PA_SUBSCRIPTION_EVENT_SERVER) {
          // A change of default sink arrives as a server event, without the new name.
          dropOperation(pa_context_get_server_info(
              c,
              [](pa_context*, const pa_server_info* info, void* self) {
                if (info) static_cast<PulseAudioOutputSource*>(self)->serverInfo(info);
              },
              source));
        }
      },
      this);
  // The state callback reports a failure to connect, also one that happens at once.
  pa_context_connect(context_, nullptr, PA_CONTEXT_NOAUTOSPAWN, nullptr);
}

void PulseAudioOutputSource::contextStateChanged() {
  switch (pa_context_get_state(context_)) {
    case PA_CONTEXT_READY: {
      // Subscribing comes before the queries, so a change made while they are under way still
      // raises an event.
      dropOperation(pa_context_subscribe(
          context_, pa_subscription_mask_t(PA_SUBSCRIPTION_MASK_SINK | PA_SUBSCRIPTION_MASK_SERVER),
          nullptr, nullptr));
      // One for the server query and one for the whole sink list. The list calls back once per
      // sink and once more at its end, so with three sinks only the fourth call counts. An error
      // counts as an answer too.
      pendingLoads_ = 2;
      dropOperation(pa_context_get_server_info(
          context_,
          [](pa_context*, const pa_server_info* info, void* p) {
            auto* self = static_cast<PulseAudioOutputSource*>(p);
            if (info) self->serverInfo(info);
            self->firstLoadAnswered();
          },
          this));
      dropOperation(pa_context_get_sink_info_list(
          context_,
          [](pa_context*, const pa_sink_info* info, int eol, void* p) {
            auto* self = static_cast<PulseAudioOutputSource*>(p);
            if (eol == 0 && info)
              self->sinkInfo(info);
            else
              self->firstLoadAnswered();
          },
          this));
      break;
    }
    case PA_CONTEXT_FAILED:
    case PA_CONTEXT_TERMINATED:
      serverLost();
      break;
    default:
      break;
  }
}

void PulseAudioOutputSource::firstLoadAnswered() {
  // Only the first load matters, since nobody waits after that. On a reconnect settled_ is already
  // true and the count is left alone.
  if (settled_ || --pendingLoads_ > 0) return;
  settled_ = true;
  pa_threaded_mainloop_signal(loop_, 0);
}

void PulseAudioOutputSource::serverInfo(const pa_server_info* info) {
  std::lock_guard lock(mutex_);
  // Without a default sink the name is empty, which resolves to device 0.
  defaultSinkName_ = info->default_sink_name ? info->default_sink_name : "";
  noteDefaultLocked();
}

void PulseAudioOutputSource::sinkInfo(const pa_sink_info* info) {
  const Device device = deviceOf(info->index);
  if (device == 0) return;
  Sink sink;
  sink.name = info->name ? info->name : "";
  const char* bus = pa_proplist_gets(info->proplist, PA_PROP_DEVICE_BUS);
  sink.bluetooth = bus && std::strcmp(bus, "bluetooth") == 0;
  if (info->active_port) sink.port = portKind(*info->active_port);
  sink.muted = info->mute != 0;
  // The loudest channel relative to normal volume: 32768 of 65536 gives 0.5. A sink amplified
  // beyond normal gives more than 1.
  sink.volume = float(pa_cvolume_max(&info->volume)) / float(PA_VOLUME_NORM);

  // The old state is copied out so that the comparison can follow once mutex_ is released.
  std::optional<Sink> before;
  {
    std::lock_guard lock(mutex_);
    auto it = sinks_.find(device);
    if (it != sinks_.end()) before = it->second;
    sinks_[device] = sink;
    // The server's answer may name a sink before its details arrive, so each stored sink can turn
    // the default from 0 into a real device.
    noteDefaultLocked();
  }
  // A sink seen for the first time has no listeners yet.
  if (!before) return;
  if (before->port != sink.port)
    post([this, device] { runListeners(device, Property::dataSource); });
  if (before->muted != sink.muted) post([this, device] { runListeners(device, Property::mute); });
  if (before->volume != sink.volume)
    post([this, device] { runListeners(device, Property::volume); });
}

void PulseAudioOutputSource::sinkRemoved(uint32_t index) {
  const Device device = deviceOf(index);
  std::lock_guard lock(mutex_);
  if (sinks_.erase(device) == 0) return;
  noteDefaultLocked();
  // Listeners of a vanished sink are told about every property, so that they read again and find
  // none. Their registrations stay until removed.
  for (Property p : {Property::dataSource, Property::mute, Property::volume})
    post([this, device, p] { runListeners(device, p); });
}

void PulseAudioOutputSource::serverLost() {
  {
    std::lock_guard lock(mutex_);
    sinks_.clear();
    defaultSinkName_.clear();
    noteDefaultLocked();
  }
  // A failed first connection also ends the constructor's wait, rather than leaving it to run out
  // of time.
  if (!settled_) {
    settled_ = true;
    pa_threaded_mainloop_signal(loop_, 0);
  }
  scheduleReconnect();
}

void PulseAudioOutputSource::scheduleReconnect() {
  // One timer at a time: repeated losses before it fires lead to a single new attempt.
  if (reconnect_) return;
  pa_mainloop_api* api = pa_threaded_mainloop_get_api(loop_);
  const timeval when = inFuture(kReconnectDelay);
  reconnect_ = api->time_new(
      api, &when,
      [](pa_mainloop_api* api, pa_time_event* e, const timeval*, void* p) {
        auto* self = static_cast<PulseAudioOutputSource*>(p);
        api->time_free(e);
        // Cleared before connect, which may fail at once and must then be able to schedule the
        // next attempt.
        self->reconnect_ = nullptr;
        if (self->context_) {
          // The old context is taken down here, outside its own state callback, and silenced first
          // so that disconnecting does not count as another loss.
          pa_context_set_state_callback(self->context_, nullptr, nullptr);
          pa_context_set_subscribe_callback(self->context_, nullptr, nullptr);
          pa_context_disconnect(self->context_);
          pa_context_unref(self->context_);
          self->context_ = nullptr;
        }
        self->connect();
      },
      this);
}

// The caller holds mutex_. The server names its default while devices are keyed by index, hence
// the search by name; 0 means no default, or one whose sink isn't loaded yet.
AudioOutputSource::Device PulseAudioOutputSource::resolveDefaultLocked() const {
  if (defaultSinkName_.empty()) return 0;
  for (const auto& [device, sink] : sinks_)
    if (sink.name == defaultSinkName_) return device;
  return 0;
}

// The caller holds mutex_. Comparing with the last reported device keeps updates that don't move
// the default from waking listeners.
void PulseAudioOutputSource::noteDefaultLocked() {
  const Device device = resolveDefaultLocked();
  if (device == reportedDefault_) return;
  reportedDefault_ = device;
  post([this] { runDefaultListeners(); });
}

void PulseAudioOutputSource::post(std::function<void()> fn) {
  // Queued, because callers may hold mutex_ and listeners may read the mirror, which locks it
  // again. The call runs in the thread that constructed mainThread_, and calls still pending when
  // that object is destroyed are dropped.
  QMetaObject::invokeMethod(mainThread_.get(), std::move(fn), Qt::QueuedConnection);
}

// ---- the main thread ----

void PulseAudioOutputSource::runDefaultListeners() {
  // A listener may add or remove listeners while it runs, so the loop goes over a copy of the ids
  // and looks each one up again.
  std::vector<ListenerId> ids;
  for (const auto& [id, fn] : defaultListeners_) ids.push_back(id);
  for (ListenerId id : ids) {
    auto it = defaultListeners_.find(id);
    if (it == defaultListeners_.end()) continue;
    // Copied, so that a listener which removes itself does not destroy the function being run.
    auto fn = it->second;
    fn();
  }
}

void PulseAudioOutputSource::runListeners(Device device, Property property) {
  std::vector<ListenerId> ids;
  for (const auto& [id, l] : listeners_)
    if (l.device == device && l.property == property) ids.push_back(id);
  for (ListenerId id : ids) {
    auto it = listeners_.find(id);
    if (it == listeners_.end()) continue;  // removed by an earlier listener
    auto fn = it->second.changed;
    fn();
  }
}

// The caller holds mutex_, and the pointer is valid only while it does: libpulse's thread may
// change or erase the sink afterwards.
const PulseAudioOutputSource::Sink* PulseAudioOutputSource::sinkLocked(Device device) const {
  auto it = sinks_.find(device);
  return it == sinks_.end() ? nullptr : &it->second;
}

AudioOutputSource::Device PulseAudioOutputSource::defaultDevice() const {
  std::lock_guard lock(mutex_);
  return resolveDefaultLocked();
}

std::optional<AudioOutputSource::Transport> PulseAudioOutputSource::transport(Device device) const {
  std::lock_guard lock(mutex_);
  const Sink* sink = sinkLocked(device);
  if (!sink) return std::nullopt;
  return sink->bluetooth ? Transport::bluetooth : Transport::other;
}

std::optional<AudioOutputSource::DataSource> PulseAudioOutputSource::dataSource(
    Device device) const {
  std::lock_guard lock(mutex_);
  const Sink* sink = sinkLocked(device);
  // None stands for an unknown device as well as for a sink without an active port.
  return sink ? sink->port : std::nullopt;
}

std::optional<bool> PulseAudioOutputSource::isMuted(Device device) const {
  std::lock_guard lock(mutex_);
  const Sink* sink = sinkLocked(device);
  if (!sink) return std::nullopt;
  return sink->muted;
}

std::optional<float> PulseAudioOutputSource::volume(Device device) const {
  std::lock_guard lock(mutex_);
  const Sink* sink = sinkLocked(device);
  if (!sink) return std::nullopt;
  return sink->volume;
}

bool PulseAudioOutputSource::hasProperty(Device device, Property property) const {
  std::lock_guard lock(mutex_);
  const Sink* sink = sinkLocked(device);
  if (!sink) return false;
  // A known sink has mute and volume in any case, but a data source only with an active port.
  return property != Property::dataSource || sink->port.has_value();
}

AudioOutputSource::ListenerId PulseAudioOutputSource::addDefaultDeviceListener(
    std::function<void()> changed) {
  // Both kinds of listener draw ids from one counter, which is raised first, so ids start at 1.
  defaultListeners_[++nextId_] = std::move(changed);
  return nextId_;
}

void PulseAudioOutputSource::removeDefaultDeviceListener(ListenerId id) {
  defaultListeners_.erase(id);
}

std::optional<AudioOutputSource::ListenerId> PulseAudioOutputSource::addListener(
    Device device, Property property, std::function<void()> changed) {
  // No listener is registered for a device or property that does not exist at this moment.
  if (!hasProperty(device, property)) return std::nullopt;
  listeners_[++nextId_] = {device, property, std::move(changed)};
  return nextId_;
}

void PulseAudioOutputSource::removeListener(Device device, Property property, ListenerId id) {
  auto it = listeners_.find(id);
  // An id given with the wrong device or property removes nothing.
  if (it != listeners_.end() && it->second.device == device && it->second.property == property)
    listeners_.erase(it);
}

AudioOutputSource& AudioOutputSource::system() {
  // Never destroyed: libpulse's thread runs until the process ends.
  static auto* source = new PulseAudioOutputSource();
  return *source;
}

}  // namespace kibblet::platform
