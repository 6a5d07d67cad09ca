// Frame costs of the layer renderer: a pet-sized tree (a sprite image and 20 shape layers, five
// animations running, one of them carrying the whole pet so every frame repaints all of it),
// alone at device pixel ratio 2, and inside a 2560 × 1440 window where only its region is dirty.
#include <benchmark/benchmark.h>

#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <numbers>

#include "platform/MonotonicClock.h"
#include "platform/fake/VirtualScheduler.h"
#include "platform/layers/Engine.h"
#include "platform/layers/Layer.h"
#include "platform/layers/Renderer.h"
#include "platform/layers/ShapeLayer.h"

namespace {

using namespace kibblet::layers;
constexpr double pi = std::numbers::pi;
constexpr double kPet = 128;  // points

// The image is 256 pixels square because the pet is 128 points wide and the sprite's contents
// scale is 2, so at device pixel ratio 2 the two match pixel for pixel.
std::shared_ptr<const QImage> spriteImage() {
  auto img = std::make_shared<QImage>(256, 256, QImage::Format_ARGB32_Premultiplied);
  img->fill(Qt::transparent);
  QPainter p(img.get());
  p.setRenderHint(QPainter::Antialiasing);
  p.setBrush(QColor(215, 140, 65));
  p.setPen(QPen(QColor(90, 50, 25), 6));
  p.drawEllipse(QRectF(30, 90, 190, 150));
  p.drawEllipse(QRectF(140, 20, 100, 90));
  return img;
}

// Pieces sit on a grid of five columns and four rows, and integer division gives the row: piece 7
// lands in column 2, row 1, at x = 54, y = 36. The remainder by 4 picks the shape, so 7 is an open
// curve.
std::shared_ptr<ShapeLayer> piece(int i) {
  auto s = std::make_shared<ShapeLayer>();
  Path p;
  const double x = 10 + (i % 5) * 22.0, y = 10 + (i / 5) * 26.0;
  switch (i % 4) {
    case 0:
      p.addEllipse({x, y, 18, 14});
      break;
    case 1:
      for (int k = 0; k < 10; ++k) {
        // Ten corners 36 degrees apart, with radii alternating between 9 and 4, make a
        // five-pointed star. Corner 0 is at 90 degrees, which puts it at {x + 9, y + 18}.
        const double r = k % 2 ? 4.0 : 9.0, a = (90 + 36 * k) * pi / 180;
        const Point q{x + 9 + r * std::cos(a), y + 9 + r * std::sin(a)};
        k == 0 ? p.moveTo(q) : p.lineTo(q);
      }
      p.closeSubpath();
      break;
    case 2:
      p.addRoundedRect({x, y, 20, 12}, 4, 4);
      break;
    case 3:
      p.moveTo({x, y});
      p.addQuadCurve({x + 20, y + 4}, {x + 10, y + 16});
      p.addCurve({x + 4, y + 18}, {x + 24, y + 14}, {x + 8, y + 24});
      break;
  }
  s->setPath(p);
  // Only the open curves go without a fill. The hue wraps at 360, so piece 10 gets 370 % 360 = 10.
  s->setFillColor(i % 4 == 3 ? std::nullopt
                             : std::optional<QColor>(QColor::fromHsv((i * 37) % 360, 160, 240)));
  s->setStrokeColor(QColor(60, 35, 20));
  s->setLineWidth(1.2);
  if (i % 2) {
    s->setLineJoin(LineJoin::round);
    s->setLineCap(LineCap::round);
  }
  return s;
}

// The pet: a holder that bobs (animation 1), the sprite, and 20 pieces of which four animate.
std::shared_ptr<Layer> petTree(Point at) {
  auto pet = std::make_shared<Layer>();
  pet->setBounds({0, 0, kPet, kPet});
  // The position marks the middle of the edge at y = 0. Placed at {80, 10}, the 128-point pet
  // covers x from 16 to 144 and y from 10 to 138, and the bob's 6 points still fit in a 160-point
  // window.
  pet->setAnchorPoint({0.5, 0});
  pet->setPosition(at);
  KeyframeAnimation bob("position.y");
  // These are absolute positions, not offsets, so they must include at.y. The first and last are
  // equal, which lets the loop repeat without a jump.
  bob.values = {at.y, at.y + 6, at.y};
  bob.duration = 0.6;
  bob.repeatCount = repeatForever;
  pet->addAnimation(bob, "bob");

  auto sprite = std::make_shared<Layer>();
  sprite->setFrame({0, 0, kPet, kPet});
  sprite->setContents(spriteImage());
  sprite->setContentsScale(2);
  pet->addSublayer(sprite);

  for (int i = 0; i < 20; ++i) {
    auto s = piece(i);
    if (i == 3) {
      BasicAnimation spin("transform.rotation.z", 0.0, 2 * pi);
      spin.duration = 0.7;
      spin.repeatCount = repeatForever;
      s->addAnimation(spin, "spin");
    } else if (i == 7) {
      Path orbit;
      orbit.addEllipse({-20, -6, 40, 12});
      KeyframeAnimation round("position");
      // The ellipse is built around the origin and then moved, so the positions run around {64,
      // 100}: x from 44 to 84, y from 94 to 106.
      round.path = orbit.transformed(AffineTransform::translation(64, 100));
      round.calculationMode = CalculationMode::paced;
      round.duration = 1.2;
      round.repeatCount = repeatForever;
      s->addAnimation(round, "orbit");
    } else if (i == 11) {
      KeyframeAnimation fade("opacity");
      fade.values = {0.2, 1.0, 0.2};
      fade.duration = 0.8;
      fade.repeatCount = repeatForever;
      s->addAnimation(fade, "fade");
    } else if (i == 16) {
      BasicAnimation pulse("transform.scale", 0.7, 1.2);
      pulse.duration = 0.5;
      pulse.autoreverses = true;
      pulse.repeatCount = repeatForever;
      s->addAnimation(pulse, "pulse");
    }
    pet->addSublayer(s);
  }
  return pet;
}

// The order of the fields matters: the scheduler takes the clock, the engine takes both, and the
// scope and renderer take the engine. Destruction runs in reverse, so the engine outlives its
// users. The scope is also in place before the constructor builds any layer.
struct World {
  kibblet::platform::ManualClock clock{100};
  kibblet::platform::VirtualScheduler scheduler{clock};
  Engine engine{clock, scheduler};
  Engine::Scope scope{engine};
  Renderer renderer{engine};
  QImage frame;

