// Every way a pack folder can be wrong, as one packs folder of small generated packs scanned by
// one library: each bad pack ends as its exact message, and the good packs beside them load.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <functional>
#include <map>
#include <sys/stat.h>

#include "core/PetLibrary.h"
#include "tests/packs/PackFixtures.h"

using namespace kibblet;
using namespace kibblet::testing;

namespace {

// One row of the table: what to put in a pack folder and how the scan must end for it.
struct PackCase {
  // Also the key under which the failure is looked up, so it must be unique in the table: two rows
  // with one name would write into the same folder.
  const char* folder;
  // Left empty when the row needs no pack.json, or when its `files` step puts a folder, pipe or
  // link in that place.
  QByteArray manifest;                            // written as pack.json unless empty
  // Runs after the manifest is written. It may be an empty function, which the loop tests for
  // before calling.
  std::function<void(const QString& dir)> files;  // sheets and whatever else the pack holds
  QString message;                                // the failure; empty for a pack that loads
};

// s.png of columns x rows frames of `side` pixels.
std::function<void(const QString&)> sheet(int columns, int rows, int side,
                                          const char* name = "s.png") {
  // Captures by value because the returned function runs after this call has ended. Only the
  // pointer of `name` is copied, so callers must pass a string that lives on, such as a literal.
  return [=](const QString& dir) {
    writeImage(dir + "/" + name, sheetImage(columns, rows, side, side));
  };
}

// The arguments are pasted in as raw JSON. `frameSize` may therefore carry more top-level keys
// after its closing brace, as the scale cases do with `, "scale": 0`. `extra` lands inside
// "animations" behind idle, so it must begin with a comma.
QByteArray anim(const char* frameSize, const char* idle, const char* extra = "") {
  return QByteArray(R"({"name": "P", "frameSize": )") + frameSize +
         R"(, "sheet": "s.png", "animations": {"idle": )" + idle + extra + "}}";
}

// `name` is a complete JSON literal with its quotes, so a row can use escapes or blanks in it.
// With `rest` left out, "animations" is empty, which is enough for rows that must already fail on
// the name.
QByteArray named(const QString& name, const char* rest = "") {
  // The "no-sheet-name" row cuts the top-level sheet out of this text by an exact match, comma
  // included. A change in its spelling or spacing would leave the sheet in place and break that
  // row.
  return (QStringLiteral(R"({"name": %1, "frameSize": {"width": 4, "height": 4}, "sheet": "s.png",
    "animations": {)")
              .arg(name) +
          QString::fromUtf8(rest) + "}}")
      .toUtf8();
}

QByteArray sheetNamed(const QString& sheetJson) {
  return (QStringLiteral(R"({"name": "P", "frameSize": {"width": 4, "height": 4},
    "animations": {"idle": {"frames": [0, 0], "fps": 1, "sheet": %1}}})")
              .arg(sheetJson))
      .toUtf8();
}

// For names known only at run time or holding a NUL. The text stays a QString throughout, because
// a conversion from a plain C string would end at the NUL and lose the rest of the expected
// message.
QString quotedMessage(const QString& text, const char* rest) {
  return QLatin1Char('"') + text + QLatin1Char('"') + QString::fromUtf8(rest);
}

}  // namespace

