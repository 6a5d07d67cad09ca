#pragma once
// A pet view on virtual time for tests: a manual clock, a virtual scheduler, the layer engine on
// both, a fake pointer and a seeded random source; a plain test pack whose every state animates
// at a known rate; and the walkways of a 1440 × 300 window on each dock edge.
#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>
#include <memory>
#include <vector>

#include "core/PetPack.h"
#include "pet/view/PetView.h"
#include "platform/MonotonicClock.h"
#include "platform/Symbols.h"
#include "platform/fake/FakeWindowList.h"
#include "platform/fake/VirtualScheduler.h"
#include "platform/layers/Engine.h"
#include "platform/layers/Renderer.h"

namespace kibblet::testing {

// A pack of a 60 × 46 point pet whose every state plays `frames` distinct frames at `fps`.
inline PetPack testPack(double fps = 4, int frames = 4) {
  PetPack pack;
  pack.id = QStringLiteral("test");
  pack.name = QStringLiteral("Test");
  pack.size = QSizeF(60, 46);
  for (PetState state : allPetStates()) {
    SpriteAnimation animation;
    animation.fps = fps;
    for (int i = 0; i < frames; ++i) {
      QImage image(60, 46, QImage::Format_ARGB32_Premultiplied);
      image.fill(Qt::transparent);
      QPainter p(&image);
      p.fillRect(QRectF(0, 10, 60, 36), QColor(200, 140, 60));
      p.fillRect(QRectF(36, 0, 20, 12), QColor(200, 140, 60));  // a head at the front
      p.fillRect(QRectF(i * 2, 40, 2, 6), QColor(10 * static_cast<int>(state), i * 40, 0));
      animation.frames.push_back(image);
    }
    pack.animations[state] = animation;
  }
  return pack;
}

// The walkway of a dock on `edge` in a window of kWidth × kHeight points.
inline constexpr double kWidth = 1440, kHeight = 300;
inline Walkway walkwayOn(DockEdge edge) {
  switch (edge) {
    case DockEdge::left:
      return {{40, 20}, {40, 280}};
    case DockEdge::right:
      return {{1400, 20}, {1400, 280}};
    case DockEdge::bottom:
      break;
  }
  return {{200, 40}, {1240, 40}};
}

class PetViewTest : public ::testing::Test {
 protected:
  platform::ManualClock clock{1000.0};
  platform::VirtualScheduler scheduler{clock};
  layers::Engine engine{clock, scheduler};
  layers::Engine::Scope scope{engine};
  platform::FakePointerSource pointer;
  platform::SystemRandom random{7};

  PetViewServices services() {
    return {scheduler, clock, random, pointer, platform::Symbols::shared()};
  }

  // A view of the test pack, sized, on the walkway of `edge`, placed; inactive unless asked.
  std::unique_ptr<PetView> makeView(DockEdge edge = DockEdge::bottom, bool active = false,
                                    PetPack pack = testPack(), double startProgress = 0.5) {
    auto view = std::make_unique<PetView>(std::move(pack), startProgress, services());
    view->setSize({kWidth, kHeight});
    view->setWalkway(edge, false, walkwayOn(edge));
    if (active) view->setActive(true);
    return view;
  }

  // Moves virtual time on, running the loops and animations due on the way.
  void advance(double seconds) { scheduler.advance(seconds); }

  // The pointer at a view point of a view without a window (screen points are view points).
  void pointAt(layers::Point p, bool leftDown = false) {
    pointer.point = p;
    pointer.buttons = leftDown ? 1u : 0u;
  }

  // The brain changed from outside, by the view's protocol.
  static void enter(PetView& view, PetState state, double seconds) {
    view.step();
    view.brain().enter(state, seconds);
    view.render();
    if (view.isActive()) view.startLoop();
  }
};

}  // namespace kibblet::testing
