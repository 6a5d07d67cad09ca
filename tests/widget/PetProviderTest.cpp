/*
 * Tests how the widget gets its data: loadSnapshot reads a JSON file from a folder, and
 * PetProvider turns the result into dated entries, using the sample snapshot when there is none.
 * Each file test works in its own temporary folder, and the clock is passed in so that dates can
 * be compared exactly. Some tests replace the file reader with a callback to see whether and when
 * a load takes place.
 */
#include "widget/PetProvider.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <QTemporaryDir>
#include <QTimeZone>

#include "WidgetTesting.h"
#include "widget/SnapshotFile.h"

using namespace kibblet;
using kibblet::widget_testing::writeSnapshotFile;

namespace {

// A wall clock one second later at every reading, to tell the readings apart.
class TickingClock final : public platform::WallClock {
 public:
  explicit TickingClock(QDateTime start) : next_(std::move(start)) {}
  // now() is const in the interface, so the count and the next time are mutable.
  QDateTime now() const override {
    const QDateTime t = next_;
    next_ = next_.addSecs(1);
    ++readings;
    return t;
  }
  QTimeZone zone() const override { return QTimeZone::utc(); }
  mutable int readings = 0;

 private:
  mutable QDateTime next_;
};

const QDateTime kStart(QDate(2026, 3, 5), QTime(9, 30), QTimeZone::utc());

// The members are initialised in the order they are declared, and each path is built from the one
// before it, so root must stay first.
struct SnapshotFileTest : ::testing::Test {
  QTemporaryDir root;
  QString folder = root.path() + "/Kibblet/Shared";
  QString file = folder + "/WidgetSnapshot.json";
};

}  // namespace

TEST(SampleSnapshot, IsTheHappyFullPet) {
  const WidgetSnapshot& s = sampleSnapshot();
  EXPECT_EQ(s.mood, "Your pet is happy and full");
  EXPECT_EQ(s.percent, 82);
  EXPECT_FALSE(s.wish.has_value());
  EXPECT_EQ(s.today, "Today: 2 treats and a belly rub.");
}

