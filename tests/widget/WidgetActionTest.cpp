/*
 * Pins down the widget's fixed data: the link, title, icon and tint of each button, and the name,
 * description, link and families of the widget itself. The expected rows are written out here and
 * walked beside kWidgetActions, so adding, reordering or rewording an action fails until the row
 * is changed too.
 */
#include "widget/WidgetAction.h"

#include <gtest/gtest.h>

#include "platform/Symbols.h"
#include "widget/KibbletWidget.h"

using namespace kibblet;

TEST(WidgetAction, TableOfButtons) {
  struct Row {
    WidgetAction action;
    const char* url;
    const char* title;
    const char* icon;
    double r, g, b;
  };
  const Row rows[] = {
      {WidgetAction::treat, "kibblet://treat", "Give a Treat", "fork.knife", 0.96, 0.64, 0.36},
      {WidgetAction::ball, "kibblet://ball", "Throw a Ball", "tennisball.fill", 0.6, 0.76, 0.3},
      {WidgetAction::bath, "kibblet://bath", "Give a Bath", "bathtub.fill", 0.45, 0.72, 0.82},
      {WidgetAction::butterfly, "kibblet://butterfly", "Call a Butterfly", "ladybug.fill", 0.91,
       0.76, 0.36},
  };
  // Must stop the test on a mismatch, since the loop uses one index for both tables.
  ASSERT_EQ(std::size(rows), kWidgetActions.size());
  for (size_t i = 0; i < std::size(rows); ++i) {
    const Row& r = rows[i];
    SCOPED_TRACE(r.title);
    EXPECT_EQ(kWidgetActions[i], r.action);
    EXPECT_TRUE(url(r.action).isValid());
    EXPECT_EQ(url(r.action).toString(), r.url);
    EXPECT_EQ(url(r.action).scheme(), "kibblet");
    EXPECT_EQ(title(r.action), r.title);
    EXPECT_EQ(icon(r.action), r.icon);
    // A matching name is not enough: the shared symbol set must also have a glyph to draw for it.
    EXPECT_TRUE(platform::Symbols::shared().hasGlyph(icon(r.action)));
    const QColor c = tint(r.action);
    // One step of 16 bits is 1 / 65535, about 1.5e-5, so 2e-5 allows for the rounding of a
    // channel.
    EXPECT_NEAR(c.redF(), r.r, 2e-5);    // QColor keeps 16 bits a channel
    EXPECT_NEAR(c.greenF(), r.g, 2e-5);  // QColor keeps 16 bits a channel
    EXPECT_NEAR(c.blueF(), r.b, 2e-5);   // QColor keeps 16 bits a channel
    EXPECT_EQ(c.alphaF(), 1.0);
  }
}

TEST(KibbletWidget, Description) {
  EXPECT_STREQ(KibbletWidget::kKind, "KibbletWidget");
  EXPECT_EQ(KibbletWidget::displayName(), "Kibblet");
  EXPECT_EQ(KibbletWidget::description(),
            "How your pet is doing today, with buttons for treats, fetch, baths and butterflies.");
  EXPECT_EQ(KibbletWidget::widgetUrl().toString(), "kibblet://happiness");
  EXPECT_EQ(KibbletWidget::kSupportedFamilies,
            (std::array{WidgetFamily::small, WidgetFamily::medium, WidgetFamily::large}));
  for (WidgetFamily f : KibbletWidget::kSupportedFamilies)
    EXPECT_EQ(widgetFamilyFromString(toString(f)), f);
  // Names are matched with their case, and an unsupported family gives an empty result rather than
  // a default.
  EXPECT_FALSE(widgetFamilyFromString(u"Small").has_value());
  EXPECT_FALSE(widgetFamilyFromString(u"extraLarge").has_value());
}
