// The diary file: its exact form, loading, the debounced save and what happens to a file that
// does not load.
#include <gtest/gtest.h>

#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>
#include <limits>
#include <sys/stat.h>

#include "core/PetDiary.h"
#include "platform/fake/VirtualScheduler.h"
#include "tests/diary/DiaryTesting.h"

using namespace kibblet;
using kibblet::testing::readFile;
using kibblet::testing::writeFile;

namespace {

// GoogleTest builds a new fixture for each test, so every test has its own temporary folder and
// its own clock. The order of the members matters: folder is built from root, file from folder,
// and the scheduler takes the clock, so each must be declared after what it uses. The data folder
// itself is not created here; a test that needs it calls putFile or mkpath.
struct DiaryFileTest : ::testing::Test {
  QTemporaryDir root;
  QString folder = root.path() + "/data/Kibblet";
  QString file = folder + "/Diary.json";
  platform::ManualClock clock{500.0};
  platform::VirtualScheduler scheduler{clock};

  // Each call builds a new diary on the same path, so open() after a save checks what is on disk
  // and not what the first diary holds in memory.
  std::unique_ptr<PetDiary> open() { return std::make_unique<PetDiary>(file, scheduler); }

  // ASSERT_TRUE needs a function that returns void, and it leaves only this helper: after a
  // failure here the calling test still goes on.
  void putFile(const QByteArray& bytes) {
    ASSERT_TRUE(QDir().mkpath(folder));
    ASSERT_TRUE(writeFile(file, bytes));
  }

  // The names in the folder other than Diary.json itself.
  QStringList asideFiles() const {
    // QDir::Dirs is needed because a folder standing in place of the file can be moved aside too.
    // Without QDir::System a FIFO is not listed, so the FIFO test looks at movedAsidePath()
    // instead.
    QStringList names = QDir(folder).entryList(QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot);
    names.removeAll("Diary.json");
    return names;
  }
};

// A valid record for `day`, with `extra` spliced in.
QByteArray record(const char* day, const QByteArray& extra = {}) {
  // The extra text lands just before the closing brace, so it must bring its own leading comma, as
  // in ,"x":1. The day is not escaped, which lets tests pass JSON escapes through it. Many tests
  // cut or swap pieces of this exact text with replace(), which changes nothing when it finds no
  // match, so a new key order or spacing here means checking those calls as well.
  return QByteArray(R"({"day":")") + day +
         R"(","happinessTotal":0,"samples":0,"care":{},"habits":{},"moodMinutes":{})" + extra + "}";
}

}  // namespace

TEST_F(DiaryFileTest, SavesTheRecordsSortedByDayWithOptionalKeysLeftOut) {
  auto diary = open();
  // One sample sets the total, the highest and the lowest to 0.75 and counts 1 for the mood and 1
  // for the habit, as the text expected below shows.
  diary->recordSample(0.75, {MacMood::music}, {Habit::activeMinutes}, "2025-03-08");
  diary->recordCare(Care::feed, "2025-03-08");
  diary->recordCare(Care::feed, "2025-03-08");
  diary->recordHabit(Habit::breaks, 0, "2025-03-07");  // an empty day but for one zero counter
  // The oldest day goes in last and 2025-03-08 was recorded before 2025-03-07, so the order in the
  // file can only come from sorting. The lambda changes a copy of the days and hands the whole map
  // back.
  diary->setDays([&] {
    auto days = diary->days();
    days.insert("2024-12-31", DayRecord::empty("2024-12-31"));
    return days;
  }());
  diary->save();

  // Comparing the full text also fixes the alphabetical order of the keys, the lack of white space
  // and the form of the numbers. The two days without samples have neither highest nor lowest.
  EXPECT_EQ(QString::fromUtf8(readFile(file)),
            R"([{"care":{},"day":"2024-12-31","habits":{},"happinessTotal":0,"moodMinutes":{},)"
            R"("samples":0},)"
            R"({"care":{},"day":"2025-03-07","habits":{"breaks":0},"happinessTotal":0,)"
            R"("moodMinutes":{},"samples":0},)"
            R"({"care":{"feed":2},"day":"2025-03-08","habits":{"activeMinutes":1},)"
            R"("happinessTotal":0.75,"highest":0.75,"lowest":0.75,"moodMinutes":{"music":1},)"
            R"("samples":1}])");

  // And it reads back as it was.
  auto again = open();
  EXPECT_EQ(again->days(), diary->days());
  EXPECT_TRUE(asideFiles().isEmpty());
}

