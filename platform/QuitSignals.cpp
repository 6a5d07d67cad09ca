/*
 * Carries a signal out of its handler into the event loop: onSignal writes to end 1 of a socket
 * pair, and a notifier on end 0 drains it and quits.
 */
#include "platform/QuitSignals.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/socket.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QSocketNotifier>

namespace kibblet::platform {

namespace {
// Both -1 until the pair exists; a non-negative first end makes a repeated quitOnSignals return at
// once.
int signalPipe[2] = {-1, -1};

void onSignal(int) {
  // A signal handler may call write(), but not Qt's quit().
  const char byte = 1;
  [[maybe_unused]] ssize_t n = ::write(signalPipe[1], &byte, 1);
}
}  // namespace

bool quitOnSignals() {
  if (signalPipe[0] >= 0) return true;
  if (::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0, signalPipe) != 0)
    return false;
  auto* notifier = new QSocketNotifier(signalPipe[0], QSocketNotifier::Read,
                                       QCoreApplication::instance());
  QObject::connect(notifier, &QSocketNotifier::activated, notifier, [] {
    char buffer[16];
    // The socket is non-blocking, so this ends when it is empty instead of hanging.
    while (::read(signalPipe[0], buffer, sizeof buffer) > 0) {
    }
    QCoreApplication::quit();
  });
  struct sigaction action = {};
  action.sa_handler = onSignal;
  sigemptyset(&action.sa_mask);
  action.sa_flags = SA_RESTART;
  for (int s : {SIGTERM, SIGINT, SIGHUP}) ::sigaction(s, &action, nullptr);
  return true;
}

}  // namespace kibblet::platform
