// Prints the Dock layout this desktop gives, in model points (y up) and in X pixels (y down),
// and the dock windows it was read from; with --follow, again after every change, and when an
// auto-hiding dock counts as revealed or hidden.
#include <QGuiApplication>
#include <QTextStream>
#include <QTimer>

#include "platform/DockSource.h"
#include "platform/MonotonicClock.h"
#include "platform/Observable.h"
#include "platform/PointerSource.h"
#include "platform/ScreenSource.h"
#include "platform/linux/QtScheduler.h"
#include "stage/DockGeometryMonitor.h"
#include "stage/DockRevealMonitor.h"

namespace {

using kibblet::DockLayout;
using kibblet::layers::Rect;

QTextStream out(stdout);

QString rect(const Rect& r) {
  return QStringLiteral("(%1, %2, %3 x %4)").arg(r.minX()).arg(r.minY()).arg(r.width()).arg(
      r.height());
}

// The same rectangle with y counted down from the top of a screen `height` tall.
QString pixels(const Rect& r, double height) {
  return QStringLiteral("x %1..%2 y %3..%4")
      .arg(r.minX())
      .arg(r.maxX())
      .arg(height - r.maxY())
      .arg(height - r.minY());
}

void print(kibblet::DockPreferencesReader& reader, const std::optional<DockLayout>& layout) {
  if (!layout) {
    out << "no screen\n";
    return;
  }
  const double h = layout->screenFrame.maxY();
  const auto& w = layout->dockWalkway;
  const auto& e = layout->screenEdgeWalkway;
  out << "edge " << toString(layout->edge) << (layout->autoHides ? ", hides" : ", shown")
      << ", reveal delay " << layout->revealDelay << " s\n"
      << "  dock      " << rect(layout->dockRect) << "  = " << pixels(layout->dockRect, h) << "\n"
      << "  walkway   (" << w.start.x << ", " << w.start.y << ") -> (" << w.end.x << ", "
      << w.end.y << ")  = pixels (" << w.start.x << ", " << h - w.start.y << ") -> ("
      << w.end.x << ", " << h - w.end.y << ")\n"
      << "  edge walk (" << e.start.x << ", " << e.start.y << ") -> (" << e.end.x << ", "
      << e.end.y << ")\n";
  int n = 0;
  for (const auto& tile : reader.tiles())
    out << (n++ ? ", " : "  tiles     ") << tile.value_or(QStringLiteral("-"));
  out << "\n";
  for (const kibblet::platform::DockWindow& d : reader.source().dockWindows()) {
    out << "  window    " << d.windowClass << " frame " << pixels(d.frame, h);
    if (d.inputShape) out << ", input " << pixels(*d.inputShape, h);
    if (d.strut > 0) out << ", strut " << d.strut;
    out << "\n";
  }
  out.flush();
}

}  // namespace

int main(int argc, char** argv) {
  QGuiApplication app(argc, argv);
  const bool follow = app.arguments().contains(QStringLiteral("--follow"));
  kibblet::DockPreferencesReader reader(kibblet::platform::DockSource::system());
  kibblet::DockGeometryMonitor monitor(reader, kibblet::platform::ScreenSource::system(),
                                       kibblet::platform::QtScheduler::instance());
  print(reader, monitor.layout());
  if (!follow) return 0;
  // While following, an auto-hiding dock's reveal is told too, from the pointer read every 50 ms.
  kibblet::DockRevealMonitor reveal(kibblet::platform::PointerSource::system(),
                                    kibblet::platform::QtScheduler::instance(),
                                    kibblet::platform::SystemMonotonicClock::instance());
  reveal.setLayout(monitor.layout());
  QTimer pointer;
  QObject::connect(&pointer, &QTimer::timeout, [&] { reveal.update(); });
  pointer.start(50);
  // One-shot tracking, armed again after every change.
  std::function<void()> arm = [&] {
    kibblet::platform::track([&] { (void)monitor.layout(); },
                             [&] {
                               out << "-- changed\n";
                               print(reader, monitor.layout());
                               reveal.setLayout(monitor.layout());
                               arm();
                             });
  };
  arm();
  std::function<void()> armReveal = [&] {
    kibblet::platform::track([&] { (void)reveal.isRevealed(); },
                             [&] {
                               out << (reveal.isRevealed() ? "-- revealed\n" : "-- hidden\n");
                               out.flush();
                               armReveal();
                             });
  };
  armReveal();
  return app.exec();
}
