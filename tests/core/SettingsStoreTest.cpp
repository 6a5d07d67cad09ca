/*
 * Checks how settings are read, normalised, written and announced. A SettingsStore is built over a
 * UserDefaults, usually in memory, and a fixed clock; loading corrects odd values in memory only,
 * while setters write to the defaults straight away. Tests look at both sides, the store's getters
 * and the raw stored values, and build a second store on the same defaults to see what a reload
 * gives. Watch counts notifications, since setters differ in whether an unchanged value is
 * announced.
 */
#include "core/SettingsStore.h"

#include <gtest/gtest.h>

#include <QJsonArray>
#include <QTemporaryDir>
#include <cmath>
#include <functional>
#include <limits>

#include "tests/core/DateTesting.h"

using namespace kibblet;
using kibblet::platform::FixedWallClock;
using kibblet::platform::UserDefaults;
using kibblet::testing::localTime;
using kibblet::testing::zone;

namespace {

// NaN is not equal even to itself, so tests that use it cannot rely on plain comparison.
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr double kInf = std::numeric_limits<double>::infinity();

struct SettingsTest : ::testing::Test {
  // Noon is well clear of 05:00, where the pet day turns; tests about days set their own time and
  // zone.
  FixedWallClock clock{localTime("2025-06-01T12:00", zone("Europe/Berlin")), zone("Europe/Berlin")};

  // Counts the notifications of one reading, re-arming after each, like the observation loops.
  struct Watch {
    int count = 0;
    std::function<void()> read;
    void arm() {
      // Tracking ends with the first change, so the callback arms it again, which also runs read
      // once more. The callback holds this, so a Watch must stay in place for as long as the store
      // may still change.
      platform::track(read, [this] {
        ++count;
        arm();
      });
    }
  };
};

}  // namespace

TEST_F(SettingsTest, EmptyDefaultsGiveTheOutOfTheBoxSettingsAndWriteNothing) {
  QTemporaryDir dir;
  const QString path = dir.path() + "/settings.json";
  // Backed by a real path, unlike most tests here, so that the last check can see whether a file
  // was created.
  auto defaults = UserDefaults::atFile(path);
  SettingsStore s(*defaults, clock);
  EXPECT_TRUE(s.isPetVisible());
  EXPECT_TRUE(s.hideDockIcon());
  EXPECT_FALSE(s.reducesMotion());
  EXPECT_TRUE(s.showsTaskBar());
  EXPECT_FALSE(s.playsSounds());
  EXPECT_EQ(s.soundVolume(), 0.6);
  EXPECT_EQ(s.petSize(), PetSize::regular);
  EXPECT_EQ(s.wardrobe(), Wardrobe::nothing());
  EXPECT_EQ(s.bedtimeMinutes(), 1350);
  EXPECT_EQ(s.squad(), QStringList{"corgi"});
  EXPECT_TRUE(s.petNames().isEmpty());
  const std::set<Reaction> off = {Reaction::focusMode, Reaction::downloads, Reaction::bedtime,
                                  Reaction::meetings};
  // 31 reactions less the four that start switched off.
  EXPECT_EQ(s.enabledReactions().size(), 27u);
  for (Reaction r : allReactions())
    EXPECT_EQ(s.enabledReactions().count(r), off.count(r) ? 0u : 1u);
  EXPECT_FALSE(QFile::exists(path));  // the registered defaults stay in memory
}