TEST_F(DiaryFileTest, RoundTripsExtremeButValidValues) {
  auto diary = open();
  PetDiary::Days days;
  DayRecord r = DayRecord::empty("2025-03-07");
  r.happinessTotal = 1e308;
  r.samples = std::numeric_limits<int64_t>::max();
  r.highest = 0.1;
  r.lowest = 0.0;
  // 9007199254740993 is 2^53 + 1, which a double cannot hold: a counter that passed through one
  // would come back as 9007199254740992. The unknown name must survive as well, so counters are
  // not limited to the names of the Care values.
  r.care = {{"feed", std::numeric_limits<int64_t>::min()}, {"unknownCare", 9007199254740993}};
  // The second and third names need escaping in JSON: a quote, a backslash, a line break, a tab
  // and a control character. The dog lies outside the basic plane, so QString holds it as a
  // surrogate pair that has to become a single UTF-8 sequence.
  r.habits = {{"focusMinutes", 123456789012345},
              {"quote\" back\\ slash", 1},
              {QString::fromUtf8("n\u00e4chste \U0001F436 \n\t\x01"), 2}};
  days.insert(r.day, r);
  DayRecord odd = DayRecord::empty("not a date");  // kept as it is
  days.insert(odd.day, odd);
  diary->setDays(days);
  diary->save();
  EXPECT_EQ(open()->days(), days);
}

TEST_F(DiaryFileTest, LaterRecordOfTheSameDayWins) {
  // Both records are valid and differ in samples, 0 in the first and 9 in the second, so keeping
  // the first one would show up as 0.
  putFile("[" + record("2025-03-07", R"(,"x":1)") + "," +
          record("2025-03-07").replace(R"("samples":0)", R"("samples":9)") + "]");
  auto diary = open();
  ASSERT_EQ(diary->days().size(), 1);
  EXPECT_EQ(diary->dayRecord("2025-03-07").samples, 9);
}

TEST_F(DiaryFileTest, AMissingFileIsAnEmptyDiaryAndNothingIsWrittenUntilASave) {
  auto diary = open();
  EXPECT_TRUE(diary->days().isEmpty());
  // Checks the folder and not just the file, since opening a diary must not even create the
  // directory.
  EXPECT_FALSE(QFileInfo::exists(folder));
  diary->save();  // makes the folder
  EXPECT_EQ(readFile(file), "[]");
  EXPECT_TRUE(asideFiles().isEmpty());
}

