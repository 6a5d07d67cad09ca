/*
 * Turns inotify records into handler calls. The constructor opens a non-blocking descriptor and
 * ties it to a socket notifier, so the Qt event loop runs the reader when records are waiting.
 * add() returns the number that the handler later gets with that folder's events.
 */
#include "platform/linux/InotifyWatch.h"

#include <sys/inotify.h>
#include <unistd.h>

#include <QFile>
#include <QObject>
#include <QSocketNotifier>
#include <cstring>
#include <vector>

namespace kibblet::platform {

InotifyWatch::InotifyWatch(Handler onEvent)
    : onEvent_(std::move(onEvent)), context_(std::make_unique<QObject>()) {
  fd_ = inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
  if (fd_ < 0) return;
  auto* notifier = new QSocketNotifier(fd_, QSocketNotifier::Read, context_.get());
  QObject::connect(notifier, &QSocketNotifier::activated, context_.get(), [this] { readEvents(); });
}

InotifyWatch::~InotifyWatch() {
  context_.reset();  // the notifier goes before its descriptor
  if (fd_ >= 0) close(fd_);
}

int InotifyWatch::add(const QString& path, uint32_t mask) {
  if (fd_ < 0 || path.isEmpty()) return -1;
  // IN_ONLYDIR makes the kernel refuse a path that is not a folder, which gives -1. Adding a
  // watched folder again returns the same descriptor and replaces its mask.
  return inotify_add_watch(fd_, QFile::encodeName(path).constData(), mask | IN_ONLYDIR);
}

void InotifyWatch::readEvents() {
  alignas(inotify_event) char buffer[16 * 1024];
  for (;;) {
    const ssize_t n = read(fd_, buffer, sizeof buffer);
    // With IN_NONBLOCK an emptied queue gives -1 here, so the loop ends instead of stalling the
    // event loop.
    if (n <= 0) return;
    // Decode the whole batch first, so a handler may add watches.
    struct Event {
      int watch;
      uint32_t mask;
      QString name;
    };
    std::vector<Event> events;
    for (ssize_t at = 0; at + ssize_t(sizeof(inotify_event)) <= n;) {
      inotify_event header;
      std::memcpy(&header, buffer + at, sizeof header);
      const char* name = buffer + at + sizeof(inotify_event);
      // The kernel pads names with null bytes and counts them in `len`: "a.txt" with a `len` of 16
      // has a length of 5.
      const size_t nameLength = header.len ? strnlen(name, header.len) : 0;
      events.push_back({header.wd, header.mask, QFile::decodeName(QByteArray(name, nameLength))});
      at += ssize_t(sizeof(inotify_event) + header.len);
    }
    for (const auto& e : events) onEvent_(e.watch, e.mask, e.name);
  }
}

}  // namespace kibblet::platform
