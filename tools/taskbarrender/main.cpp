// Renders the task bar above the built-in corgi (idle, regular size) in labelled rows: the
// resting row, a highlight, the row with every trick learned during a focus session, and the
// entrance half-way. Runs on a virtual media clock, so the same build gives the same picture.
//   taskbarrender OUTPUT.png [PIXELS_PER_POINT]
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <algorithm>
#include <cstdio>
#include <functional>

#include "core/Bundle.h"
#include "core/ImagePet.h"
#include "core/PetPack.h"
#include "pet/TaskBar.h"
#include "platform/MonotonicClock.h"
#include "platform/fake/VirtualScheduler.h"
#include "platform/layers/Engine.h"
#include "platform/layers/Layer.h"
#include "platform/layers/Renderer.h"

using namespace kibblet;

namespace {

// One row of the picture. What changes the bar's size belongs in `setUp`, which runs before the
// bar is measured and placed; `then` runs after the entrance starts but before `time` passes.
struct Scene {
  const char* label;
  std::function<void(TaskBar&)> setUp;  // before the bar is shown
  double time;                          // seconds after it appears
  std::function<void(TaskBar&)> then;   // after it appeared
};

}  // namespace

int main(int argc, char** argv) {
  // Qt picks its platform plugin while the application object is built, so this has to come first.
  // A value already set by the caller wins.
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QGuiApplication app(argc, argv);
  if (argc < 2) {
    std::fprintf(stderr, "usage: taskbarrender OUTPUT.png [PIXELS_PER_POINT]\n");
    return 2;
  }
  // atof gives 0 for text that is no number, so such an argument ends up as 1, as does 0.5.
  const double dpr = argc > 2 ? std::max(1.0, std::atof(argv[2])) : 2.0;

  const double sizeScale = 1.5;
  const std::optional<PetPack> corgi = ImagePet::makePack(Bundle::main(), ImagePet::corgi());
  // Without the pack the layout still needs a pet size, so a fixed one, already scaled, takes its
  // place.
  const layers::Size sprite =
      corgi ? layers::Size{corgi->size.width() * sizeScale, corgi->size.height() * sizeScale}
            : layers::Size{103.5, 69};
  std::shared_ptr<const QImage> idle;
  if (corgi) {
    const auto animation = PetPack::animation(PetState::idle, corgi->animations);
    // The frame is copied into its own shared image, so it does not depend on `animation`, which
    // ends with this block.
    if (animation && !animation->frames.empty())
      idle = std::make_shared<QImage>(animation->frames.front());
  }
  if (!idle) std::fprintf(stderr, "taskbarrender: no corgi sheet; drawing without the pet\n");

  const std::vector<Scene> scenes = {
      {"resting", [](TaskBar&) {}, 1, [](TaskBar&) {}},
      {"bath highlighted", [](TaskBar&) {}, 1,
       [](TaskBar& b) { b.setHighlighted(PetTask::bath()); }},
      {"all tricks, focusing, play dead highlighted",
       [](TaskBar& b) {
         b.setLearnedTricks({Trick::chaseTail, Trick::playDead, Trick::highFive});
         b.rebuildButtons();
         b.setFocusing(true);
         b.refreshIcons();
       },
       1, [](TaskBar& b) { b.setHighlighted(PetTask::learned(Trick::playDead)); }},
      {"appearing, half-way", [](TaskBar&) {}, 0.08, [](TaskBar&) {}},
  };

  const double cellW = 420, cellH = 150, labelH = 16;
  // The image is sized in pixels: at a ratio of 2, four scenes need 840 by 1328, from 420 by 4 *
  // (150 + 16) points.
  QImage sheet(static_cast<int>(cellW * dpr),
               static_cast<int>((cellH + labelH) * static_cast<double>(scenes.size()) * dpr),
               QImage::Format_ARGB32_Premultiplied);
  // Set before the painter is opened, so that all drawing below is in points.
  sheet.setDevicePixelRatio(dpr);
  sheet.fill(QColor(236, 240, 244));
  QPainter painter(&sheet);
  QFont font = painter.font();
  font.setPixelSize(11);
  painter.setFont(font);

  platform::ManualClock clock(100);
  platform::VirtualScheduler scheduler(clock);
  layers::Engine engine(clock, scheduler);
  layers::Engine::Scope scope(engine);

  for (size_t i = 0; i < scenes.size(); ++i) {
    const Scene& scene = scenes[i];
    auto root = std::make_shared<layers::Layer>();
    root->setFrame({0, 0, cellW, cellH});
    root->setBackgroundColor(QColor(96, 112, 138));  // a desktop-like backdrop
    auto pet = std::make_shared<layers::Layer>();
    // The anchor is the middle of the edge with the smallest y, so the pet is centred on x = 210
    // and starts at y = 8.
    pet->setAnchorPoint({0.5, 0});
    pet->setBounds({0, 0, sprite.width, sprite.height});
    pet->setPosition({cellW / 2, 8});
    pet->setContents(idle);
    root->addSublayer(pet);

    TaskBar bar;
    bar.setScale(dpr);
    bar.refreshIcons();
    scene.setUp(bar);
    root->addSublayer(bar.layer());
    // Placed as the pet view places it: centred 4 points above the pet, kept inside the view.
    const layers::Rect anchor = pet->frame();
    const layers::Size size = bar.layer()->bounds().size;
    // A bar 200 wide gets x = 210 - 100 = 110. For one wider than the cell the upper bound becomes
    // 0, so it starts at the left edge and runs over the right.
    const double x =
        std::min(std::max(0.0, anchor.midX() - size.width / 2), std::max(0.0, cellW - size.width));
    // With the fallback pet, which ends at y = 77, a bar 40 high sits at 81. One 80 high is held
    // at 70 and overlaps the pet.
    const double y = std::min(anchor.maxY() + 4, std::max(0.0, cellH - size.height));
    bar.layer()->setFrame({{x, y}, size});
    bar.layer()->setHidden(false);
    bar.appear(false);
    scene.then(bar);
    // Only virtual time passes: 0.08 s stops during the entrance, while 1 s also gives a highlight
    // set just above time to play.
    scheduler.advance(scene.time);

    layers::Renderer renderer(engine);
    renderer.setSize({cellW, cellH});
    renderer.setDevicePixelRatio(dpr);
    renderer.setRootLayer(root);
    // Rows are 166 points apart: the second starts at 166 and its label at 316.
    const double top = static_cast<double>(i) * (cellH + labelH);
    painter.drawImage(QPointF(0, top), renderer.renderImage());
    painter.setPen(QColor(40, 44, 52));
    painter.drawText(QRectF(4, top + cellH, cellW - 8, labelH), Qt::AlignVCenter | Qt::AlignLeft,
                     QString::fromLatin1(scene.label));
    // Runs another second of scheduled work while this row's bar and layers still exist; both go
    // at the end of the pass.
    scheduler.advance(1);
  }
  // Painting has to end before the sheet is saved. The file format then follows from the output
  // name's extension.
  painter.end();
  if (!sheet.save(QString::fromLocal8Bit(argv[1]))) {
    std::fprintf(stderr, "taskbarrender: cannot write %s\n", argv[1]);
    return 1;
  }
  std::printf("%s: %zu scenes\n", argv[1], scenes.size());
  return 0;
}
