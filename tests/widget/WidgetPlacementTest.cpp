// The widget comes back where the user put it, per family, once it has stayed put; a place off
// every screen (or not a place at all) is ignored.
#include "widget/WidgetPlacement.h"

#include <gtest/gtest.h>

#include <QJsonArray>
#include <QWidget>

#include "platform/fake/VirtualScheduler.h"

using namespace kibblet;

TEST(WidgetPlacement, AMoveIsStoredOnceSettledAndGivenBackPerFamily) {
  auto store = platform::UserDefaults::inMemory();
  platform::ManualClock clock;
  platform::VirtualScheduler scheduler{clock};
  const std::vector<QRect> screens{QRect(0, 0, 1440, 900), QRect(1440, 0, 1920, 1080)};
  {
    WidgetPlacement placement(*store, scheduler, WidgetFamily::medium);
    QWidget window;
    window.resize(320, 150);
    placement.follow(window);
    window.show();
    for (int x : {100, 200, 300}) window.move(x, 40);
    scheduler.advance(WidgetPlacement::kSettleSeconds / 2);
    EXPECT_FALSE(store->isStored("position.medium")) << "still moving";
    window.move(1500, 60);
    scheduler.advance(WidgetPlacement::kSettleSeconds);
    EXPECT_EQ(store->value("position.medium").toArray(), (QJsonArray{1500, 60}));
  }
  const WidgetPlacement medium(*store, scheduler, WidgetFamily::medium);
  EXPECT_EQ(medium.stored(QSize(320, 150), screens), QPoint(1500, 60));
  EXPECT_EQ(WidgetPlacement(*store, scheduler, WidgetFamily::small).stored({150, 150}, screens),
            std::nullopt);
  // Not on any screen as it is now (the second screen gone), or not a place: the default.
  EXPECT_EQ(medium.stored(QSize(320, 150), {QRect(0, 0, 1440, 900)}), std::nullopt);
  for (const QJsonValue& bad : {QJsonValue("1500,60"), QJsonValue(QJsonArray{1e300, 0}),
                                QJsonValue(QJsonArray{1}), QJsonValue(QJsonArray{"a", "b"})}) {
    store->set("position.large", bad);
    EXPECT_EQ(WidgetPlacement(*store, scheduler, WidgetFamily::large).stored({10, 10}, screens),
              std::nullopt);
  }
}