TEST_F(SettingsTest, StoredValuesAreNormalisedOnLoad) {
  struct Row {
    const char* what;
    QJsonObject stored;
    std::function<void(const SettingsStore&)> expect;
  };
  // These helpers return the check for a row. The expected value is captured by copy because the
  // parameter is gone by the time the check runs.
  auto volume = [](double v) {
    return [v](const SettingsStore& s) { EXPECT_EQ(s.soundVolume(), v); };
  };
  auto bedtime = [](int64_t v) {
    return [v](const SettingsStore& s) { EXPECT_EQ(s.bedtimeMinutes(), v); };
  };
  auto size = [](PetSize v) { return [v](const SettingsStore& s) { EXPECT_EQ(s.petSize(), v); }; };
  auto wardrobe = [](Wardrobe v) {
    return [v](const SettingsStore& s) { EXPECT_EQ(s.wardrobe(), v); };
  };
  auto squad = [](QStringList v) {
    return [v](const SettingsStore& s) { EXPECT_EQ(s.squad(), v); };
  };
  // Finite numbers out of range are clamped, so a bedtime of 2000 becomes 1439, the last minute of
  // the day; the wrong type, NaN, infinity or a fractional minute gives the default instead.
  // Squads lose retired ids first and then keep just the first pet: sketch-cat, corgi, folder:Rex
  // leaves corgi. The single petID counts only when squad is missing or not a list of strings. One
  // bad entry in petNames drops all the names.
  const Row rows[] = {
      {"volume above 1", {{"soundVolume", 1.7}}, volume(1)},
      {"volume below 0", {{"soundVolume", -0.2}}, volume(0)},
      {"volume inside", {{"soundVolume", 0.25}}, volume(0.25)},
      {"volume NaN", {{"soundVolume", kNaN}}, volume(0.6)},
      {"volume infinite", {{"soundVolume", kInf}}, volume(0.6)},
      {"volume as text", {{"soundVolume", "loud"}}, volume(0.6)},
      {"bedtime above the day", {{"bedtime", 2000}}, bedtime(1439)},
      {"bedtime negative", {{"bedtime", -5}}, bedtime(0)},
      {"bedtime last minute", {{"bedtime", 1439}}, bedtime(1439)},
      {"bedtime fractional", {{"bedtime", 600.5}}, bedtime(1350)},
      {"bedtime as text", {{"bedtime", "22:30"}}, bedtime(1350)},
      {"size jumbo", {{"petSize", "jumbo"}}, size(PetSize::big)},
      {"size mini", {{"petSize", "mini"}}, size(PetSize::mini)},
      {"size of no case", {{"petSize", "Big"}}, size(PetSize::regular)},
      {"size as number", {{"petSize", 2}}, size(PetSize::regular)},
      {"wardrobe outfit", {{"wardrobe", "bowTie"}}, wardrobe(Wardrobe::wearing(Outfit::bowTie))},
      {"wardrobe surprise", {{"wardrobe", "surprise"}}, wardrobe(Wardrobe::surprise())},
      {"wardrobe capitalised", {{"wardrobe", "Surprise"}}, wardrobe(Wardrobe::nothing())},
      {"wardrobe as Boolean", {{"wardrobe", true}}, wardrobe(Wardrobe::nothing())},
      {"legacy retired pet", {{"petID", "dog"}}, squad({"corgi"})},
      {"legacy pack pet", {{"petID", "folder:Rex"}}, squad({"folder:Rex"})},
      {"legacy of the wrong type", {{"petID", 3}}, squad({"corgi"})},
      {"retired and repeated",
       {{"squad", QJsonArray{"sketch-cat", "corgi", "folder:Rex"}}},
       squad({"corgi"})},
      {"first pet kept", {{"squad", QJsonArray{"folder:Rex", "corgi"}}}, squad({"folder:Rex"})},
      {"each retired id", {{"squad", QJsonArray{"cat"}}}, squad({"corgi"})},
      {"empty squad", {{"squad", QJsonArray{}}}, squad({"corgi"})},
      {"squad beats legacy",
       {{"squad", QJsonArray{"folder:A"}}, {"petID", "folder:B"}},
       squad({"folder:A"})},
      {"squad not all strings falls back to legacy",
       {{"squad", QJsonArray{"folder:A", 1}}, {"petID", "folder:B"}},
       squad({"folder:B"})},
      {"squad as a string", {{"squad", "folder:A"}}, squad({"corgi"})},
      {"names",
       {{"petNames", QJsonObject{{"corgi", "Biscuit"}}}},
       [](const SettingsStore& s) { EXPECT_EQ(s.petName("corgi"), QString("Biscuit")); }},
      {"names not all strings",
       {{"petNames", QJsonObject{{"corgi", "Biscuit"}, {"x", 1}}}},
       [](const SettingsStore& s) { EXPECT_TRUE(s.petNames().isEmpty()); }},
      {"names as a list",
       {{"petNames", QJsonArray{"Biscuit"}}},
       [](const SettingsStore& s) { EXPECT_TRUE(s.petNames().isEmpty()); }},
      {"Booleans of the wrong type read as their defaults",
       {{"isPetVisible", "no"},
        {"hideDockIcon", 0},
        {"showsTaskBar", QJsonValue::Null},
        {"playsSounds", "yes"},
        {"reducesMotion", 1}},
       [](const SettingsStore& s) {
         // Numbers do not pass for Booleans: hideDockIcon stored as 0 stays true and reducesMotion
         // stored as 1 stays false.
         EXPECT_TRUE(s.isPetVisible());
         EXPECT_TRUE(s.hideDockIcon());
         EXPECT_TRUE(s.showsTaskBar());
         EXPECT_FALSE(s.playsSounds());
         EXPECT_FALSE(s.reducesMotion());
       }},
      {"stored Booleans",
       {{"isPetVisible", false},
        {"hideDockIcon", false},
        {"playsSounds", true},
        {"reducesMotion", true},
        {"showsTaskBar", false}},
       [](const SettingsStore& s) {
         // Each stored value is the opposite of its default, so a setting that was not read from
         // the defaults would show.
         EXPECT_FALSE(s.isPetVisible());
         EXPECT_FALSE(s.hideDockIcon());
         EXPECT_TRUE(s.playsSounds());
         EXPECT_TRUE(s.reducesMotion());
         EXPECT_FALSE(s.showsTaskBar());
       }},
      {"reaction switches",
       {{"reaction.music", false}, {"reaction.meetings", true}, {"reaction.typing", "off"}},
       [](const SettingsStore& s) {
         EXPECT_EQ(s.enabledReactions().count(Reaction::music), 0u);
         EXPECT_EQ(s.enabledReactions().count(Reaction::meetings), 1u);
         // "off" is text, not a Boolean, so typing keeps its default and stays on.
         EXPECT_EQ(s.enabledReactions().count(Reaction::typing), 1u);
         // Still 27: music went out and meetings came in.
         EXPECT_EQ(s.enabledReactions().size(), 27u);
       }},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.what);
    auto defaults = UserDefaults::inMemory(r.stored);
    SettingsStore s(*defaults, clock);
    r.expect(s);
    // Nothing is written back: every stored key keeps its old form, and nothing is added.
    for (auto it = r.stored.begin(); it != r.stored.end(); ++it) {
      // Read from the defaults and not from the store, as the store already holds the corrected
      // value.
      const QJsonValue now = defaults->value(it.key());
      // The stored NaN would fail an equality check even when untouched, so it is tested by kind.
      if (it.value().isDouble() && std::isnan(it.value().toDouble()))
        EXPECT_TRUE(std::isnan(now.toDouble()));
      else
        EXPECT_EQ(now, it.value()) << it.key().toStdString();
    }
    // Covers keys the row did not set. adoptedDay is among them because asking for that day writes
    // it, which merely loading must not do.
    for (const char* key : {"isPetVisible", "hideDockIcon", "reducesMotion", "showsTaskBar",
                            "playsSounds", "soundVolume", "petSize", "wardrobe", "bedtime", "squad",
                            "petNames", "reaction.music", "adoptedDay"})
      EXPECT_EQ(defaults->isStored(key), r.stored.contains(key)) << key;
  }
}

