/*
 * Tests how dock preferences are read from what the desktop shows. A running Plank comes first,
 * then another dock or panel window that reserves room, then the widest inset of the work area,
 * and last the bottom edge of the screen. The tests set settings, windows and running applications
 * on one fake source and read them through the reader. The walkway tests also pass the result to
 * the layout, so they check reader and layout together.
 */
#include "stage/DockPreferencesReader.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "platform/fake/FakeDockSource.h"
#include "stage/DockLayout.h"

namespace kibblet {
namespace {

using layers::Rect;
using platform::DockWindow;
using platform::FakeDockSource;
using platform::PlankItem;
using platform::PlankSettings;
using platform::ScreenFrames;
using platform::StrutSide;

// The origin is at the bottom left, so a panel at the top has a large y, such as 870 on this
// 900-point screen.
const Rect kScreen{0, 0, 1440, 900};
// The work area equals the screen, so the inset cannot supply a dock and the result has to come
// from the windows or the defaults.
const std::vector<ScreenFrames> kNoInset{{kScreen, kScreen}};
// A 30-point panel at the top, as on the test desktop.
const std::vector<ScreenFrames> kTopPanel{{kScreen, {0, 0, 1440, 870}}};

PlankItem app(const char* id) { return {PlankItem::Kind::application, id}; }
// Neither this nor the folder has an identifier. Both still take up a tile, which appears as an
// empty entry in the tile list.
const PlankItem kTrash{PlankItem::Kind::trash, {}};
const PlankItem kFolder{PlankItem::Kind::other, {}};

// Plank's window, which spans the work area along its edge, taking the pointer only in `shape`.
DockWindow plankWindow(Rect frame, std::optional<Rect> shape, double strut = 0,
                       StrutSide side = StrutSide::bottom) {
  // Without reserved room the side is left out as well, so the window looks like one that reserves
  // nothing, whatever side was passed.
  return {"Plank", frame, strut > 0 ? std::optional(side) : std::nullopt, strut, shape};
}
// The window is much larger than the dock drawn in it: 1440 by 140, while the pointer shape is 304
// by 60. Measuring by the frame would put the pets on empty space.
const DockWindow kPlankBottom = plankWindow({0, 0, 1440, 140}, Rect{568, 0, 304, 60});
const DockWindow kTopTint2{"Tint2", {0, 870, 1440, 30}, StrutSide::top, 30, std::nullopt};

// The reveal delay is set to 0 and both tile flags are off, unlike empty settings, where every key
// is missing and falls back.
PlankSettings plank(const char* position, const char* hideMode, int iconSize,
                    std::vector<PlankItem> items = {}) {
  return {position, hideMode, iconSize, 0, std::move(items), false, false};
}

class DockPreferencesReaderTest : public ::testing::Test {
 protected:
  FakeDockSource source;
  DockPreferencesReader reader{source};