// Files that do not load give an empty diary; the first save keeps the old file under another
// name before it writes the new one.
TEST_F(DiaryFileTest, AFileThatDoesNotLoadIsMovedAsideBeforeTheFirstSave) {
  // This record is valid by itself, so the cases that put it beside a broken element show that a
  // file loads whole or not at all: the good day must not appear either.
  const QByteArray good = record("2025-03-06");
  // Many cases spoil a single piece of a valid array, which ties the refusal to that piece. The
  // limits are tested close up: 9223372036854775808 is one more than an int64_t holds, and 255
  // inner brackets plus the array and the record make 257 levels, one more than the 256 that
  // AcceptsWhatTheFormatAllows loads.
  const QByteArray cases[] = {
      "",
      "not json",
      "[" + good + ",",
      R"({"day":"2025-03-07"})",  // an object, not an array
      "[" + good + ",7]",
      "[" + good + ",null]",
      // One record without a required key spoils the file.
      "[" + good +
          R"(,{"day":"2025-03-07","happinessTotal":0,"samples":0,"habits":{},)"
          R"("moodMinutes":{}}])",
      "[" + QByteArray(good).replace(R"("day":"2025-03-06",)", "") + "]",
      "[" + QByteArray(good).replace(R"("happinessTotal":0,)", "") + "]",
      "[" + QByteArray(good).replace(R"("samples":0,)", "") + "]",
      "[" + QByteArray(good).replace(R"(,"moodMinutes":{})", "") + "]",
      // Wrong types.
      "[" + QByteArray(good).replace(R"("day":"2025-03-06")", R"("day":20250306)") + "]",
      "[" + QByteArray(good).replace(R"("day":"2025-03-06")", R"("day":null)") + "]",
      "[" + QByteArray(good).replace(R"("samples":0)", R"("samples":"3")") + "]",
      "[" + QByteArray(good).replace(R"("samples":0)", R"("samples":1.5)") + "]",
      "[" + QByteArray(good).replace(R"("happinessTotal":0)", R"("happinessTotal":true)") + "]",
      "[" + QByteArray(good).replace(R"("care":{})", R"("care":[])") + "]",
      "[" + QByteArray(good).replace(R"("care":{})", R"("care":{"feed":2.5})") + "]",
      "[" + QByteArray(good).replace(R"("habits":{})", R"("habits":{"breaks":"1"})") + "]",
      "[" + QByteArray(good).replace(R"("habits":{})", R"("habits":null)") + "]",
      record("2025-03-07", R"(,"highest":"high")"),
      // Numbers beyond what the fields hold.
      "[" + QByteArray(good).replace(R"("samples":0)", R"("samples":1e19)") + "]",
      "[" + QByteArray(good).replace(R"("samples":0)", R"("samples":9223372036854775808)") + "]",
      "[" + QByteArray(good).replace(R"("care":{})", R"("care":{"feed":-1e300})") + "]",
      "[" + QByteArray(good).replace(R"("happinessTotal":0)", R"("happinessTotal":1e400)") + "]",
      // Text that is not quite JSON.
      "[" + good + ",]",
      "[" + QByteArray(good).replace("}", ",}") + "]",
      "[" + good + "] x",
      "[" + good + "][]",
      "// diary\n[" + good + "]",
      "[" + QByteArray(good).replace(R"("samples":0)", R"("samples":01)") + "]",
      "[" + QByteArray(good).replace(R"("samples":0)", R"("samples":+1)") + "]",
      "[" + QByteArray(good).replace(R"("samples":0)", R"("samples":0x1)") + "]",
      "[" + QByteArray(good).replace(R"("samples":0)", R"("samples":-)") + "]",
      "[" + QByteArray(good).replace(R"("samples":0)", R"("samples":1.)") + "]",
      "[" + QByteArray(good).replace(R"("happinessTotal":0)", R"("happinessTotal":NaN)") + "]",
      "[" + QByteArray(good).replace(R"("day":"2025-03-06")", R"('day':'2025-03-06')") + "]",
      "[" + QByteArray(good).replace("2025-03-06", "2025-03\n-06") + "]",
      "[" + QByteArray(good).replace("2025-03-06", "2025\x03") + "]",
      "[" + QByteArray(good).replace("2025-03-06", "\\u12G4") + "]",
      "[" + QByteArray(good).replace("2025-03-06", "2025-03-06\\") + "]",
      "[" + QByteArray(good).replace(R"("care":{})", "\"care\":{\"f\xC3\x28\":1}") + "]",
      // Nesting beyond any sense, even under a key that is not read: 257 levels with the file's
      // array and the record, and far more.
      "[" + record("2025-03-07", ",\"deep\":" + QByteArray(255, '[') + "1" + QByteArray(255, ']')) +
          "]",
      "[" + record("2025-03-07", ",\"deep\":" + QByteArray(100000, '[') + QByteArray(100000, ']')) +
          "]",
  };
  for (const QByteArray& bytes : cases) {
    SCOPED_TRACE(bytes.toStdString());
    // Clears the new file and the one moved aside by the case before, so the counts of aside files
    // below start from zero.
    QDir(folder).removeRecursively();
    putFile(bytes);

    auto diary = open();
    EXPECT_TRUE(diary->days().isEmpty());
    EXPECT_EQ(readFile(file), bytes);  // loading writes nothing
    EXPECT_TRUE(asideFiles().isEmpty());

    // The change gives the new file content of its own, so the check further down can tell it from
    // the old bytes.
    diary->recordCare(Care::treat, "2025-03-08");
    diary->save();
    const QStringList aside = asideFiles();
    // This has to be an ASSERT, because first() must not be called on an empty list.
    ASSERT_EQ(aside.size(), 1);
    EXPECT_TRUE(aside.first().startsWith("Diary.json."));
    EXPECT_EQ(folder + "/" + aside.first(), diary->movedAsidePath());
    EXPECT_EQ(readFile(diary->movedAsidePath()), bytes);
    EXPECT_EQ(open()->dayRecord("2025-03-08").care.value("treat"), 1);

    // Only once: the next save simply replaces the new file.
    diary->save();
    EXPECT_EQ(asideFiles().size(), 1);
  }
}