TEST_F(SettingsTest, SettersWriteEveryTimeAndNotifyOnlyOnChange) {
  struct Row {
    const char* key;
    std::function<void(SettingsStore&)> read, setSame, setOther;
    QJsonValue sameForm, otherForm;
  };
  // setSame passes the default, so it changes nothing even though the key is not stored yet.
  // sameForm and otherForm are the JSON expected in the defaults; enums and outfits are stored by
  // name. Values go in as given even where loading would correct them: 1.7 and 2000 are written
  // unchanged.
  const Row rows[] = {
      {"isPetVisible", [](SettingsStore& s) { (void)s.isPetVisible(); },
       [](SettingsStore& s) { s.setPetVisible(true); },
       [](SettingsStore& s) { s.setPetVisible(false); }, true, false},
      {"hideDockIcon", [](SettingsStore& s) { (void)s.hideDockIcon(); },
       [](SettingsStore& s) { s.setHideDockIcon(true); },
       [](SettingsStore& s) { s.setHideDockIcon(false); }, true, false},
      {"reducesMotion", [](SettingsStore& s) { (void)s.reducesMotion(); },
       [](SettingsStore& s) { s.setReducesMotion(false); },
       [](SettingsStore& s) { s.setReducesMotion(true); }, false, true},
      {"showsTaskBar", [](SettingsStore& s) { (void)s.showsTaskBar(); },
       [](SettingsStore& s) { s.setShowsTaskBar(true); },
       [](SettingsStore& s) { s.setShowsTaskBar(false); }, true, false},
      {"playsSounds", [](SettingsStore& s) { (void)s.playsSounds(); },
       [](SettingsStore& s) { s.setPlaysSounds(false); },
       [](SettingsStore& s) { s.setPlaysSounds(true); }, false, true},
      // The setters do not clamp.
      {"soundVolume", [](SettingsStore& s) { (void)s.soundVolume(); },
       [](SettingsStore& s) { s.setSoundVolume(0.6); },
       [](SettingsStore& s) { s.setSoundVolume(1.7); }, 0.6, 1.7},
      {"petSize", [](SettingsStore& s) { (void)s.petSize(); },
       [](SettingsStore& s) { s.setPetSize(PetSize::regular); },
       [](SettingsStore& s) { s.setPetSize(PetSize::big); }, "regular", "big"},
      {"wardrobe", [](SettingsStore& s) { (void)s.wardrobe(); },
       [](SettingsStore& s) { s.setWardrobe(Wardrobe::nothing()); },
       [](SettingsStore& s) { s.setWardrobe(Wardrobe::wearing(Outfit::heartGlasses)); }, "nothing",
       "heartGlasses"},
      {"bedtime", [](SettingsStore& s) { (void)s.bedtimeMinutes(); },
       [](SettingsStore& s) { s.setBedtimeMinutes(1350); },
       [](SettingsStore& s) { s.setBedtimeMinutes(2000); }, 1350, 2000},
      {"squad", [](SettingsStore& s) { (void)s.squad(); },
       [](SettingsStore& s) { s.setSquad({"corgi"}); },
       [](SettingsStore& s) {
         // Neither the retired id nor the repeat is removed on the way in.
         s.setSquad({"dog", "dog"});
       },
       QJsonArray{"corgi"}, QJsonArray{"dog", "dog"}},
      {"petNames", [](SettingsStore& s) { (void)s.petNames(); },
       [](SettingsStore& s) { s.setPetNames({}); },
       [](SettingsStore& s) {
         // The spaces stay, both in the store and in the defaults.
         s.setPetNames({{"corgi", "  Rex  "}});
       },
       QJsonObject{}, QJsonObject{{"corgi", "  Rex  "}}},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.key);
    auto defaults = UserDefaults::inMemory();
    SettingsStore s(*defaults, clock);
    // Reads through the row's getter, so it reacts to that one setting and would miss a
    // notification sent for another.
    Watch watch{0, [&] { r.read(s); }};
    watch.arm();
    r.setSame(s);
    EXPECT_EQ(watch.count, 0);
    EXPECT_TRUE(defaults->isStored(r.key));  // written although unchanged
    EXPECT_EQ(defaults->value(r.key), r.sameForm);
    r.setOther(s);
    EXPECT_EQ(watch.count, 1);
    EXPECT_EQ(defaults->value(r.key), r.otherForm);
    // The second call with the same value is no longer a change, so the count stays at 1.
    r.setOther(s);
    EXPECT_EQ(watch.count, 1);
  }
}

