// What a pet view costs: one frame of the corgi walking (the brain's step, the render of the
// view and the repaint of what changed, at device pixel ratio 2, in a dock-sized window), and how
// often the frame loop of a napping corgi wakes in a minute of virtual time.
#include <benchmark/benchmark.h>

#include <QGuiApplication>
#include <QImage>
#include <limits>

#include "core/Bundle.h"
#include "core/ImagePet.h"
#include "pet/view/PetView.h"
#include "platform/MonotonicClock.h"
#include "platform/Symbols.h"
#include "platform/fake/FakeWindowList.h"
#include "platform/fake/VirtualScheduler.h"
#include "platform/layers/Engine.h"
#include "platform/layers/Renderer.h"

namespace {

using namespace kibblet;

constexpr layers::Size kWindow{1440, 260};
const Walkway kWalkway{{200, 40}, {1240, 40}};

struct World {
  platform::ManualClock clock{1000.0};
  platform::VirtualScheduler scheduler{clock};
  layers::Engine engine{clock, scheduler};
  layers::Engine::Scope scope{engine};
  platform::FakePointerSource pointer;
  platform::SystemRandom random{3};
  PetView view{ImagePet::defaultPack(Bundle::main()), 0.1,
               {scheduler, clock, random, pointer, platform::Symbols::shared()}};

  World() {
    pointer.point = layers::Point{0, 0};
    view.setSize(kWindow);
    view.setSizeScale(1.5);
    view.setWalkway(DockEdge::bottom, false, kWalkway);
    view.backingPropertiesChanged(2);
  }
};

void walkingFrame(benchmark::State& state) {
  World w;
  layers::Renderer renderer(w.engine);
  renderer.setRootLayer(w.view.layer());
  renderer.setSize(kWindow);
  renderer.setDevicePixelRatio(2);
  QImage target;
  renderer.renderFrame(target);
  w.view.setActive(true);
  w.view.step();
  auto walk = [&] {
    w.view.step();
    w.view.brain().enter(PetState::walk, std::numeric_limits<double>::infinity());
    w.view.brain().facing = PetFacing::forward;
    w.view.brain().walkTarget = w.view.brain().track;
  };
  walk();
  for (auto _ : state) {
    w.clock.advance(1.0 / 15);
    w.view.step();
    benchmark::DoNotOptimize(renderer.renderFrame(target));
    if (w.view.brain().state != PetState::walk || w.view.brain().position >= w.view.brain().track) {
      state.PauseTiming();
      w.view.brain().position = 0;
      walk();
      state.ResumeTiming();
    }
  }
}
BENCHMARK(walkingFrame)->Unit(benchmark::kMicrosecond);

// Not a timing: the counter is the loop's wake-ups in one minute of a nap.
void nappingWakeupsPerMinute(benchmark::State& state) {
  double wakeups = 0;
  for (auto _ : state) {
    World w;
    PetSignals away;
    away.isAway = true;  // the pet naps while the user is away
    w.view.setPetSignals(away);
    w.view.setActive(true);
    w.scheduler.advance(1);
    w.view.step();
    w.view.brain().enter(PetState::sleep, std::numeric_limits<double>::infinity());
    w.view.render();
    w.view.startLoop();
    w.scheduler.advance(1);
    const int before = w.pointer.reads;  // every turn of the loop reads the buttons once
    w.scheduler.advance(60);
    wakeups = w.pointer.reads - before;
  }
  state.counters["wakeups"] = wakeups;
}
BENCHMARK(nappingWakeupsPerMinute)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  QGuiApplication app(argc, argv);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
