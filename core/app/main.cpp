// kibblet: the application. A launch while Kibblet runs hands its command line to the running
// instance and exits with its answer; `--replace` takes over instead.
#include <QApplication>
#include <QThreadPool>
#include <QTimer>
#include <cstdio>
#include <malloc.h>

#include "core/app/AppDelegate.h"
#include "platform/Paths.h"
#include "platform/QuitSignals.h"
#include "platform/SingleInstance.h"
#include "ui/CommandLine.h"

namespace {

constexpr int kHandOverTimeoutMs = 10000;
constexpr int kTakeoverTimeoutMs = 15000;
// Image work at launch fans out over Qt's thread pool; its threads end this long after.
constexpr int kPoolThreadExpiryMs = 2000;
// After launch (and once the pool's threads have ended) the memory that launch freed goes back
// to the system.
constexpr int kTrimAfterLaunchMs[] = {3000, 6000};

void print(FILE* stream, const QString& text) {
  std::fputs(qPrintable(text), stream);
  if (!text.endsWith('\n')) std::fputc('\n', stream);
}

}  // namespace

int main(int argc, char** argv) {
  // A long-running, mostly idle process: two malloc arenas are plenty, and each further arena
  // (one per thread that ever allocates) would keep its own freed memory.
  if (qEnvironmentVariableIsEmpty("MALLOC_ARENA_MAX")) mallopt(M_ARENA_MAX, 2);
  // The global pointer, the window list and the input shape need X11 (XWayland on Wayland).
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "xcb");
  QApplication app(argc, argv);
  QApplication::setApplicationName(QStringLiteral("Kibblet"));
  QApplication::setDesktopFileName(QString::fromLatin1(kibblet::platform::kApplicationId));
  QApplication::setQuitOnLastWindowClosed(false);

  const QStringList arguments = QApplication::arguments().mid(1);
  const kibblet::CommandLine command = kibblet::parseCommandLine(arguments);
  switch (command.kind) {
    case kibblet::CommandLine::Kind::help:
      print(stdout, kibblet::helpText());
      return 0;
    case kibblet::CommandLine::Kind::error:
      print(stderr, command.error);
      print(stderr, kibblet::helpText());
      return kibblet::kUsageErrorExitCode;
    default:
      break;
  }

  const kibblet::platform::Paths paths = kibblet::platform::Paths::fromEnvironment();
  if (!paths.makeRuntimeFolder()) {
    print(stderr, QStringLiteral("kibblet: cannot make the folder %1").arg(paths.runtimeFolder));
    return 1;
  }
  kibblet::platform::SingleInstance instance(paths.runtimeFolder);

  if (command.kind == kibblet::CommandLine::Kind::replace) {
    // Ask the running instance to end, and start only once its lock is free, so that two
    // instances never write the same files.
    if (!instance.tryLock()) {
      kibblet::platform::InstanceMessage quit;
      quit.quit = true;
      instance.send(quit, kHandOverTimeoutMs);
      if (!instance.waitForLock(kTakeoverTimeoutMs)) {
        print(stderr, QStringLiteral("kibblet: the running Kibblet did not end."));
        return 1;
      }
    }
  } else if (!instance.tryLock()) {
    kibblet::platform::InstanceMessage handOver;
    handOver.arguments = arguments;
    const auto reply = instance.send(handOver, kHandOverTimeoutMs);
    if (reply) {
      if (reply->ok) return 0;
      print(stderr, QStringLiteral("kibblet: ") + reply->error);
      return 1;
    }
    // No answer: the instance may just have ended.
    if (!instance.tryLock()) {
      print(stderr, QStringLiteral("kibblet: Kibblet is running but does not answer."));
      return 1;
    }
  }

  kibblet::AppDelegate delegate(instance, command);
  if (!delegate.listen())
    print(stderr, QStringLiteral("kibblet: later launches cannot reach this one."));
  kibblet::platform::quitOnSignals();
  QObject::connect(&app, &QCoreApplication::aboutToQuit, &app,
                   [&delegate] { delegate.applicationWillTerminate(); });
  // The session's end saves the diary as well.
  QObject::connect(&app, &QGuiApplication::commitDataRequest, &app,
                   [&delegate](QSessionManager&) { delegate.applicationWillTerminate(); });
  QTimer::singleShot(0, &app, [&delegate] { delegate.applicationDidFinishLaunching(); });
  QThreadPool::globalInstance()->setExpiryTimeout(kPoolThreadExpiryMs);
  for (const int ms : kTrimAfterLaunchMs) QTimer::singleShot(ms, &app, [] { malloc_trim(0); });
  return app.exec();
}