TEST_F(SettingsTest, VolumeThatIsNotANumberAlwaysNotifiesAndReloadsAsTheDefault) {
  auto defaults = UserDefaults::inMemory();
  SettingsStore s(*defaults, clock);
  Watch watch{0, [&] { (void)s.soundVolume(); }};
  watch.arm();
  // NaN differs from itself, so a check for change sees one each time: two calls, two
  // notifications.
  s.setSoundVolume(kNaN);
  s.setSoundVolume(kNaN);
  EXPECT_EQ(watch.count, 2);
  // A second store on the same defaults goes through loading, where a volume that is not finite
  // becomes 0.6.
  EXPECT_EQ(SettingsStore(*defaults, clock).soundVolume(), 0.6);

  // Through the file, too.
  QTemporaryDir dir;
  // JSON has no way to write NaN as a number, so the path through a file is tried separately from
  // the one in memory.
  auto file = UserDefaults::atFile(dir.path() + "/settings.json");
  SettingsStore(*file, clock).setSoundVolume(kNaN);
  auto reopened = UserDefaults::atFile(dir.path() + "/settings.json");
  EXPECT_EQ(SettingsStore(*reopened, clock).soundVolume(), 0.6);
}

TEST_F(SettingsTest, ReactionSwitches) {
  auto defaults = UserDefaults::inMemory();
  SettingsStore s(*defaults, clock);
  Watch watch{0, [&] { (void)s.enabledReactions(); }};
  watch.arm();

  s.setReaction(Reaction::music, false);
  EXPECT_EQ(watch.count, 1);
  EXPECT_EQ(s.enabledReactions().count(Reaction::music), 0u);
  EXPECT_EQ(defaults->value("reaction.music"), QJsonValue(false));
  s.setReaction(Reaction::music, false);  // announced even when nothing changed
  EXPECT_EQ(watch.count, 2);

  // Meetings start switched off, so this stores a true where the default is false; it is also the
  // third notification.
  s.setReaction(Reaction::meetings, true);
  EXPECT_EQ(defaults->value("reaction.meetings"), QJsonValue(true));
  // The reloaded store rebuilds the set from the two stored switches and the defaults for the
  // rest.
  EXPECT_EQ(SettingsStore(*defaults, clock).enabledReactions(), s.enabledReactions());

  // A whole new set notifies when it differs and writes nothing.
  std::set<Reaction> only = {Reaction::typing};
  s.setEnabledReactions(only);
  // Two for music, one for meetings and one for the new set.
  EXPECT_EQ(watch.count, 4);
  s.setEnabledReactions(only);
  EXPECT_EQ(watch.count, 4);
  // Idle is off in memory now but no switch was stored for it, so a reload would bring its
  // default, on, back.
  EXPECT_FALSE(defaults->isStored("reaction.idle"));
}

