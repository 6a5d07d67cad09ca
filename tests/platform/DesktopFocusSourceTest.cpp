// The desktop's Do Not Disturb source over GSettings, on GLib's in-memory settings backend and
// without a session bus, so the test touches no real settings.
#include <gio/gio.h>
#include <gtest/gtest.h>

#include <cstdlib>

#include "platform/linux/DesktopFocusSource.h"

using namespace kibblet::platform;

namespace {
// Runs what the GLib main context has ready, without waiting.
void runPending() {
  for (int i = 0; i < 100 && g_main_context_pending(nullptr); ++i)
    g_main_context_iteration(nullptr, FALSE);
}
}  // namespace

TEST(DesktopFocusSourceTest, FollowsGnomeBannersSetting) {
  // Chosen before anything in this process uses GSettings or the bus.
  setenv("GSETTINGS_BACKEND", "memory", 1);
  setenv("DBUS_SESSION_BUS_ADDRESS", "unix:path=/nonexistent/kibblet-test-bus", 1);
  GSettingsSchemaSource* schemas = g_settings_schema_source_get_default();
  GSettingsSchema* schema =
      schemas ? g_settings_schema_source_lookup(schemas, "org.gnome.desktop.notifications", TRUE)
              : nullptr;
  if (!schema) GTEST_SKIP() << "the GNOME desktop schemas are not installed";
  g_settings_schema_unref(schema);

  DesktopFocusSource source;
  GSettings* settings = g_settings_new("org.gnome.desktop.notifications");
  EXPECT_EQ(source.read(), (FocusReading{.bannersHidden = false}));

  int changes = 0;
  ASSERT_TRUE(source.watch([&] { ++changes; }));
  g_settings_set_boolean(settings, "show-banners", FALSE);
  runPending();
  EXPECT_GE(changes, 1);
  EXPECT_EQ(source.read().bannersHidden, true);
  // No notification server to ask.
  EXPECT_EQ(source.read().notificationsInhibited, std::nullopt);

  source.unwatch();
  const int before = changes;
  g_settings_set_boolean(settings, "show-banners", TRUE);
  runPending();
  EXPECT_EQ(changes, before);
  EXPECT_EQ(source.read().bannersHidden, false);
  g_object_unref(settings);
}