// Several rows carry two faults to pin the order of the checks. "frame-257" also has scale 0 but
// must report the frame size, and "state-order" lists a faulty sit before a faulty walk but must
// report walk. Moving a check can therefore break a row even if the check itself is unchanged.
TEST(BadPacks, EachEndsAsItsMessageAndTheOthersStillLoad) {
  QTemporaryDir root;
  ASSERT_TRUE(root.isValid());
  const QString packs = root.path() + "/Packs";
  // A valid idle of one frame, used wherever the fault under test lies elsewhere.
  const char* idle = R"({"frames": [0, 0], "fps": 6})";
  const char* frame4 = R"({"width": 4, "height": 4})";
  // Joined from parts because a C string literal would end at the NUL. The row that uses it also
  // writes a file called "x", which a name cut short at the NUL would find.
  const QString nul = QString("x") + QChar(0) + QString(".png");
  // Two of these are 4,194,304 pixels, exactly the limit: "good-at-limit" loads with them, and one
  // more pixel fails.
  const QImage limitHalf = sheetImage(1, 1, 1, 1).scaled(2048, 1024);  // 2,097,152 pixels
  // 2048 x 1025 is 2,099,200 pixels: one such sheet fits the limit, but two make 4,198,400 and do
  // not.
  const QImage overHalf = sheetImage(1, 1, 1, 1).scaled(2048, 1025);
  // The thumb with its skin tone is two code points and four UTF-16 units, so this QString has
  // length 160 but 40 characters as a reader sees them. It must load as a name, and one more thumb
  // must fail, so a check on the string's length would not do.
  const QString emoji40 = QString::fromUtf8("👍🏽").repeated(40);
  // Numbers behind some rows: "frames-513" has 256 + 257 frames, one over the limit. "wide-129" is
  // 43 x 3 points. "good-edges" is 256 x 128 at scale 0.5, so 128 x 64, the largest size allowed.
  // "frames-huge" ends at the largest 64-bit integer, where last - first + 1 would overflow, and
  // must still report too many frames. "frames-huge-start" is a single frame, so it passes the
  // count and must fail on the sheet's end instead.
  const PackCase cases[] = {
      // The manifest file and its decoding.
      {"no-manifest", "", sheet(1, 1, 4), "There is no pack.json in the folder."},
      {"manifest-is-a-folder", "", [](const QString& d) { QDir().mkpath(d + "/pack.json"); },
       "There is no pack.json in the folder."},
      // Files that are not regular files, or too large, read as missing, without blocking.
      {"manifest-fifo", "", [](const QString& d) { ::mkfifo(QFile::encodeName(d + "/pack.json"), 0600); },
       "There is no pack.json in the folder."},
      {"manifest-dev-zero", "", [](const QString& d) { QFile::link("/dev/zero", d + "/pack.json"); },
       "There is no pack.json in the folder."},
      {"manifest-too-large", "",
       [](const QString& d) {
         // One byte over the limit. The content is all blanks, so if the file were read after all,
         // the row would end with the message for invalid JSON instead.
         writeFile(d + "/pack.json", QByteArray(pack_limits::kMaxManifestBytes + 1, ' '));
       },
       "There is no pack.json in the folder."},
      {"not-json", "{name: P}", sheet(1, 1, 4), "pack.json: It is not valid JSON."},
      {"no-frame-size",
       R"({"name": "P", "animations": {}})",
       {},
       "pack.json: \"frameSize\" is missing."},
      {"fps-text", anim(frame4, idle, R"(, "walk": {"frames": [0, 0], "fps": "fast"})"),
       sheet(1, 1, 4), "pack.json: \"animations.walk.fps\" has the wrong type."},
      {"fraction-width", anim(R"({"width": 4.5, "height": 4})", idle), sheet(1, 1, 4),
       "pack.json: \"frameSize.width\" is not valid."},

      // The name, checked first of all.
      {"name-41",
       named("\"" + QString(41, 'n') + "\""),
       {},
       "The name must be 1 to 40 characters."},
      {"name-blank", named(R"(" \n\t ")", R"("idle": {"frames": [0, 0], "fps": 1})"),
       sheet(1, 1, 4), "The name must be 1 to 40 characters."},
      {"name-empty", named(R"("")"), {}, "The name must be 1 to 40 characters."},
      {"name-41-emoji", named("\"" + emoji40 + "👍\""), {}, "The name must be 1 to 40 characters."},

      // Frame size, scale and size on screen, in that order.
      {"frame-257",
       anim(R"({"width": 257, "height": 4}, "scale": 0)", idle),
       {},
       "frameSize must be 1 to 256 pixels each way."},
      {"frame-0",
       anim(R"({"width": 4, "height": 0})", idle),
       {},
       "frameSize must be 1 to 256 pixels each way."},
      {"scale-0",
       anim(R"({"width": 4, "height": 4}, "scale": 0)", idle),
       {},
       "scale must be more than 0 and at most 8."},
      {"scale-negative",
       anim(R"({"width": 4, "height": 4}, "scale": -1)", idle),
       {},
       "scale must be more than 0 and at most 8."},
      {"scale-over-8",
       anim(R"({"width": 4, "height": 4}, "scale": 8.0001)", idle),
       {},
       "scale must be more than 0 and at most 8."},
      {"tall-65",
       anim(R"({"width": 4, "height": 65})", idle),
       {},
       "frameSize times scale must be at most 64 points tall and 128 wide."},
      {"wide-129",
       anim(R"({"width": 43, "height": 4}, "scale": 3)", idle),
       {},
       "frameSize times scale must be at most 64 points tall and 128 wide."},

      // idle is required, before anything of the animations is looked at.
      {"no-idle",
       named(R"("P")", R"("walk": {"frames": [5, 2], "fps": 0})"),
       {},
       "An \"idle\" animation is required."},

      // Animations, in state order: fps, then frames, then the running frame count.
      {"fps-0-before-frames", anim(frame4, R"({"frames": [5, 2], "fps": 0})"), sheet(1, 1, 4),
       "\"idle\": fps must be more than 0 and at most 60."},
      {"fps-61", anim(frame4, idle, R"(, "walk": {"frames": [0, 0], "fps": 61})"), sheet(1, 1, 4),
       "\"walk\": fps must be more than 0 and at most 60."},
      {"fps-negative", anim(frame4, idle, R"(, "sit": {"frames": [0, 0], "fps": -1})"),
       sheet(1, 1, 4), "\"sit\": fps must be more than 0 and at most 60."},
      {"state-order",
       anim(frame4, idle,
            R"(, "sit": {"frames": [0, 0], "fps": 0}, "walk": {"frames": [1], "fps": 1})"),
       sheet(1, 1, 4), "\"walk\": frames must be [first, last], with first no more than last."},
      {"frames-one", anim(frame4, R"({"frames": [3], "fps": 1})"), sheet(1, 1, 4),
       "\"idle\": frames must be [first, last], with first no more than last."},
      {"frames-backwards", anim(frame4, R"({"frames": [5, 2], "fps": 1})"), sheet(1, 1, 4),
       "\"idle\": frames must be [first, last], with first no more than last."},
      {"frames-negative", anim(frame4, R"({"frames": [-1, 2], "fps": 1})"), sheet(1, 1, 4),
       "\"idle\": frames must be [first, last], with first no more than last."},
      {"frames-three", anim(frame4, R"({"frames": [0, 1, 2], "fps": 1})"), sheet(1, 1, 4),
       "\"idle\": frames must be [first, last], with first no more than last."},
      {"frames-513",
       anim(R"({"width": 1, "height": 1})", R"({"frames": [0, 255], "fps": 1})",
            R"(, "walk": {"frames": [0, 256], "fps": 1})"),
       sheet(16, 16, 1), "The pack has more than 512 frames."},
      {"frames-huge", anim(frame4, R"({"frames": [0, 9223372036854775807], "fps": 1})"),
       sheet(1, 1, 4), "The pack has more than 512 frames."},
      {"frames-huge-start",
       anim(frame4, R"({"frames": [9223372036854775807, 9223372036854775807], "fps": 1})"),
       sheet(1, 1, 4), "\"idle\": frames go past the end of the sheet."},

      // Sheet names: the rules keep every sheet inside the pack folder.
      {"no-sheet-name",
       named(R"("P")", R"("idle": {"frames": [0, 0], "fps": 1})")
           .replace("\"sheet\": \"s.png\",", ""),
       {},
       "\"idle\" names no sheet, and there is no top-level sheet."},
      {"sheet-parent",
       sheetNamed(R"("../x.png")"),
       {},
       "\"../x.png\" must be the name of a PNG file in the pack folder."},
      {"sheet-slash", sheetNamed(R"("a/b.png")"), sheet(1, 1, 4, "a/b.png"),
       "\"a/b.png\" must be the name of a PNG file in the pack folder."},
      {"sheet-dot", sheetNamed(R"(".x.png")"), sheet(1, 1, 4, ".x.png"),
       "\".x.png\" must be the name of a PNG file in the pack folder."},
      {"sheet-jpg", sheetNamed(R"("x.jpg")"), sheet(1, 1, 4, "x.jpg"),
       "\"x.jpg\" must be the name of a PNG file in the pack folder."},
      {"sheet-empty",
       sheetNamed(R"("")"),
       {},
       "\"\" must be the name of a PNG file in the pack folder."},
      {"sheet-nul", sheetNamed(R"("x\u0000.png")"), sheet(1, 1, 4, "x"),
       quotedMessage(nul, " must be the name of a PNG file in the pack folder.")},
      {"sheet-absolute",
       sheetNamed('"' + packs + "/x.png\""),
       {},
       quotedMessage(packs + "/x.png", " must be the name of a PNG file in the pack folder.")},

      // The sheet files.
      {"sheet-missing", anim(frame4, idle), {}, "\"s.png\" is missing."},
      {"sheet-jpeg-bytes", anim(frame4, idle),
       [](const QString& d) { writeImage(d + "/s.png", sheetImage(1, 1, 4, 4), "JPEG"); },
       "\"s.png\" is not a readable PNG."},
      {"sheet-text", anim(frame4, idle), [](const QString& d) { writeFile(d + "/s.png", "hello"); },
       "\"s.png\" is not a readable PNG."},
      {"sheet-folder", anim(frame4, idle), [](const QString& d) { QDir().mkpath(d + "/s.png"); },
       "\"s.png\" is not a readable PNG."},
      {"sheet-fifo", anim(frame4, idle),
       [](const QString& d) { ::mkfifo(QFile::encodeName(d + "/s.png"), 0600); },
       "\"s.png\" is not a readable PNG."},
      {"sheet-dev-zero", anim(frame4, idle),
       [](const QString& d) { QFile::link("/dev/zero", d + "/s.png"); },
       "\"s.png\" is not a readable PNG."},
      {"sheet-huge-header", anim(frame4, idle),  // refused on its header, before decoding
       [](const QString& d) { writeFile(d + "/s.png", pngHeaderOnly(100000, 100000)); },
       "The sprite sheets add up to more than 4 megapixels."},
      {"sheets-over-limit",
       anim(R"({"width": 1, "height": 1})", idle,
            R"(, "walk": {"frames": [0, 0], "fps": 1, "sheet": "b.png"},
                                    "sit": {"frames": [0, 0], "fps": 1, "sheet": "c.png"})"),
       [&](const QString& d) {
         // This sheet and the next fill the limit exactly, so the total goes over only with the
         // third.
         writeImage(d + "/s.png", limitHalf);
         writeImage(d + "/b.png", limitHalf);
         // A single pixel: 4,194,304 + 1.
         writeImage(d + "/c.png", sheetImage(1, 1, 1, 1));
       },
       "The sprite sheets add up to more than 4 megapixels."},
      {"same-file-two-names",
       anim(R"({"width": 1, "height": 1})", idle,
            R"(, "walk": {"frames": [0, 0], "fps": 1, "sheet": "t.png"})"),
       [&](const QString& d) {
         writeImage(d + "/s.png", overHalf);
         // The link makes a second name for the same file, and the sum goes by name: 2 x 2,099,200
         // pixels is too many. In "good-shared-sheet" the three animations use one name, so the
         // same image counts once and the pack loads.
         QFile::link(d + "/s.png", d + "/t.png");
       },
       "The sprite sheets add up to more than 4 megapixels."},
      {"sheet-mismatch", anim(R"({"width": 64, "height": 4})", idle),
       [](const QString& d) { writeImage(d + "/s.png", sheetImage(1, 1, 130, 4)); },
       "\"s.png\" is not a whole number of frames wide and high."},
      {"frames-past-end", anim(frame4, R"({"frames": [0, 4], "fps": 1})"), sheet(2, 2, 4),
       "\"idle\": frames go past the end of the sheet."},

      // Packs that load.
      {"good-emoji-name", named("\"" + emoji40 + "\"", R"("idle": {"frames": [0, 0], "fps": 1})"),
       sheet(1, 1, 4), ""},
      // A U+FEFF is a character of the name or the sheet's name like any other.
      {"good-bom-name", named(QString(QChar(0xFEFF)).prepend('"').append('"'),
                              R"("idle": {"frames": [0, 0], "fps": 1})"),
       sheet(1, 1, 4), ""},
      {"bom-sheet-name", sheetNamed(QString(QChar(0xFEFF)).prepend('"').append("s.png\"")),
       sheet(1, 1, 4), "\"\ufeffs.png\" is missing."},
      {"good-upper-case-png", sheetNamed(R"("X.PNG")"), sheet(1, 1, 4, "X.PNG"), ""},
      {"good-at-limit",
       anim(R"({"width": 1, "height": 1})", idle,
            R"(, "walk": {"frames": [0, 0], "fps": 1, "sheet": "b.png"})"),
       [&](const QString& d) {
         // 2 x 2,097,152 pixels reaches the limit without passing it, and must load.
         writeImage(d + "/s.png", limitHalf);
         writeImage(d + "/b.png", limitHalf);
       },
       ""},
      {"good-shared-sheet",
       anim(
           R"({"width": 1, "height": 1})", idle,
           R"(, "walk": {"frames": [0, 0], "fps": 1}, "sit": {"frames": [1, 1], "fps": 1, "sheet": "s.png"})"),
       [&](const QString& d) { writeImage(d + "/s.png", overHalf); }, ""},
      {"good-edges",
       anim(R"({"width": 256, "height": 128}, "scale": 0.5)", R"({"frames": [0, 0], "fps": 60})",
            R"(, "bogus": {"frames": [9, 1], "fps": 0})"),
       sheet(1, 1, 256), ""},
  };

  // A file outside the pack folders that a sheet name escaping its pack would reach.
  writeImage(packs + "/x.png", sheetImage(1, 1, 4, 4));

  std::map<QString, QString> expectedFailures;
  QStringList expectedEntries;
  for (const PackCase& c : cases) {
    const QString dir = packs + "/" + c.folder;
    QDir().mkpath(dir);
    if (!c.manifest.isEmpty()) writeFile(dir + "/pack.json", c.manifest);
    // Calling an empty std::function throws, hence the test first.
    if (c.files) c.files(dir);
    if (c.message.isEmpty()) {
      // Entries are known by an id made from the folder name, while failures carry the bare name,
      // so the two expectations are kept in different forms.
      expectedEntries << PetLibrary::folderId(c.folder);
    } else {
      expectedFailures[c.folder] = c.message;
    }
  }

  // The scan happens in the constructor, so every folder must be complete by now. With an empty
  // Bundle there is no built-in pet, and the entries are the packs of the table alone.
  PetLibrary library(packs, Bundle{});
  std::map<QString, QString> failures;
  for (const PetLibrary::Failure& f : library.failures()) failures[f.folderName] = f.message;
  for (const PackCase& c : cases) {
    SCOPED_TRACE(c.folder);
    auto it = failures.find(c.folder);
    if (c.message.isEmpty()) {
      // The streamed text is evaluated only when the check fails, and then `it` points at a real
      // failure, so end() is not dereferenced here.
      EXPECT_EQ(it, failures.end()) << it->second.toStdString();
    } else {
      // An ASSERT, since the next line reads through `it` and must not run when the pack has no
      // failure.
      ASSERT_NE(it, failures.end());
      EXPECT_EQ(it->second, c.message);
    }
  }
  // The loop looks up just the folders of the table. This also catches a failure reported for some
  // other folder.
  EXPECT_EQ(failures.size(), expectedFailures.size());

  QStringList entries;
  for (const PetLibrary::Entry& e : library.entries()) entries << e.id;
  // The table is grouped by kind of fault and the library has its own order, so both lists are
  // sorted to compare membership alone. The order itself is tested with the library.
  expectedEntries.sort();
  entries.sort();
  EXPECT_EQ(entries, expectedEntries);
}

// A scan reads the sheets' headers only: a sheet whose header is sound but whose pixels do not
// decode is listed, without a preview, and loading it gives the default pack.
TEST(BadPacks, ASheetThatFailsOnlyWhenDecodedFailsAtLoading) {
  QTemporaryDir root;
  const QString dir = root.path() + "/Packs/truncated";
  QDir().mkpath(dir);
  writeFile(dir + "/pack.json", anim(R"({"width": 4, "height": 4})", R"({"frames": [0, 0], "fps": 6})"));
  // The header claims 8 x 8 pixels, a whole 2 x 2 frames of 4, so the checks on size and frame
  // range pass and only decoding can fail.
  writeFile(dir + "/s.png", pngHeaderOnly(8, 8));
  PetLibrary library(root.path() + "/Packs", Bundle{});
  // Must hold before front() is used below.
  ASSERT_EQ(library.entries().size(), 1u);
  EXPECT_FALSE(library.entries().front().preview());
  // Loading does not throw for a pack it cannot decode: the caller gets another pack, and can tell
  // by its id.
  EXPECT_NE(library.pack(PetLibrary::folderId("truncated")).id, PetLibrary::folderId("truncated"));
}
