// Renders every gallery entry on the built-in corgi at the regular size, in labelled cells of
// one PNG, on a virtual media clock (so the same build gives the same picture).
//   effectgallery OUTPUT.png [PIXELS_PER_POINT]
#include <QFont>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <map>

#include "core/Bundle.h"
#include "core/ImagePet.h"
#include "core/PetPack.h"
#include "effects/EffectSizes.h"
#include "platform/MonotonicClock.h"
#include "platform/fake/VirtualScheduler.h"
#include "platform/layers/Engine.h"
#include "platform/layers/Renderer.h"
#include "tools/effectgallery/Gallery.h"

namespace kibblet::gallery {
namespace {

// The map is a local static, created on the first call. Tables in other source files register
// during static initialization, whose order across files is not fixed, so a global map might not
// exist yet when the first one arrives.
std::map<int, std::vector<Entry>>& tables() {
  static std::map<int, std::vector<Entry>> t;
  return t;
}

}  // namespace

// Appends to the list of that number, so two tables sharing a number are joined and neither is
// lost. Their order among themselves then depends on which file is initialized first, so distinct
// numbers keep the sheet stable.
Table::Table(int order, std::vector<Entry> entries) {
  auto& list = tables()[order];
  list.insert(list.end(), entries.begin(), entries.end());
}

// The map is sorted by its key, which gives the order of tables 10, 20, 30 whatever order they
// registered in.
std::vector<Entry> allEntries() {
  std::vector<Entry> all;
  for (const auto& [order, entries] : tables())
    all.insert(all.end(), entries.begin(), entries.end());
  return all;
}

}  // namespace kibblet::gallery

using namespace kibblet;

int main(int argc, char** argv) {
  // Must come before the QGuiApplication, which picks its platform plugin when constructed. A
  // platform set by the caller is kept.
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QGuiApplication app(argc, argv);
  if (argc < 2) {
    std::fprintf(stderr, "usage: effectgallery OUTPUT.png [PIXELS_PER_POINT]\n");
    return 2;
  }
  // Text that is not a number reads as 0 and is raised to 1, so the sheet never gets an empty
  // size.
  const double dpr = argc > 2 ? std::max(1.0, std::atof(argv[2])) : 2.0;

  const double sizeScale = 1.5;  // the regular pet size
  const std::optional<PetPack> corgi = ImagePet::makePack(Bundle::main(), ImagePet::corgi());
  // The fallback is 69 x 46 at the same scale of 1.5, in line with the height of 46 used below.
  const layers::Size spriteSize =
      corgi ? layers::Size{corgi->size.width() * sizeScale, corgi->size.height() * sizeScale}
            : layers::Size{103.5, 69};
  // The pack's own display height, not the scaled sprite's: 1.5 for the corgi at regular size.
  const double burst = effects::burstScale(sizeScale, corgi ? corgi->size.height() : 46);
  if (!corgi) std::fprintf(stderr, "effectgallery: no corgi sheet; drawing without the pet\n");

  // The column count is a double so that the division for the rows keeps its fraction: 61 entries
  // give 12.2, rounded up to 13.
  const double cellW = 200, cellH = 170, labelH = 16, columns = 5;
  const std::vector<gallery::Entry> entries = gallery::allEntries();
  const int rows = std::max(1, static_cast<int>(std::ceil(entries.size() / columns)));
  QImage sheet(static_cast<int>(cellW * columns * dpr), static_cast<int>(cellH * rows * dpr),
               QImage::Format_ARGB32_Premultiplied);
  // From here on the painter works in points; only the image size above is in pixels.
  sheet.setDevicePixelRatio(dpr);
  sheet.fill(QColor(236, 240, 244));
  QPainter painter(&sheet);
  painter.setRenderHint(QPainter::Antialiasing);
  QFont labelFont = painter.font();
  labelFont.setPixelSize(11);
  painter.setFont(labelFont);

  platform::ManualClock clock(100);
  platform::VirtualScheduler scheduler(clock);
  layers::Engine engine(clock, scheduler);
  // Entered before the first layer is created and held until main ends, so every entry is built
  // and rendered inside it.
  layers::Engine::Scope scope(engine);
  platform::SystemRandom random(7);

  for (size_t i = 0; i < entries.size(); ++i) {
    const gallery::Entry& entry = entries[i];
    // Entry 7 lands in column 2 of row 1, at (400, 170).
    const double x = (i % static_cast<size_t>(columns)) * cellW;
    const double y = (i / static_cast<size_t>(columns)) * cellH;
    const double drawH = cellH - labelH;

    auto root = std::make_shared<layers::Layer>();
    root->setBounds({0, 0, cellW, drawH});
    root->setPosition({cellW / 2, drawH / 2});
    root->setBackgroundColor(QColor(250, 250, 247));
    auto sprite = std::make_shared<layers::Layer>();
    sprite->setBounds({0, 0, spriteSize.width, spriteSize.height});
    sprite->setAnchorPoint({0.5, 0});
    // Layer coordinates have y up, so this leaves 34 points below the paws.
    sprite->setPosition({cellW / 2, 34});
    if (corgi && entry.pose) {
      const auto animation = PetPack::animation(*entry.pose, corgi->animations);
      if (animation && !animation->frames.empty())
        sprite->setContents(std::make_shared<QImage>(animation->frames.front()));
    }
    root->addSublayer(sprite);

    // Declared before the inner block, so the effects outlive the cell and the renderer that draws
    // them.
    std::vector<std::shared_ptr<void>> kept;
    {
      gallery::Cell cell{*root, *sprite, sprite->bounds(), burst, random, kept};
      entry.build(cell);
      layers::Renderer renderer(engine);
      renderer.setSize({cellW, drawH});
      renderer.setDevicePixelRatio(dpr);
      renderer.setRootLayer(root);
      // The clock runs on from entry to entry. With 0.4 s each, the second entry is built at 100.4
      // and pictured at 100.8, so its own animations are still 0.4 s old.
      scheduler.advance(entry.time);
      const QImage picture = renderer.renderImage();
      painter.drawImage(QPointF(x, y), picture);
    }
    painter.setPen(QColor(200, 205, 212));
    painter.drawRect(QRectF(x, y, cellW, cellH));
    painter.setPen(QColor(40, 44, 52));
    painter.drawText(QRectF(x + 4, y + drawH, cellW - 8, labelH), Qt::AlignVCenter | Qt::AlignLeft,
                     entry.label);
  }
  painter.end();
  if (!sheet.save(QString::fromLocal8Bit(argv[1]))) {
    std::fprintf(stderr, "effectgallery: cannot write %s\n", argv[1]);
    return 1;
  }
  std::printf("%s: %zu entries\n", argv[1], entries.size());
  return 0;
}
