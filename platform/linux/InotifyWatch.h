#pragma once
// Folders watched with inotify; events arrive on the main thread through the Qt event loop.
// Names in events are file names inside the watched folder, decoded as the file system's names.
#include <QString>
#include <cstdint>
#include <functional>
#include <memory>

class QObject;

namespace kibblet::platform {

class InotifyWatch {
 public:
  // `onEvent` gets the watch descriptor, the event mask and the name (empty for the folder
  // itself). It must not destroy this watch.
  using Handler = std::function<void(int watch, uint32_t mask, const QString& name)>;

  explicit InotifyWatch(Handler onEvent);
  ~InotifyWatch();  // closes the descriptor, ending every watch
  InotifyWatch(const InotifyWatch&) = delete;
  InotifyWatch& operator=(const InotifyWatch&) = delete;

  // Watches the folder at `path` for the events in `mask`; the watch descriptor, or -1.
  int add(const QString& path, uint32_t mask);

 private:
  void readEvents();

  Handler onEvent_;
  int fd_ = -1;
  std::unique_ptr<QObject> context_;
};

}  // namespace kibblet::platform