  World(Size window, double dpr, Point petAt) {
    auto root = std::make_shared<Layer>();
    root->setBounds({0, 0, window.width, window.height});
    // This is the window's centre, not its corner: 2560 × 1440 gives {1280, 720}.
    root->setPosition({window.width / 2, window.height / 2});
    root->addSublayer(petTree(petAt));
    renderer.setSize(window);
    renderer.setDevicePixelRatio(dpr);
    renderer.setRootLayer(root);
    // The first frame is painted here, before any timed loop begins, so the measurements cover
    // only the later updates.
    renderer.renderFrame(frame);
  }

  // One frame at 60 Hz: the driver's tick, then the repaint of what changed.
  QRegion step() {
    // Virtual time moves on without waiting, so the benchmark measures work and no idle time. The
    // same image is passed to every frame because only the changed part is painted again.
    scheduler.advance(1.0 / 60);
    return renderer.renderFrame(frame);
  }
};

void BM_PetTreeAtDevicePixelRatio2(benchmark::State& state) {
  World w({160, 160}, 2, {80, 10});
  for (auto _ : state) benchmark::DoNotOptimize(w.step());
  // One more frame, outside the timed loop, supplies the region. The counter is the area of its
  // bounding box, so gaps between separate dirty parts count too.
  const QRect dirty = w.step().boundingRect();
  state.counters["dirty_pt"] = dirty.width() * dirty.height();
}
BENCHMARK(BM_PetTreeAtDevicePixelRatio2)->Unit(benchmark::kMicrosecond);

void BM_PetInLargeWindow(benchmark::State& state) {
  const double dpr = static_cast<double>(state.range(0));
  // At rest the pet's bounds cover x from 1136 to 1264 and y from 40 to 168, less than half a
  // percent of the window's area.
  World w({2560, 1440}, dpr, {1200, 40});
  for (auto _ : state) benchmark::DoNotOptimize(w.step());
  const QRect dirty = w.step().boundingRect();
  state.counters["dirty_pt"] = dirty.width() * dirty.height();
}
BENCHMARK(BM_PetInLargeWindow)->Arg(1)->Arg(2)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
  // Qt picks its platform plugin while the application object is constructed, so the variable must
  // be set before that. A value already given by the caller is kept.
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QGuiApplication app(argc, argv);
  benchmark::Initialize(&argc, argv);
  // Qt and the benchmark library have each taken out their own arguments by now, so whatever is
  // left is a mistake and stops the run.
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
