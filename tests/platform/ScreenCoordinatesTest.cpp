#include "platform/ScreenCoordinates.h"

#include <gtest/gtest.h>

namespace kibblet::platform {
namespace {

TEST(ScreenCoordinates, ModelAndWindowSystemRectanglesConvertBothWays) {
  // A primary screen of 1440 x 900 at the root's origin, and one beside it that starts lower.
  const QRectF primary(0, 0, 1440, 900);
  struct Case {
    QRectF window;
    layers::Rect model;
  } cases[] = {
      {{0, 838, 1440, 62}, {0, 0, 1440, 62}},       // a strip along the bottom edge
      {{396, 0, 648, 10}, {396, 890, 648, 10}},     // along the top edge
      {{1440, 100, 100, 1000}, {1440, -200, 100, 1000}},  // a taller screen to the right
  };
  for (const Case& c : cases) {
    EXPECT_EQ(toModelRect(c.window, primary), c.model);
    EXPECT_EQ(fromModelRect(c.model, primary), c.window);
  }
  // A primary screen that is not at the root's origin.
  const QRectF shifted(200, 50, 1000, 800);
  const layers::Rect m = toModelRect(QRectF(250, 800, 10, 20), shifted);
  EXPECT_EQ(m, layers::Rect(50, 30, 10, 20));
  EXPECT_EQ(fromModelRect(m, shifted), QRectF(250, 800, 10, 20));
}

TEST(ScreenCoordinates, APointInAWindowFlipsAboutItsHeight) {
  EXPECT_EQ(flipInWindow(QPointF(5, 0), 100), layers::Point(5, 100));
  EXPECT_EQ(flipInWindow(QPointF(5, 100), 100), layers::Point(5, 0));
  EXPECT_EQ(flipInWindow(QPointF(7, 30), 100), layers::Point(7, 70));
}

}  // namespace
}  // namespace kibblet::platform