TEST_F(DiaryFileTest, AcceptsWhatTheFormatAllows) {
  struct Case {
    QByteArray json;
    DayRecord expected;
  };
  DayRecord plain = DayRecord::empty("2025-03-07");
  // Only highest is set here, so the matching case shows that a record may carry one of the two
  // optional values without the other.
  DayRecord sampled = plain;
  sampled.happinessTotal = 1.5;
  sampled.samples = 2;
  sampled.highest = 0.9;
  DayRecord counted = plain;
  counted.care = {{"feed", 3}, {"somethingNew", -2}};
  // The file spells this 4e0, and the 2 above as 2.0: a whole number may be written with a
  // fraction or an exponent, while 1.5 is refused as a count.
  counted.samples = 4;
  const Case cases[] = {
      {"[" + record("2025-03-07", R"(,"highest":null,"lowest":null,"extra":{"a":1})") + "]", plain},
      {"[" +
           record("2025-03-07")
               .replace(R"("happinessTotal":0,"samples":0)",
                        R"("happinessTotal":1.5,"samples":2.0,"highest":0.9)") +
           "]",
       sampled},
      {"[" +
           record("2025-03-07")
               .replace(R"("care":{})", R"("care":{"feed":3,"somethingNew":-2})")
               .replace(R"("samples":0)", R"("samples":4e0)") +
           "]",
       counted},
      {"[" + record("banana") + "]", DayRecord::empty("banana")},
      // White space anywhere, a byte-order mark, escapes and nested values under other keys.
      {"\xEF\xBB\xBF \n[\r\n\t" + record("2025-03-07").replace(":", " :\n ").replace(",", " , ") +
           " ]\n",
       plain},
      {"[" + record("2025-03-07").replace(R"("day")", R"("d\u0061y")") + "]", plain},
      {"[" + record(R"(2025\/03\/07)") + "]", DayRecord::empty("2025/03/07")},
      {"[" + record("2025-03-07", R"(,"more":{"a":[1,2.5e-3,{"b":null}],"c":true,"d":false})") +
           "]",
       plain},
      // 256 levels of nesting, with the file's array and the record.
      {"[" +
           record("2025-03-07", ",\"deep\":" + QByteArray(254, '[') + "1" + QByteArray(254, ']')) +
           "]",
       plain},
      // An escaped half of a surrogate pair, which has no UTF-8 form, stands as U+FFFD.
      {"[" + record(R"(\ud800x)") + "]", DayRecord::empty(QString::fromUtf8("\xEF\xBF\xBDx"))},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.json.toStdString());
    // The folder is not cleared between cases, so a file wrongly moved aside by one case would
    // still be there to fail the next ones.
    putFile(c.json);
    auto diary = open();
    ASSERT_EQ(diary->days().size(), 1);
    EXPECT_EQ(diary->days().first(), c.expected);
    diary->save();
    EXPECT_TRUE(asideFiles().isEmpty());
  }
}

TEST_F(DiaryFileTest, AFileThatCannotBeReadIsKeptToo) {
  // A folder where the file should be: it exists, but there is nothing to read.
  ASSERT_TRUE(QDir().mkpath(file));
  // The file inside shows later that the folder was moved with its contents and not replaced by an
  // empty one.
  ASSERT_TRUE(writeFile(file + "/inside", "kept"));
  auto diary = open();
  EXPECT_TRUE(diary->days().isEmpty());
  diary->recordCare(Care::pet, "2025-03-08");
  diary->save();
  ASSERT_EQ(asideFiles().size(), 1);
  EXPECT_EQ(readFile(diary->movedAsidePath() + "/inside"), "kept");
  EXPECT_EQ(open()->dayRecord("2025-03-08").care.value("pet"), 1);
}

TEST_F(DiaryFileTest, AFifoOrALinkToADeviceIsNotReadAndIsKeptAside) {
  // Opening a FIFO for reading normally blocks until a writer appears, and /dev/zero never reaches
  // an end, so a loader that simply opened the path and read it all would hang here instead of
  // failing.
  for (const char* kind : {"fifo", "dev-zero"}) {
    SCOPED_TRACE(kind);
    QDir(folder).removeRecursively();
    ASSERT_TRUE(QDir().mkpath(folder));
    if (QByteArray(kind) == "fifo")
      ASSERT_EQ(::mkfifo(QFile::encodeName(file).constData(), 0600), 0);
    else
      ASSERT_TRUE(QFile::link("/dev/zero", file));
    auto diary = open();
    EXPECT_TRUE(diary->days().isEmpty());
    diary->recordCare(Care::pet, "2025-03-08");
    diary->save();
    // Only the path is checked, because reading the entry that was moved aside would run into the
    // same endless wait.
    EXPECT_FALSE(diary->movedAsidePath().isEmpty());
    EXPECT_EQ(open()->dayRecord("2025-03-08").care.value("pet"), 1);
  }
}

