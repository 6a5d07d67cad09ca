#pragma once
// A layer engine on virtual time for tests: a manual media clock, a virtual scheduler and the
// engine installed as the current one.
#include <gtest/gtest.h>
#include <QImage>

#include "platform/MonotonicClock.h"
#include "platform/fake/VirtualScheduler.h"
#include "platform/layers/Engine.h"

namespace kibblet::layers::testing {

class LayerWorld : public ::testing::Test {
 protected:
  platform::ManualClock clock{1000.0};
  platform::VirtualScheduler scheduler{clock};
  Engine engine{clock, scheduler};
  Engine::Scope scope{engine};

  double now() const { return clock.now(); }
  // Moves virtual time on, running the animation driver's ticks on the way.
  void advance(double seconds) { scheduler.advance(seconds); }
};

// The colour (not premultiplied) of the pixel at window point (x, y), y down, of an image
// rendered at any device pixel ratio.
inline QColor pixelAt(const QImage& image, double x, double y) {
  const double r = image.devicePixelRatio();
  const QImage pixel = image.copy(static_cast<int>(x * r), static_cast<int>(y * r), 1, 1)
                           .convertToFormat(QImage::Format_ARGB32);
  return QColor::fromRgba(pixel.pixel(0, 0));
}

}  // namespace kibblet::layers::testing
