#include "stage/DockPreferencesReader.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "platform/fake/FakeDockSource.h"

namespace kibblet {
namespace {

using platform::DockWindow;
using platform::FakeDockSource;
using platform::PlankItem;
using platform::PlankSettings;
using platform::ScreenFrames;
using platform::StrutSide;

const layers::Rect kScreen{0, 0, 1440, 900};
const std::vector<ScreenFrames> kNoInset{{kScreen, kScreen}};

PlankItem app(const char* id) { return {PlankItem::Kind::application, id}; }
const PlankItem kTrash{PlankItem::Kind::trash, {}};
const PlankItem kFolder{PlankItem::Kind::other, {}};

DockWindow plankWindow() { return {"Plank", {300, 0, 840, 120}, std::nullopt, 0}; }

class DockPreferencesReaderTest : public ::testing::Test {
 protected:
  FakeDockSource source;
  DockPreferencesReader reader{source};

  void runPlank(PlankSettings settings) {
    source.plankSettings = std::move(settings);
    source.windows = {plankWindow()};
  }
};

TEST_F(DockPreferencesReaderTest, PlankSettingsFallBackKeyByKey) {
  const double nan = std::numeric_limits<double>::quiet_NaN();
  struct Case {
    const char* name;
    PlankSettings settings;
    DockEdge edge;
    bool autoHides;
    double tileSize;
    double revealDelay;
  };
  const Case cases[] = {
      {"all missing", {}, DockEdge::bottom, false, 48, 0.5},
      {"left, auto, 64, 300 ms", {"left", "auto", 64, 300, {}}, DockEdge::left, true, 64, 0.3},
      {"right, intelligent", {"right", "intelligent", 32, 0, {}}, DockEdge::right, true, 32, 0},
      {"top is not an edge we walk", {"top", "none", 48, {}, {}}, DockEdge::bottom, false, 48, 0.5},
      {"other text", {"sideways", "dodge-maximized", {}, {}, {}}, DockEdge::bottom, true, 48, 0.5},
      {"tile size 0", {{}, {}, 0, 12000, {}}, DockEdge::bottom, false, 48, 5},
      {"negative tile size and delay", {{}, {}, -3, -1, {}}, DockEdge::bottom, false, 48, 0.5},
      {"delay not a number", {{}, {}, {}, nan, {}}, DockEdge::bottom, false, 48, 0.5},
      {"infinite delay", {{}, {}, {}, INFINITY, {}}, DockEdge::bottom, false, 48, 0.5},
  };
  for (const Case& c : cases) {
    runPlank(c.settings);
    const DockPreferences p = reader.read(kNoInset);
    EXPECT_EQ(p.edge, c.edge) << c.name;
    EXPECT_EQ(p.autoHides, c.autoHides) << c.name;
    EXPECT_EQ(p.tileSize, c.tileSize) << c.name;
    EXPECT_DOUBLE_EQ(p.revealDelay, c.revealDelay) << c.name;
    EXPECT_EQ(p.tileCount, 2) << c.name << ": the file manager and the Trash";
  }
}

TEST_F(DockPreferencesReaderTest, PlankTilesRunFromTheFileManagerToTheTrash) {
  runPlank({"bottom",
            "none",
            48,
            0,
            {app("org.gnome.Nautilus"), app("firefox-esr"), kTrash, app("thunderbird"), kFolder}});
  source.running = {"org.gnome.Nautilus", "gnome-terminal", "firefox-esr", "gnome-terminal",
                    "gedit"};
  const DockTiles tiles = reader.tiles();
  const DockTiles expected{"org.gnome.Nautilus", "firefox-esr", "thunderbird", std::nullopt,
                           "gnome-terminal",     "gedit",       std::nullopt};
  EXPECT_EQ(tiles, expected);
  EXPECT_EQ(reader.read(kNoInset).tileCount, 7);

  EXPECT_DOUBLE_EQ(*DockPreferencesReader::position("thunderbird", tiles), 2.5 / 7);
  EXPECT_DOUBLE_EQ(*DockPreferencesReader::position("org.gnome.Nautilus", tiles), 0.5 / 7);
  EXPECT_FALSE(DockPreferencesReader::position("vlc", tiles));
}

TEST_F(DockPreferencesReaderTest, PositionCountsTilesWithoutIdentifiers) {
  const DockTiles tiles{"finder", "safari",     "mail",       "notes",
                        "recent", std::nullopt, std::nullopt, std::nullopt};
  EXPECT_DOUBLE_EQ(*DockPreferencesReader::position("mail", tiles), 0.3125);
  EXPECT_FALSE(DockPreferencesReader::position("", tiles)) << "an empty id matches no tile";
}

TEST_F(DockPreferencesReaderTest, WithoutAFileManagerTheFirstTileHasNoIdentifier) {
  source.fileManagerId.reset();
  source.running = {"gedit"};
  EXPECT_EQ(reader.tiles(), (DockTiles{std::nullopt, "gedit", std::nullopt}));
}

TEST_F(DockPreferencesReaderTest, TheDockIsFoundInOrderOfPreference) {
  const DockWindow bottomPanel{"Tint2", {0, 0, 1440, 30}, StrutSide::bottom, 30};
  const DockWindow topPanel{"Xfce4-panel", {0, 870, 1440, 30}, StrutSide::top, 30};
  const DockWindow leftPanel{"Xfce4-panel", {0, 0, 40, 900}, StrutSide::left, 40};
  const DockWindow unreserved{"Xfce4-panel", {0, 0, 40, 900}, StrutSide::left, 0};
  const PlankSettings rightPlank{"right", "auto", 40, 200, {app("gedit")}};
  const std::vector<ScreenFrames> rightInset{{kScreen, {0, 0, 1400, 900}}};
  const std::vector<ScreenFrames> smallInset{{kScreen, {0, 6, 1434, 894}}};

  struct Case {
    const char* name;
    std::optional<PlankSettings> plank;
    std::vector<DockWindow> windows;
    std::vector<ScreenFrames> screens;
    DockPreferences expected;
  };
  const Case cases[] = {
      {"Plank running",
       rightPlank,
       {topPanel, plankWindow(), bottomPanel},
       kNoInset,
       {DockEdge::right, true, 3, 40, 0.2}},
      {"Plank installed but not running: the panel",
       rightPlank,
       {bottomPanel},
       kNoInset,
       {DockEdge::bottom, false, 0, 48, 0.5}},
      {"a Plank window without its settings: a dock like any other",
       std::nullopt,
       {plankWindow(), leftPanel},
       kNoInset,
       {DockEdge::left, false, 0, 48, 0.5}},
      {"a top panel is passed over",
       std::nullopt,
       {topPanel, leftPanel},
       kNoInset,
       {DockEdge::left, false, 0, 48, 0.5}},
      {"a panel that reserves nothing: the work area",
       std::nullopt,
       {unreserved},
       rightInset,
       {DockEdge::right, false, 0, 48, 0.5}},
      {"an inset of 8 or less: a virtual Dock",
       std::nullopt,
       {},
       smallInset,
       {DockEdge::bottom, false, 2, 48, 0.5}},
      {"nothing at all: a virtual Dock",
       std::nullopt,
       {},
       {},
       {DockEdge::bottom, false, 2, 48, 0.5}},
  };
  for (const Case& c : cases) {
    source.plankSettings = c.plank;
    source.windows = c.windows;
    EXPECT_EQ(reader.read(c.screens), c.expected) << c.name;
  }
}

TEST_F(DockPreferencesReaderTest, TheWorkAreaPicksTheWidestInsetOnAnyScreen) {
  const std::vector<ScreenFrames> screens{
      {kScreen, {0, 20, 1440, 880}},                   // bottom 20
      {{1440, 0, 1920, 1080}, {1490, 0, 1870, 1080}},  // left 50
  };
  EXPECT_EQ(reader.read(screens).edge, DockEdge::left);
}

TEST_F(DockPreferencesReaderTest, WithoutPlankTheTilesAreTheRunningApplications) {
  source.plankSettings = PlankSettings{"left", "none", 48, 0, {app("pinned-but-not-running")}};
  source.running = {"gedit", "org.gnome.Nautilus"};
  EXPECT_EQ(reader.tiles(), (DockTiles{"org.gnome.Nautilus", "gedit", std::nullopt}))
      << "Plank's items count only while Plank runs";
  EXPECT_EQ(reader.read(kNoInset).tileCount, 3);
}

}  // namespace
}  // namespace kibblet