TEST_F(DiaryFileTest, ALargeDiarySavesBehindTheFrameLoopAndAnExplicitSaveComesLast) {
  auto diary = open();
  PetDiary::Days days;
  // The 12000 days run from 1990-01-01 to 2022-11-08, so 2025-03-08, used below, is a new day and
  // brings the total to 12001.
  for (int i = 0; i < 12000; ++i) {
    const QString day = *PetDiary::shiftedDayKey("1990-01-01", i);
    DayRecord r = DayRecord::empty(day);
    r.care.insert("feed", 1);
    days.insert(day, r);
  }
  diary->setDays(days);
  diary->save();
  // The rest of the test depends on this size: a smaller file would not reach the threshold for
  // saving in the background.
  ASSERT_GE(QFileInfo(file).size(), PetDiary::kBackgroundSaveBytes);

  diary->recordCare(Care::pet, "2025-03-08");
  scheduler.advance(PetDiary::kSaveDelay);
  // Advancing the clock only starts the save. Without this wait the file might be read back before
  // the write behind the frame loop has finished.
  diary->waitForSaves();
  EXPECT_EQ(open()->dayRecord("2025-03-08").care.value("pet"), 1);

  diary->recordCare(Care::pet, "2025-03-08");
  scheduler.advance(PetDiary::kSaveDelay);
  // The background save started with a count of 2 and this makes it 3. If that older write could
  // land after the explicit one, the file would end up with 2.
  diary->recordCare(Care::pet, "2025-03-08");
  diary->save();  // waits for the save behind it, then writes the latest
  EXPECT_EQ(open()->dayRecord("2025-03-08").care.value("pet"), 3);
  EXPECT_EQ(open()->days().size(), 12001);
}

TEST_F(DiaryFileTest, TenChangesWithinFiveSecondsGiveOneWriteFiveSecondsAfterTheFirst) {
  auto diary = open();
  for (int i = 0; i < 10; ++i) {
    diary->recordCare(Care::pet, "2025-03-07");
    EXPECT_TRUE(diary->hasPendingSave());
    // One sleep however many changes there are: later changes join the save that is already
    // waiting. If each one restarted the delay, the write would come at 9.05 s, five seconds after
    // the tenth change.
    EXPECT_EQ(scheduler.pendingSleeps(), 1u);
    scheduler.advance(0.45);  // the tenth change comes at 4.05 s
  }
  // The loop ends at 4.5 s, so this stops at 4.999 s, just before the save is due, and the next
  // step passes it at 5.001 s.
  scheduler.advance(4.999 - 4.5);
  EXPECT_FALSE(QFileInfo::exists(file));
  scheduler.advance(0.002);
  // All ten are in the file, so the save writes the diary as it is when the delay ends and not as
  // it was when the save was scheduled.
  EXPECT_EQ(open()->dayRecord("2025-03-07").care.value("pet"), 10);
  EXPECT_FALSE(diary->hasPendingSave());

  // Nothing else is written until the next change.
  ASSERT_TRUE(QFile::remove(file));
  scheduler.advance(60);
  EXPECT_FALSE(QFileInfo::exists(file));
  diary->recordHabit(Habit::walkNudges, 2, "2025-03-07");
  scheduler.advance(5);
  EXPECT_EQ(open()->dayRecord("2025-03-07").habits.value("walkNudges"), 2);
}

TEST_F(DiaryFileTest, AnExplicitSaveTakesThePendingSaveWithIt) {
  auto diary = open();
  diary->recordCare(Care::bath, "2025-03-07");
  diary->save();
  EXPECT_FALSE(diary->hasPendingSave());
  EXPECT_EQ(open()->dayRecord("2025-03-07").care.value("bath"), 1);
  ASSERT_TRUE(QFile::remove(file));
  // Goes well past the five-second delay, so a timer left over from recordCare would have fired by
  // now and brought the file back.
  scheduler.advance(10);
  EXPECT_FALSE(QFileInfo::exists(file));
}

TEST_F(DiaryFileTest, APendingSaveOutlivingItsDiaryDoesNothing) {
  auto diary = open();
  diary->recordCare(Care::bath, "2025-03-07");
  // Destroying the diary does not write the waiting change, so an owner that wants to keep it must
  // call save() first. The scheduler lives on, and the sleep it still holds must not touch the
  // destroyed diary.
  diary.reset();
  scheduler.advance(10);
  EXPECT_FALSE(QFileInfo::exists(file));
}

TEST_F(DiaryFileTest, WithoutAFileTheDiaryStaysInMemory) {
  // With no path there is nothing to save to: a change schedules no sleep, and an explicit save()
  // leaves the records in memory as they were.
  PetDiary diary(std::nullopt, scheduler);
  diary.recordCare(Care::feed, "2025-03-07");
  EXPECT_FALSE(diary.hasPendingSave());
  diary.save();
  EXPECT_EQ(diary.dayRecord("2025-03-07").care.value("feed"), 1);
  EXPECT_EQ(scheduler.pendingSleeps(), 0u);
}