  // Plank counts as running when its window is there, so the settings and the window are set
  // together. The top panel is added to show that it does not disturb the result.
  void runPlank(PlankSettings settings, DockWindow window = kPlankBottom) {
    source.plankSettings = std::move(settings);
    source.windows = {kTopTint2, window};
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
  // Bad values fall back one by one and leave the other keys alone. The delay is in milliseconds
  // and becomes seconds: 300 gives 0.3, and 12000 is cut to 5. A delay of 0 is valid and stays 0,
  // while negative and non-finite ones give 0.5. A tile size of 0 or less gives 48.
  const Case cases[] = {
      {"all missing", {}, DockEdge::bottom, false, 48, 0.5},
      {"left, auto, 64, 300 ms", {"left", "auto", 64, 300, {}, {}, {}}, DockEdge::left, true, 64, 0.3},
      {"intelligent hiding keeps the dock shown",
       {"right", "intelligent", 32, 0, {}, {}, {}},
       DockEdge::right,
       false,
       32,
       0},
      {"so do the dodge modes", {"bottom", "dodge-maximized", 48, {}, {}, {}, {}}, DockEdge::bottom, false,
       48, 0.5},
      {"window dodge", {"bottom", "window-dodge", 48, {}, {}, {}, {}}, DockEdge::bottom, false, 48, 0.5},
      {"other text", {"sideways", "none", {}, {}, {}, {}, {}}, DockEdge::bottom, false, 48, 0.5},
      {"tile size 0", {{}, {}, 0, 12000, {}, {}, {}}, DockEdge::bottom, false, 48, 5},
      {"negative tile size and delay", {{}, {}, -3, -1, {}, {}, {}}, DockEdge::bottom, false, 48, 0.5},
      {"delay not a number", {{}, {}, {}, nan, {}, {}, {}}, DockEdge::bottom, false, 48, 0.5},
      {"infinite delay", {{}, {}, {}, INFINITY, {}, {}, {}}, DockEdge::bottom, false, 48, 0.5},
  };
  for (const Case& c : cases) {
    runPlank(c.settings);
    const DockPreferences p = reader.read(kNoInset);
    EXPECT_EQ(p.edge, c.edge) << c.name;
    EXPECT_EQ(p.autoHides, c.autoHides) << c.name;
    EXPECT_EQ(p.tileSize, c.tileSize) << c.name;
    EXPECT_DOUBLE_EQ(p.revealDelay, c.revealDelay) << c.name;
  }
}

TEST_F(DockPreferencesReaderTest, PlankTilesAreItsItemsThenTheRunningApplications) {
  const std::vector<PlankItem> items{app("org.gnome.Nautilus"), app("firefox-esr"), kTrash,
                                     app("thunderbird"), kFolder};
  // Nautilus and firefox-esr already have items, so they add no tile. The terminal is listed twice
  // but added once, and gedit comes last. Thunderbird is not running and keeps its tile because it
  // is pinned. That makes seven tiles.
  source.running = {"org.gnome.Nautilus", "gnome-terminal", "firefox-esr", "gnome-terminal",
                    "gedit"};
  struct Case {
    const char* name;
    bool showDockItem;
    bool pinnedOnly;
    DockTiles expected;
  };
  const Case cases[] = {
      {"items, then the running applications without one",
       false,
       false,
       {"org.gnome.Nautilus", "firefox-esr", std::nullopt, "thunderbird", std::nullopt,
        "gnome-terminal", "gedit"}},
      {"Plank's own tile first",
       true,
       false,
       {std::nullopt, "org.gnome.Nautilus", "firefox-esr", std::nullopt, "thunderbird",
        std::nullopt, "gnome-terminal", "gedit"}},
      {"pinned items only",
       false,
       true,
       {"org.gnome.Nautilus", "firefox-esr", std::nullopt, "thunderbird", std::nullopt}},
  };
  for (const Case& c : cases) {
    PlankSettings settings = plank("bottom", "none", 48, items);
    settings.showDockItem = c.showDockItem;
    settings.pinnedOnly = c.pinnedOnly;
    runPlank(settings);
    EXPECT_EQ(reader.tiles(), c.expected) << c.name;
    // The count includes the tiles without an identifier, since they take up length on the dock as
    // well.
    EXPECT_EQ(reader.read(kNoInset).tileCount, int64_t(c.expected.size())) << c.name;
  }

  // Set again because the last case showed pinned items only, which would leave gedit without a
  // tile.
  runPlank(plank("bottom", "none", 48, items));
  const DockTiles tiles = reader.tiles();
  // A position is the middle of the tile as a share of the dock's length: (index + 0.5) / count.
  // Thunderbird has index 3 of 7 and so 0.5; gedit has index 6 and so about 0.93.
  EXPECT_DOUBLE_EQ(*DockPreferencesReader::position("thunderbird", tiles), 3.5 / 7);
  EXPECT_DOUBLE_EQ(*DockPreferencesReader::position("gedit", tiles), 6.5 / 7);
  EXPECT_FALSE(DockPreferencesReader::position("vlc", tiles));
}

TEST_F(DockPreferencesReaderTest, WithoutPlankTheTilesAreTheRunningApplications) {
  source.running = {"gedit", "org.gnome.Nautilus", "gedit"};
  const DockTiles running{"gedit", "org.gnome.Nautilus"};
  // Settings alone are not enough: no window has been added yet, so Plank's items and its pinned
  // application must be ignored.
  source.plankSettings = plank("left", "none", 48, {app("pinned-but-not-running"), kTrash});
  EXPECT_EQ(reader.tiles(), running) << "Plank's items count only while Plank runs";
  source.windows = {plankWindow({0, 0, 1440, 140}, Rect{568, 840, 304, 60})};
  source.plankSettings->position = "top";
  EXPECT_EQ(reader.tiles(), running) << "nor while it sits at the top";
}

TEST_F(DockPreferencesReaderTest, PositionCountsTilesWithoutIdentifiers) {
  const DockTiles tiles{"finder", "safari",     "mail",       "notes",
                        "recent", std::nullopt, std::nullopt, std::nullopt};
  // Mail has index 2 of 8, so 2.5 / 8 = 0.3125. Leaving out the three tiles without identifiers
  // would give 0.5 and send a pet to the wrong place.
  EXPECT_DOUBLE_EQ(*DockPreferencesReader::position("mail", tiles), 0.3125);
  EXPECT_FALSE(DockPreferencesReader::position("", tiles)) << "an empty id matches no tile";
}

// The walkway the pets get from the desktop's docks and panels. The Plank figures are those of
// the real Plank (five launchers) on a 1440 × 900 screen with a 30-point panel at the top.
TEST_F(DockPreferencesReaderTest, TheWalkwayLiesOnTheDockTheDesktopShows) {
  // Five launchers give a length of 5 × 1.25 × size + 4 and a thickness of 1.25 × size: 204 by 40
  // at size 32, 304 by 60 at 48 and 404 by 80 at 64.
  const auto five = std::vector<PlankItem>{app("tint2conf"), app("display-im6.q16"),
                                           app("openbox"), app("python3.11"), app("vim")};
  const DockWindow bottomPanel{"Tint2", {0, 0, 1440, 30}, StrutSide::bottom, 30, std::nullopt};
  const DockWindow halfPanel{"Tint2", {360, 0, 720, 30}, StrutSide::bottom, 30, std::nullopt};
  const DockWindow leftPanel{"Xfce4-panel", {0, 0, 40, 900}, StrutSide::left, 40, std::nullopt};
  // The reserved 90 points are counted from the screen edge and include the 30 of the panel below,
  // so the dock itself is 60 thick.
  const DockWindow dockAbovePanel{"Docky", {400, 30, 640, 60}, StrutSide::bottom, 90,
                                  std::nullopt};
  // Both the frame and the pointer shape are 200 high, so neither gives the thickness; the 70
  // reserved points do.
  const DockWindow tallFrame{"Cairo-dock", {300, 0, 840, 200}, StrutSide::bottom, 70,
                             Rect{300, 0, 840, 200}};
  // Names a side but reserves 0 points, so it must not be taken for a dock.
  const DockWindow unreserved{"Xfce4-panel", {0, 0, 40, 900}, StrutSide::left, 0, std::nullopt};

  // An empty plank means that no Plank settings exist at all. The last walkway lies on the dock's
  // outer side, which is the screen edge unless a panel sits beneath the dock.
  struct Case {
    const char* name;
    std::optional<PlankSettings> plank;
    std::vector<DockWindow> windows;
    std::vector<ScreenFrames> screens;
    DockEdge edge;
    bool autoHides;
    Rect dock;
    Walkway onDock;
    Walkway onEdge;
  };
  // A 1-point pointer shape means that the dock is hidden at the moment: its length comes from the
  // strip, its thickness from the icon size, and it counts as auto-hiding even in intelligent
  // mode. Without a shape the dock is centred in its window: 30 + 1410 / 2 − 152 = 583. On the
  // left it is centred in the 870 points below the top panel: 435 − 152 = 283. With Plank above a
  // panel the outer walkway is at y 30, not 0.
  const Case cases[] = {
      {"Plank at 48: 5 × 1.25 × 48 + 4 = 304 long, 60 thick",
       plank("bottom", "intelligent", 48, five),
       {kTopTint2, kPlankBottom},
       kTopPanel,
       DockEdge::bottom,
       false,
       {568, 0, 304, 60},
       {{568, 60}, {872, 60}},
       {{568, 0}, {872, 0}}},
      {"Plank at 32",
       plank("bottom", "intelligent", 32, five),
       {kTopTint2, plankWindow({0, 0, 1440, 93}, Rect{618, 0, 204, 40})},
       kTopPanel,
       DockEdge::bottom,
       false,
       {618, 0, 204, 40},
       {{618, 40}, {822, 40}},
       {{618, 0}, {822, 0}}},
      {"Plank at 64",
       plank("bottom", "intelligent", 64, five),
       {kTopTint2, plankWindow({0, 0, 1440, 186}, Rect{518, 0, 404, 80})},
       kTopPanel,
       DockEdge::bottom,
       false,
       {518, 0, 404, 80},
       {{518, 80}, {922, 80}},
       {{518, 0}, {922, 0}}},
      {"Plank on the left, centred in the work area below the top panel",
       plank("left", "intelligent", 48, five),
       {kTopTint2, plankWindow({0, 0, 140, 870}, Rect{0, 283, 60, 304})},
       kTopPanel,
       DockEdge::left,
       false,
       {0, 283, 60, 304},
       {{60, 283}, {60, 587}},
       {{0, 283}, {0, 587}}},
      {"Plank on the right",
       plank("right", "intelligent", 48, five),
       {kTopTint2, plankWindow({1300, 0, 140, 870}, Rect{1380, 283, 60, 304})},
       kTopPanel,
       DockEdge::right,
       false,
       {1380, 283, 60, 304},
       {{1380, 283}, {1380, 587}},
       {{1440, 283}, {1440, 587}}},
      {"Plank auto-hidden: a 1-point strip over the dock's span",
       plank("bottom", "auto", 48, five),
       {kTopTint2, plankWindow({0, 0, 1440, 140}, Rect{568, 0, 304, 1})},
       kTopPanel,
       DockEdge::bottom,
       true,
       {568, 0, 304, 60},
       {{568, 60}, {872, 60}},
       {{568, 0}, {872, 0}}},
      {"Plank auto-hiding but shown",
       plank("bottom", "auto", 48, five),
       {kTopTint2, kPlankBottom},
       kTopPanel,
       DockEdge::bottom,
       true,
       {568, 0, 304, 60},
       {{568, 60}, {872, 60}},
       {{568, 0}, {872, 0}}},
      {"Plank hidden by a window in intelligent mode hides like an auto-hiding dock",
       plank("bottom", "intelligent", 48, five),
       {kTopTint2, plankWindow({0, 0, 1440, 140}, Rect{568, 0, 304, 1})},
       kTopPanel,
       DockEdge::bottom,
       true,
       {568, 0, 304, 60},
       {{568, 60}, {872, 60}},
       {{568, 0}, {872, 0}}},
      {"Plank above a bottom panel",
       plank("bottom", "none", 48, five),
       {bottomPanel, plankWindow({0, 30, 1440, 140}, Rect{568, 30, 304, 60}, 90)},
       {{kScreen, {0, 90, 1440, 810}}},
       DockEdge::bottom,
       false,
       {568, 30, 304, 60},
       {{568, 90}, {872, 90}},
       {{568, 30}, {872, 30}}},
      {"Plank without an input shape: its tiles, centred in its window",
       plank("bottom", "intelligent", 48, five),
       {plankWindow({30, 0, 1410, 140}, std::nullopt)},
       {{kScreen, {30, 0, 1410, 900}}},
       DockEdge::bottom,
       false,
       {583, 0, 304, 60},
       {{583, 60}, {887, 60}},
       {{583, 0}, {887, 0}}},
      {"Plank at the top is no dock: the next source, here the screen's bottom edge",
       plank("top", "intelligent", 48, five),
       {kTopTint2, plankWindow({0, 730, 1440, 140}, Rect{568, 810, 304, 60})},
       kTopPanel,
       DockEdge::bottom,
       false,
       {0, 0, 1440, 0},
       {{0, 0}, {1440, 0}},
       {{0, 0}, {1440, 0}}},
      {"a half-width bottom panel",
       std::nullopt,
       {kTopTint2, halfPanel},
       {{kScreen, {0, 30, 1440, 840}}},
       DockEdge::bottom,
       false,
       {360, 0, 720, 30},
       {{360, 30}, {1080, 30}},
       {{360, 0}, {1080, 0}}},
      {"a panel below a dock is not the dock",
       std::nullopt,
       {bottomPanel, dockAbovePanel},
       {{kScreen, {0, 90, 1440, 810}}},
       DockEdge::bottom,
       false,
       {400, 30, 640, 60},
       {{400, 90}, {1040, 90}},
       {{400, 30}, {1040, 30}}},
      {"a dock window taller than the room it reserves",
       std::nullopt,
       {tallFrame},
       {{kScreen, {0, 70, 1440, 830}}},
       DockEdge::bottom,
       false,
       {300, 0, 840, 70},
       {{300, 70}, {1140, 70}},
       {{300, 0}, {1140, 0}}},
      {"a Plank window without Plank's settings: a dock like any other",
       std::nullopt,
       {plankWindow({0, 0, 1440, 140}, Rect{568, 0, 304, 60}, 60)},
       {{kScreen, {0, 60, 1440, 840}}},
       DockEdge::bottom,
       false,
       {568, 0, 304, 60},
       {{568, 60}, {872, 60}},
       {{568, 0}, {872, 0}}},
      {"a top panel is passed over",
       std::nullopt,
       {kTopTint2, leftPanel},
       {{kScreen, {40, 0, 1400, 870}}},
       DockEdge::left,
       false,
       {0, 0, 40, 900},
       {{40, 0}, {40, 900}},
       {{0, 0}, {0, 900}}},
      {"a panel that reserves nothing: the work area's inset, over the whole side",
       std::nullopt,
       {unreserved},
       {{kScreen, {0, 0, 1400, 900}}},
       DockEdge::right,
       false,
       {1400, 0, 40, 900},
       {{1400, 0}, {1400, 900}},
       {{1440, 0}, {1440, 900}}},
      {"no dock and no panel: the screen's bottom edge",
       std::nullopt,
       {},
       kNoInset,
       DockEdge::bottom,
       false,
       {0, 0, 1440, 0},
       {{0, 0}, {1440, 0}},
       {{0, 0}, {1440, 0}}},
      {"an inset of 8 or less is no dock",
       std::nullopt,
       {},
       {{kScreen, {0, 6, 1434, 894}}},
       DockEdge::bottom,
       false,
       {0, 0, 1440, 0},
       {{0, 0}, {1440, 0}},
       {{0, 0}, {1440, 0}}},
  };
  for (const Case& c : cases) {
    // Both are replaced in every case, including with nothing, so no settings or windows carry
    // over from the case before.
    source.plankSettings = c.plank;
    source.windows = c.windows;
    // Reader and layout get the same screens, because the layout looks for the dock's screen in
    // the list that the preferences were read from.
    const auto layout = DockLayout::compute(reader.read(c.screens), c.screens);
    ASSERT_TRUE(layout) << c.name;
    EXPECT_EQ(layout->edge, c.edge) << c.name;
    EXPECT_EQ(layout->autoHides, c.autoHides) << c.name;
    EXPECT_EQ(layout->screenFrame, kScreen) << c.name;
    EXPECT_EQ(layout->dockRect, c.dock) << c.name;
    EXPECT_EQ(layout->dockWalkway, c.onDock) << c.name;
    EXPECT_EQ(layout->screenEdgeWalkway, c.onEdge) << c.name;
  }
}

TEST_F(DockPreferencesReaderTest, TheWorkAreaPicksTheWidestInsetOnAnyScreen) {
  // The bottom inset of 20 is already more than 8, but the search must not stop there: the second
  // screen's left inset is 1490 − 1440 = 50 and wins.
  const std::vector<ScreenFrames> screens{
      {kScreen, {0, 20, 1440, 880}},                   // bottom 20
      {{1440, 0, 1920, 1080}, {1490, 0, 1870, 1080}},  // left 50
  };
  EXPECT_EQ(reader.read(screens).edge, DockEdge::left);
}

TEST_F(DockPreferencesReaderTest, ADockOnTheSecondScreenIsPlacedOnThatScreen) {
  // Neither screen has an inset, so Plank's window is the one thing that tells which screen the
  // dock is on. Going by insets would settle on the first.
  const std::vector<ScreenFrames> screens{{kScreen, kScreen},
                                          {{1440, 0, 1920, 1080}, {1440, 0, 1920, 1080}}};
  // One tile gives 1.25 × 48 + 4 = 64 points. Centred on the second screen at 1440 + 960 = 2400,
  // the dock runs from 2368 to 2432.
  runPlank(plank("bottom", "intelligent", 48, {app("vim")}),
           plankWindow({1440, 0, 1920, 140}, Rect{2368, 0, 64, 60}));
  const auto layout = DockLayout::compute(reader.read(screens), screens);
  ASSERT_TRUE(layout);
  EXPECT_EQ(layout->screenFrame, (Rect{1440, 0, 1920, 1080}));
  EXPECT_EQ(layout->dockWalkway, (Walkway{{2368, 60}, {2432, 60}}));
}

}  // namespace
}  // namespace kibblet