TEST_F(SettingsTest, NamesKeepTwentyFourUserPerceivedCharacters) {
  // Three emoji held together by two joiners: five code points and eight UTF-16 units, but one
  // character to the reader. Counting units would cut it apart.
  const QString family = QString::fromUtf8("\U0001F468\u200D\U0001F469\u200D\U0001F467");
  // A plain e followed by a combining accent, two units for one character.
  const QString eAcute = QString::fromUtf8("e\u0301");
  // Two regional indicators make one flag; cutting between them would leave half a flag.
  const QString flag = QString::fromUtf8("\U0001F1EF\U0001F1F5");
  struct Row {
    const char* what;
    QString name;
    std::optional<QString> stored;
  };
  // The cut to 24 comes before the test for blank: 24 spaces and "Rex" are cut to spaces alone, so
  // the name is removed. An empty stored value means that no entry is left.
  const Row rows[] = {
      {"30 letters", QString(30, 'a'), QString(24, 'a')},
      {"exactly 24", QString(24, 'b'), QString(24, 'b')},
      {"joined emoji", family.repeated(30), family.repeated(24)},
      {"combining marks", eAcute.repeated(25), eAcute.repeated(24)},
      {"a joined emoji across the limit is kept whole", QString(23, 'c') + family + "d",
       QString(23, 'c') + family},
      {"flags", flag.repeated(24) + "!", flag.repeated(24)},
      {"stored untrimmed", "  Rex  ", QString("  Rex  ")},
      {"blank", "   \n\t", std::nullopt},
      {"blank within the limit", QString(24, ' ') + "Rex", std::nullopt},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.what);
    // Starts with a name, so that a blank one has something to remove and each row is a real
    // change.
    auto defaults = UserDefaults::inMemory({{"petNames", QJsonObject{{"corgi", "Old"}}}});
    SettingsStore s(*defaults, clock);
    Watch watch{0, [&] { (void)s.petNames(); }};
    watch.arm();
    s.setPetName(r.name, "corgi");
    EXPECT_EQ(watch.count, 1);
    EXPECT_EQ(s.petName("corgi"), r.stored);
    // A missing entry reads as an empty string here, so the next line is needed to tell a removed
    // name from one stored empty.
    EXPECT_EQ(defaults->dictionary("petNames")->value("corgi"), r.stored.value_or(QString()));
    EXPECT_EQ(defaults->dictionary("petNames")->contains("corgi"), r.stored.has_value());
  }

  // Setting the same name again still announces it.
  auto defaults = UserDefaults::inMemory();
  SettingsStore s(*defaults, clock);
  s.setPetName("Rex", "corgi");
  Watch watch{0, [&] { (void)s.petNames(); }};
  watch.arm();
  // Unlike setPetNames, which stays silent when the names are equal, setting a single name is
  // announced each time.
  s.setPetName("Rex", "corgi");
  EXPECT_EQ(watch.count, 1);
}