TEST_F(SnapshotFileTest, ReadsWhatTheFileHoldsAndNothingWhenItCannot) {
  struct Case {
    const char* name;
    // A null pointer and an empty string are different cases: the first leaves no file, the second
    // writes one of zero bytes.
    const char* bytes;  // nullptr: no file
    std::optional<WidgetSnapshot> expected;
  };
  const WidgetSnapshot full{"Biscuit is over the moon", 95, QString("Wants to play fetch"),
                            "Monday: 3 treats."};
  // mood, percent and today are required and percent must be a whole number, while a missing wish
  // is simply empty. Unknown keys are ignored and percent is not limited to 0 to 100: -7 and 250
  // come through unchanged.
  const Case cases[] = {
      {"no file", nullptr, std::nullopt},
      {"empty file", "", std::nullopt},
      {"not JSON", "{\"mood\":", std::nullopt},
      {"an array", "[1,2]", std::nullopt},
      {"mood missing", R"({"percent":5,"today":"t"})", std::nullopt},
      {"percent missing", R"({"mood":"m","today":"t"})", std::nullopt},
      {"today missing", R"({"mood":"m","percent":5})", std::nullopt},
      {"percent as text", R"({"mood":"m","percent":"82","today":"t"})", std::nullopt},
      {"percent not whole", R"({"mood":"m","percent":82.5,"today":"t"})", std::nullopt},
      {"all keys",
       R"({"mood":"Biscuit is over the moon","percent":95,"wish":"Wants to play fetch","today":"Monday: 3 treats."})",
       full},
      {"no wish", R"({"today":"t","percent":-7,"mood":"m"})",
       WidgetSnapshot{"m", -7, std::nullopt, "t"}},
      {"extra keys", R"({"mood":"m","percent":250,"today":"t","hat":"party","version":2})",
       WidgetSnapshot{"m", 250, std::nullopt, "t"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Removes what the previous case wrote, or the cases that expect nothing could read an older
    // file.
    QFile::remove(file);
    if (c.bytes) {
      ASSERT_TRUE(writeSnapshotFile(folder, c.bytes));
    }
    EXPECT_EQ(loadSnapshot(folder), c.expected);

    const platform::FixedWallClock clock(kStart, QTimeZone::utc());
    const PetProvider provider(clock, folder);
    // The same input seen through the provider: where loadSnapshot gives nullopt, the entry holds
    // the sample instead.
    EXPECT_EQ(provider.timeline().entries.at(0).snapshot, c.expected.value_or(sampleSnapshot()));
  }
}

TEST_F(SnapshotFileTest, NoFolderOrAnUnreadableFileGivesNothing) {
  EXPECT_FALSE(loadSnapshot(QString()).has_value());
  EXPECT_FALSE(loadSnapshot(root.path() + "/missing").has_value());
  // A folder where the file should be cannot be read as one.
  ASSERT_TRUE(QDir().mkpath(file));
  // Every obstacle in this test sits at the very path the reader opens, so each one has to be
  // removed before the next can be created.
  EXPECT_FALSE(loadSnapshot(folder).has_value());
  // Neither a FIFO (which would block the open) nor a link to an endless device is read.
  ASSERT_TRUE(QDir().rmdir(file));
  ASSERT_EQ(::mkfifo(QFile::encodeName(file).constData(), 0600), 0);
  EXPECT_FALSE(loadSnapshot(folder).has_value());
  ASSERT_TRUE(QFile::remove(file));
  ASSERT_TRUE(QFile::link("/dev/zero", file));
  EXPECT_FALSE(loadSnapshot(folder).has_value());
}

TEST_F(SnapshotFileTest, EveryRequestReadsTheFileAgain) {
  const platform::FixedWallClock clock(kStart, QTimeZone::utc());
  // One provider is kept through all the changes below. If it held on to its first result, the
  // later expectations would fail.
  const PetProvider provider(clock, folder);
  EXPECT_EQ(provider.snapshot(false).snapshot, sampleSnapshot());
  ASSERT_TRUE(writeSnapshotFile(folder, widget_testing::wishful().encode()));
  EXPECT_EQ(provider.snapshot(false).snapshot, widget_testing::wishful());
  EXPECT_EQ(provider.timeline().entries.at(0).snapshot, widget_testing::wishful());
  // The sample encodes its percent as 82, so replacing that text gives a valid file that differs
  // from the fallback sample in this value.
  ASSERT_TRUE(writeSnapshotFile(folder, sampleSnapshot().encode().replace("82", "40")));
  EXPECT_EQ(provider.timeline().entries.at(0).snapshot.percent, 40);
}

TEST(PetProvider, PlaceholderAndPreviewShowTheSampleEvenWithASnapshot) {
  int loads = 0;
  const platform::FixedWallClock clock(kStart, QTimeZone::utc());
  // Passes a loader in place of a folder, which lets the test count the loads.
  const PetProvider provider(clock, [&] {
    ++loads;
    return std::optional(widget_testing::wishful());
  });
  EXPECT_EQ(provider.placeholder(), (PetEntry{kStart, sampleSnapshot()}));
  EXPECT_EQ(provider.snapshot(true), (PetEntry{kStart, sampleSnapshot()}));
  // The placeholder and the preview must not touch the loader at all, not merely ignore what it
  // returns.
  EXPECT_EQ(loads, 0);
  EXPECT_EQ(provider.snapshot(false), (PetEntry{kStart, widget_testing::wishful()}));
  EXPECT_EQ(loads, 1);
}

// One entry dated at the first reading of the clock, renewed 900 s after a second reading.
TEST(PetProvider, TimelineHasOneEntryNowAndReloadsAfter900Seconds) {
  const TickingClock clock(kStart);
  // Starts at -1, a value the clock's count never has, so a loader that was not called cannot pass
  // for one called before any reading.
  int readingsAtLoad = -1;
  const PetProvider provider(clock, [&] {
    readingsAtLoad = clock.readings;
    return std::optional(widget_testing::wishful());
  });
  const PetTimeline timeline = provider.timeline();
  ASSERT_EQ(timeline.entries.size(), 1u);
  EXPECT_EQ(timeline.entries[0], (PetEntry{kStart, widget_testing::wishful()}));
  EXPECT_EQ(readingsAtLoad, 1);  // the time was taken before the file was read
  EXPECT_EQ(clock.readings, 2);
  // The second reading is one second after the first, so the reload falls at 9:30:00 plus 901
  // seconds, 9:45:01. Reusing the entry's own date would give 9:45:00 and fail.
  EXPECT_EQ(timeline.reloadAfter, kStart.addSecs(1 + 900));
  EXPECT_EQ(PetProvider::kReloadSeconds, 900);
}
