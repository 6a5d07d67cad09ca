// petviewer: one pet view on a synthetic walkway. With --png it runs on virtual time and writes
// one frame; otherwise it opens a window on the real clock and takes the mouse and keys.
#include <QApplication>
#include <QImage>
#include <QPainter>
#include <cstdio>

#include "core/Bundle.h"
#include "core/ImagePet.h"
#include "pet/view/PetView.h"
#include "platform/MonotonicClock.h"
#include "platform/Symbols.h"
#include "platform/fake/FakeWindowList.h"
#include "platform/fake/VirtualScheduler.h"
#include "platform/layers/Engine.h"
#include "platform/layers/Renderer.h"
#include "tools/petviewer/ViewerOptions.h"
#include "tools/petviewer/ViewerWindow.h"

using namespace kibblet;

namespace {

// Returns the exit code: 0 when the picture is written, 1 when it cannot be saved, 2 for an
// unknown action or scene. The clock, random seed and pointer start from fixed values instead of
// the desktop's, and time moves only through scheduler.advance().
int writePicture(const viewer::Options& o, PetPack pack) {
  platform::ManualClock clock{1000.0};
  platform::VirtualScheduler scheduler{clock};
  layers::Engine engine{clock, scheduler};
  layers::Engine::Scope scope{engine};
  platform::FakePointerSource pointer;
  pointer.point = layers::Point{0, 0};
  platform::SystemRandom random{11};

  const layers::Size size = viewer::windowSize(o.edge);
  auto root = std::make_shared<layers::Layer>();
  root->setAnchorPoint({0, 0});
  root->setBounds({0, 0, size.width, size.height});
  root->setBackgroundColor(QColor(92, 110, 140));

  PetView view(std::move(pack), 0.5,
               {scheduler, clock, random, pointer, platform::Symbols::shared()});
  root->addSublayer(view.layer());
  view.setSize(size);
  // Window and screen both start at the origin with the view's size, so the three coordinate
  // systems coincide and need no flip.
  view.setWindowFrame(layers::Rect({0, 0}, size));
  view.setScreenFrame(layers::Rect({0, 0}, size));
  view.backingPropertiesChanged(o.pixelRatio);
  view.setSizeScale(o.sizeScale);
  view.setWalkway(o.edge, false, viewer::walkwayFor(o.edge));
  view.setOutfit(o.outfit);
  view.setHoliday(o.holiday);
  view.setBirthday(o.birthday);
  view.setPetSignals(o.petSignals);
  view.setActive(true);
  // Gives the activated view a tenth of a second of virtual time before a state or action is
  // forced on it.
  scheduler.advance(0.1);
  if (o.state) {
    view.step();
    view.brain().enter(*o.state, o.stateSeconds);
    view.render();
    view.startLoop();
  }
  // The first unknown action ends the run before a picture is written.
  for (const QString& action : o.actions) {
    if (!viewer::runAction(view, action)) {
      std::fprintf(stderr, "petviewer: unknown action %s\n", qPrintable(action));
      return 2;
    }
  }
  // An empty scene name skips runScene(). The callback lets a scene move virtual time itself, and
  // o.time is then added on top of that.
  if (!o.scene.isEmpty() &&
      !viewer::runScene(view, o.scene, pointer, [&](double s) { scheduler.advance(s); })) {
    std::fprintf(stderr, "petviewer: unknown scene %s\n", qPrintable(o.scene));
    return 2;
  }
  scheduler.advance(o.time);

  layers::Renderer renderer(engine);
  renderer.setRootLayer(root);
  renderer.setSize(size);
  renderer.setDevicePixelRatio(o.pixelRatio);
  QImage image = renderer.renderImage();
  if (o.crop) {
    // The pet and what is near it: its frame grown by its own height on every side.
    layers::Rect f = view.sprite().frame();
    // The margin is 0.3 of the longer side: a frame 100 by 80 grows by 30 all round, to 160 by
    // 140.
    const double m = 0.3 * std::max(f.width(), f.height());
    f = f.insetBy(-m, -m);
    // A ball lying loose has its own layer, so its frame is converted to the view's coordinates
    // before the crop is widened to hold it.
    if (!view.ball().loose().isHidden()) {
      f = f.united(view.layer()->convertRect(view.ball().loose().frame(), *view.ball().looseLayer)
                       .insetBy(-m, -m));
    }
    // Turns upward points into downward pixels. With a height of 200, a top edge at 150 and a
    // ratio of 2, the box starts at pixel row 100.
    const double r = o.pixelRatio;
    const QRect box(static_cast<int>(f.minX() * r), static_cast<int>((size.height - f.maxY()) * r),
                    static_cast<int>(f.width() * r), static_cast<int>(f.height() * r));
    // QImage::copy() would pad the parts outside the image, so the box is cut to it first.
    image = image.copy(box.intersected(image.rect()));
  }
  // The fast transformation repeats pixels without blending, which keeps their edges sharp.
  if (o.zoom > 1) {
    image = image.scaled(image.width() * o.zoom, image.height() * o.zoom, Qt::IgnoreAspectRatio,
                         Qt::FastTransformation);
  }
  if (!image.save(o.png)) {
    std::fprintf(stderr, "petviewer: cannot write %s\n", qPrintable(o.png));
    return 1;
  }
  std::printf("%s: %s, elapsed %.2f s\n", qPrintable(o.png),
              qPrintable(toString(view.brain().state)), view.brain().elapsed);
  return 0;
}

}  // namespace

// The application object comes first because its arguments() leaves out the options Qt has
// consumed. It is also needed for the picture path, which returns without opening a window. The
// pack is moved in only one of the two paths.
int main(int argc, char** argv) {
  QApplication app(argc, argv);
  const auto options = viewer::parse(app.arguments());
  if (!options) return 2;
  PetPack pack = ImagePet::defaultPack(Bundle::main());
  if (!options->png.isEmpty()) return writePicture(*options, std::move(pack));
  viewer::ViewerWindow window(*options, std::move(pack));
  window.show();
  return app.exec();
}