TEST_F(SettingsTest, DisplayNameCutsThenTrims) {
  const QString family = QString::fromUtf8("\U0001F468\u200D\U0001F469\u200D\U0001F467");
  // Put straight into the defaults, past the limit in setPetName, so displayName has to do the
  // cutting itself.
  auto defaults = UserDefaults::inMemory({{"petNames", QJsonObject{
                                                           {"a", " Biscuit \n"},
                                                           {"b", QString(23, 'x') + " tail"},
                                                           {"c", "   "},
                                                           {"d", family.repeated(26)},
                                                       }}});
  SettingsStore s(*defaults, clock);
  EXPECT_EQ(s.displayName("a"), QString("Biscuit"));
  // 24 characters are the 23 letters and the space, and trimming then drops the space. Trimming
  // first would leave that space at the end.
  EXPECT_EQ(s.displayName("b"), QString(23, 'x'));
  EXPECT_EQ(s.displayName("c"), std::nullopt);
  EXPECT_EQ(s.displayName("d"), family.repeated(24));
  EXPECT_EQ(s.displayName("none"), std::nullopt);
  // The stored name keeps its spaces; only the displayed one is trimmed.
  EXPECT_EQ(s.petName("a"), QString(" Biscuit \n"));
}

TEST_F(SettingsTest, ToggleSquadMember) {
  auto defaults = UserDefaults::inMemory();
  SettingsStore s(*defaults, clock);
  Watch watch{0, [&] { (void)s.squad(); }};
  watch.arm();
  // The only member cannot be toggled away, so the squad does not become empty. Nothing is
  // announced, but the squad is still written, as the defaults held none before.
  s.toggleSquadMember("corgi");
  EXPECT_EQ(s.squad(), QStringList{"corgi"});
  EXPECT_EQ(watch.count, 0);
  EXPECT_EQ(defaults->strings("squad"), QStringList{"corgi"});
  s.toggleSquadMember("folder:Rex");
  // Toggling another pet takes the place of the present one and does not add to it.
  EXPECT_EQ(s.squad(), QStringList{"folder:Rex"});
  EXPECT_EQ(watch.count, 1);
  EXPECT_EQ(defaults->strings("squad"), QStringList{"folder:Rex"});
}

