// The bar as drawn at 2 pixels per point above the corgi: the capsule, the highlight disc and the
// tinted icons, checked at the pixels that show them.
#include <gtest/gtest.h>

#include "core/Bundle.h"
#include "core/ImagePet.h"
#include "core/PetPack.h"
#include "pet/TaskBar.h"
#include "platform/layers/Layer.h"
#include "platform/layers/Renderer.h"
#include "tests/layers/LayerWorld.h"

namespace kibblet {
namespace {

using layers::testing::pixelAt;

class TaskBarRenderTest : public layers::testing::LayerWorld {
 protected:
  static constexpr double kW = 320, kH = 130;
  static constexpr layers::Point kBarOrigin{17, 81};  // the bar's frame origin, y up

  TaskBarRenderTest() {
    root->setFrame({0, 0, kW, kH});
    root->setBackgroundColor(QColor(96, 112, 138));
    pet->setAnchorPoint({0.5, 0});
    pet->setBounds({0, 0, 103.5, 69});
    pet->setPosition({kW / 2, 8});
    const std::optional<PetPack> corgi = ImagePet::makePack(Bundle::main(), ImagePet::corgi());
    if (corgi) {
      const auto idle = PetPack::animation(PetState::idle, corgi->animations);
      if (idle && !idle->frames.empty())
        pet->setContents(std::make_shared<QImage>(idle->frames[0]));
    }
    root->addSublayer(pet);
    root->addSublayer(bar.layer());
    bar.layer()->setFrame({kBarOrigin, bar.layer()->bounds().size});
    bar.layer()->setHidden(false);
    renderer.setSize({kW, kH});
    renderer.setDevicePixelRatio(2);
    renderer.setRootLayer(root);
  }

  // The colour at a point of the bar (bar coordinates, y up).
  QColor barPixel(const QImage& image, double x, double y) const {
    return pixelAt(image, kBarOrigin.x + x, kH - (kBarOrigin.y + y));
  }

  std::shared_ptr<layers::Layer> root = std::make_shared<layers::Layer>();
  std::shared_ptr<layers::Layer> pet = std::make_shared<layers::Layer>();
  TaskBar bar;
  layers::Renderer renderer{engine};
};

int distance(const QColor& a, const QColor& b) {
  return std::abs(a.red() - b.red()) + std::abs(a.green() - b.green()) +
         std::abs(a.blue() - b.blue());
}

TEST_F(TaskBarRenderTest, CapsuleHighlightAndIcons) {
  ASSERT_TRUE(pet->contents()) << "the corgi sheet is missing";
  bar.setHighlighted(PetTask::bath());
  advance(0.2);
  const QImage image = renderer.renderImage();
  ASSERT_EQ(image.size(), QSize(640, 260));

  // The capsule between two circles and at its round end: pale, over the dark backdrop.
  const QColor gap = barPixel(image, 35, 17);
  EXPECT_GT(gap.lightness(), 230);
  EXPECT_LT(distance(barPixel(image, 0.3, 0.3), QColor(96, 112, 138)), 12);  // outside the pill

  // The highlighted circle: a wash of the bath tint near its rim, beyond the unscaled circle.
  const QColor bath = PetTask::bath().tint();
  const QColor wash = barPixel(image, 72 + 2 + 15 - 16.8, 17);
  const QColor restingRim = barPixel(image, 36 + 2 + 15 - 14, 17);
  EXPECT_LT(wash.red(), gap.red() - 10);
  EXPECT_LT(distance(wash, bath), distance(restingRim, bath));
  EXPECT_GT(restingRim.lightness(), 230);

  // Each icon's middle holds its tint, slightly faded when not highlighted.
  for (size_t i = 0; i < bar.buttons().size(); ++i) {
    const PetTask& task = bar.buttons()[i].task;
    SCOPED_TRACE(task.title(false).toStdString());
    const double cx = 36.0 * i + 2 + 15;
    // The most tinted pixel on a short horizontal line through the icon's middle.
    int best = 1000;
    for (double dx = -5; dx <= 5; dx += 0.5)
      best = std::min(best, distance(barPixel(image, cx + dx, 17), task.tint()));
    EXPECT_LT(best, task == PetTask::bath() ? 12 : 50);
  }

  // The corgi stands below the bar.
  int petPixels = 0;
  for (double x = kW / 2 - 40; x < kW / 2 + 40; x += 2)
    for (double y = 20; y < 70; y += 2)
      if (distance(pixelAt(image, x, kH - y), QColor(96, 112, 138)) > 40) ++petPixels;
  EXPECT_GT(petPixels, 100);
}

TEST_F(TaskBarRenderTest, AHiddenBarDrawsNothing) {
  const QImage shown = renderer.renderImage();
  bar.layer()->setHidden(true);
  const QImage hidden = renderer.renderImage();
  EXPECT_GT(barPixel(shown, 35, 17).lightness(), 230);
  EXPECT_EQ(barPixel(hidden, 35, 17), QColor(96, 112, 138));
}

}  // namespace
}  // namespace kibblet