TEST_F(SettingsTest, AdoptedDayComesFromTheSettingsFileAndStaysFixed) {
  const QTimeZone newYork = zone("America/New_York");
  clock.setZone(newYork);
  clock.set(localTime("2025-03-12T09:00", newYork));
  auto defaults = UserDefaults::inMemory();
  // Two days before the clock, so a day taken from the clock by mistake would come out as 12
  // March.
  defaults->setCreationTimeForTesting(localTime("2025-03-10T03:00", newYork));
  SettingsStore s(*defaults, clock);
  EXPECT_EQ(s.adoptedDay(), "2025-03-09");  // before 05:00 belongs to the day before
  // The first question stores the answer, which is what keeps it fixed when the creation time
  // changes below.
  EXPECT_EQ(defaults->string("adoptedDay"), QString("2025-03-09"));
  defaults->setCreationTimeForTesting(localTime("2025-03-11T12:00", newYork));
  EXPECT_EQ(s.adoptedDay(), "2025-03-09");

  // A stored day is returned as it is.
  auto odd = UserDefaults::inMemory({{"adoptedDay", "someday"}});
  EXPECT_EQ(SettingsStore(*odd, clock).adoptedDay(), "someday");
}

TEST_F(SettingsTest, InstallDateFallsBackToNowAndIsNeverLater) {
  const QTimeZone tokyo = zone("Asia/Tokyo");
  clock.setZone(tokyo);
  // Before 05:00 in Tokyo, so the pet day is still that of 31 May.
  clock.set(localTime("2025-06-01T04:00", tokyo));
  auto unknown = UserDefaults::inMemory();
  SettingsStore s(*unknown, clock);
  // No creation time is known for these defaults, so the clock's present time stands in.
  EXPECT_EQ(s.installDate(), clock.now());
  EXPECT_EQ(s.adoptedDay(), "2025-05-31");

  auto future = UserDefaults::inMemory();
  // Two days ahead of the clock, as after the clock was set back; the install date is held to the
  // present.
  future->setCreationTimeForTesting(localTime("2025-06-03T12:00", tokyo));
  EXPECT_EQ(SettingsStore(*future, clock).installDate(), clock.now());
}

TEST_F(SettingsTest, DayMarkers) {
  auto defaults = UserDefaults::inMemory({{"bedtimeDay", "2025-06-01"}});
  SettingsStore s(*defaults, clock);
  EXPECT_TRUE(s.isBedtimeDone("2025-06-01"));
  EXPECT_FALSE(s.isBedtimeDone("2025-06-02"));
  // The temporary defaults live until the end of the full expression, long enough for the store
  // built on them. With no marker stored, no day counts as done.
  EXPECT_FALSE(SettingsStore(*UserDefaults::inMemory(), clock).isBedtimeDone("2025-06-01"));

  // True means this call is the first for that day. It stores the day at once, so the same
  // question on the next line gives false.
  EXPECT_TRUE(s.markGreeted("2025-06-01"));
  EXPECT_FALSE(s.markGreeted("2025-06-01"));
  EXPECT_EQ(defaults->string("greetedDay"), QString("2025-06-01"));
  EXPECT_TRUE(s.markGreeted("2025-06-02"));
  // One key holds the latest greeted day, so the new day replaces the old one.
  EXPECT_EQ(defaults->string("greetedDay"), QString("2025-06-02"));
}
