/*
 * Checks how the library finds packs, lists them in order, tells watchers about changes and loads
 * a pack by id, and how a pack fills in states its manifest leaves out. The sheets made here give
 * each frame a colour of its own, so comparing the colour at a frame's centre shows which frame
 * was cut. Library tests build a folder tree on disk, construct a library, which scans at once,
 * and then often change the disk to see what is read again and when. The pack tests skip the
 * library and hand a manifest and a sheet loader straight to the pack.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <set>

#include "core/ImagePet.h"
#include "core/PetLibrary.h"
#include "platform/Observable.h"
#include "platform/ResourceLocator.h"
#include "tests/packs/PackFixtures.h"

using namespace kibblet;
using namespace kibblet::testing;

namespace {

// Gives every test a fresh temporary tree. The packs folder is only named here and comes into
// being with the first pack written, so a test can also start without one.
class Library : public ::testing::Test {
 protected:
  void SetUp() override {
    // Without a usable temporary folder the paths below would point somewhere else, so the set-up
    // stops here.
    ASSERT_TRUE(root_.isValid());
    packs_ = root_.path() + "/Packs";
    resources_ = root_.path() + "/Resources";
    writeCorgiSheet(resources_);
  }

  // A pack folder whose sheet s.png has 4 x 2 frames of 8 pixels.
  void writePack(const QString& folder, const char* extraAnimations = "") {
    writeFile(packs_ + "/" + folder + "/pack.json", manifest(8, 0, 1, extraAnimations));
    writeImage(packs_ + "/" + folder + "/s.png", sheetImage(4, 2, 8, 8));
  }

  // Keeps the order and drops the folders, so that lists can be compared without the temporary
  // path.
  static QStringList names(const QStringList& paths) {
    QStringList out;
    for (const QString& p : paths) out << QFileInfo(p).fileName();
    return out;
  }
  static QStringList ids(const std::vector<PetLibrary::Entry>& entries) {
    QStringList out;
    for (const auto& e : entries) out << e.id;
    return out;
  }

  QTemporaryDir root_;
  QString packs_;
  QString resources_;
  Bundle bundle() const { return Bundle{resources_}; }
};

// The colour at the centre of a frame.
QRgb centre(const QImage& frame) { return frame.pixel(frame.width() / 2, frame.height() / 2); }

}  // namespace

TEST_F(Library, WithoutPacksFolderHoldsOnlyTheCorgiAndCreatesNothing) {
  PetLibrary library(packs_, bundle());
  EXPECT_EQ(ids(library.entries()), QStringList{"corgi"});
  EXPECT_TRUE(library.failures().empty());
  // The scan in the constructor is the starting point and does not count as a change.
  EXPECT_EQ(library.revision(), 1);
  // Looking for packs must not create the folder.
  EXPECT_FALSE(QFileInfo::exists(packs_));

  const PetLibrary::Entry& corgi = library.entries().front();
  EXPECT_EQ(corgi.name, "Corgi");
  EXPECT_TRUE(corgi.isBuiltIn);
  EXPECT_FALSE(corgi.isPixelArt);
  // The preview is frame 16, the first of idle: a copy of its own, in RGBA.
  ASSERT_TRUE(corgi.preview());
  // The frames are 138 x 92. Scaled down to a width of 128, the height is 92 x 128 / 138 = 85.3,
  // which gives 85.
  EXPECT_EQ(corgi.preview()->size(), QSize(128, 85));
  EXPECT_EQ(corgi.preview()->format(), QImage::Format_RGBA8888_Premultiplied);
  EXPECT_EQ(centre(*corgi.preview()), frameColour(16));
}

// The order ignores case and compares digits as numbers, so Pack2 falls between pack1 and pack9,
// and pack10 comes last. Hidden folders, plain files and links are left out and do not count as
// failures.
TEST_F(Library, ListsDirectoriesInFileManagerOrder) {
  for (const char* f : {"pack10", "pack9", "Pack2", "pack1", "b", "a", ".hidden"}) writePack(f);
  QFile::remove(packs_ + "/pack1/pack.json");     // a folder that fails stays in order
  writeFile(packs_ + "/pack3", "a plain file");   // not a folder
  QFile::link(packs_ + "/a", packs_ + "/alias");  // a link, not a folder
  QDir().mkpath(packs_ + "/.hidden2");

  EXPECT_EQ(names(PetLibrary::packFolders(packs_)),
            (QStringList{"a", "b", "pack1", "Pack2", "pack9", "pack10"}));
  // A missing folder gives an empty list, not an error.
  EXPECT_TRUE(PetLibrary::packFolders(root_.path() + "/nowhere").isEmpty());

  PetLibrary library(packs_, bundle());
  // The built-in corgi comes before the packs, and pack1, which has no manifest, is missing here
  // although packFolders lists it.
  EXPECT_EQ(ids(library.entries()), (QStringList{"corgi", "folder:a", "folder:b", "folder:Pack2",
                                                 "folder:pack9", "folder:pack10"}));
  ASSERT_EQ(library.failures().size(), 1u);
  EXPECT_EQ(library.failures()[0],
            (PetLibrary::Failure{"pack1", "There is no pack.json in the folder."}));
}

TEST_F(Library, RevisionRisesOnlyWhenAScanFindsAChange) {
  writePack("p");
  writePack("q");
  PetLibrary library(packs_, bundle());
  EXPECT_EQ(library.revision(), 1);
  int revisionChanges = 0, entryChanges = 0, failureChanges = 0;
  // Declared after the library and the counters, so the subscriptions are destroyed first and
  // cannot outlive what their callbacks use.
  std::vector<platform::Subscription> armed;
  auto arm = [&] {
    // Ends the previous round and zeroes the counts before subscribing again, so each stage of the
    // test counts from nothing.
    for (platform::Subscription& s : armed) s.cancel();
    revisionChanges = entryChanges = failureChanges = 0;
    armed = {platform::track([&] { (void)library.revision(); }, [&] { ++revisionChanges; }),
             platform::track([&] { (void)library.entries(); }, [&] { ++entryChanges; }),
             platform::track([&] { (void)library.failures(); }, [&] { ++failureChanges; })};
  };
  arm();
  library.reload();  // nothing changed on disk: the pets on the Dock are left alone
  library.reload();
  EXPECT_EQ(library.revision(), 1);
  EXPECT_EQ(revisionChanges + entryChanges + failureChanges, 0);

  // A sheet rewritten with the same first frame still counts: the other frames may differ.
  {
    // Opened for reading and writing because setFileTime needs an open file, and opening for
    // writing alone would empty it. The closing brace of this block closes the file before the
    // scan.
    QFile sheet(packs_ + "/q/s.png");
    ASSERT_TRUE(sheet.open(QIODevice::ReadWrite));
    // A minute ahead, so the new time differs from the old even where a file system keeps coarse
    // times. The content stays the same: the time alone must raise the revision.
    ASSERT_TRUE(sheet.setFileTime(QDateTime::currentDateTime().addSecs(60),
                                  QFileDevice::FileModificationTime));
  }
  library.reload();
  EXPECT_EQ(library.revision(), 2);
  EXPECT_EQ(revisionChanges, 1);

  arm();
  QFile::remove(packs_ + "/p/s.png");
  library.reload();
  // One scan raises the revision by one, although p both leaves the entries and joins the
  // failures.
  EXPECT_EQ(library.revision(), 3);
  EXPECT_EQ(revisionChanges, 1);
  EXPECT_EQ(entryChanges, 1);
  EXPECT_EQ(failureChanges, 1);
  EXPECT_EQ(ids(library.entries()), (QStringList{"corgi", "folder:q"}));
  ASSERT_EQ(library.failures().size(), 1u);
  EXPECT_EQ(library.failures()[0].message, "\"s.png\" is missing.");

  arm();
  // Writing the value it already has must wake no one.
  library.setRevision(3);
  EXPECT_EQ(revisionChanges, 0);
  library.setRevision(10);
  EXPECT_EQ(revisionChanges, 1);
}

TEST_F(Library, LoadsTheCorgiWithItsTable) {
  PetLibrary library(packs_, bundle());
  const PetPack corgi = library.pack("corgi");
  EXPECT_EQ(corgi.id, "corgi");
  EXPECT_EQ(corgi.name, "Corgi");
  // Half the 138 x 92 pixels of a frame.
  EXPECT_EQ(corgi.size, QSizeF(69, 46));
  EXPECT_EQ(corgi.source, PetPack::Source::builtIn());
  EXPECT_FALSE(corgi.isPixelArt);
  ASSERT_EQ(corgi.animations.size(), kPetStateCount);
  size_t frames = 0;
  for (const auto& [state, animation] : corgi.animations) frames += animation.frames.size();
  // A total over the states, so a frame shown by two states, such as the first of idle and dance,
  // counts twice.
  EXPECT_EQ(frames, 388u);

  const SpriteAnimation& walk = corgi.animations.at(PetState::walk);
  EXPECT_EQ(walk.fps, 24);
  ASSERT_EQ(walk.frames.size(), 16u);
  // Frame 109 at row 9, column 10, counted from 0, means 11 columns, so these 16 frames run past
  // the end of the first row: frame 11 is the start of the second.
  for (int i = 0; i < 16; ++i) EXPECT_EQ(centre(walk.frames[i]), frameColour(i)) << i;
  const SpriteAnimation& bellyRub = corgi.animations.at(PetState::bellyRub);
  ASSERT_EQ(bellyRub.frames.size(), 4u);
  EXPECT_EQ(centre(bellyRub.frames[3]), frameColour(109));  // row 9, column 10
  EXPECT_EQ(bellyRub.frames[3].size(), QSize(138, 92));
  const SpriteAnimation& playDead = corgi.animations.at(PetState::playDead);
  ASSERT_EQ(playDead.frames.size(), 1u);
  EXPECT_EQ(centre(playDead.frames[0]), frameColour(106));
  EXPECT_EQ(playDead.fps, 1);
  // Frames are views of the one decoded sheet, not copies.
  EXPECT_EQ(corgi.animations.at(PetState::idle).frames[0].constBits(),
            corgi.animations.at(PetState::dance).frames[0].constBits());
}

// An id that cannot be loaded still gives a usable pack, so callers must read the id of the result
// to learn what they got.
TEST_F(Library, PackOfAnUnknownOrBrokenIdGivesTheCorgi) {
  writePack("good");
  QDir().mkpath(packs_ + "/empty");
  PetLibrary library(packs_, bundle());

  const PetPack good = library.pack("folder:good");
  EXPECT_EQ(good.id, "folder:good");
  EXPECT_EQ(good.name, "Fixture");
  EXPECT_EQ(good.source, PetPack::Source::folderAt(packs_ + "/good"));
  EXPECT_EQ(good.size, QSizeF(8, 8));
  EXPECT_TRUE(good.isPixelArt);

  // The ids that nearly match must fail as well: "folder:GOOD" differs in case alone, "good" lacks
  // the prefix, and the last one is a path that does lead to the good pack but is not the name of
  // a listed folder.
  for (const char* id :
       {"folder:gone", "folder:empty", "folder:GOOD", "good", "", "folder:../Packs/good"}) {
    SCOPED_TRACE(id);
    const PetPack p = library.pack(id);
    EXPECT_EQ(p.id, "corgi");
    EXPECT_EQ(p.animations.size(), kPetStateCount);
  }
  // Edited on disk: the next load sees it.
  QFile::remove(packs_ + "/good/s.png");
  // No reload() comes before this: pack() goes back to the disk each time, while the entries stay
  // as the last scan left them.
  EXPECT_EQ(library.pack("folder:good").id, "corgi");
}

TEST_F(Library, WithoutTheBuiltInSheetTheCorgiIsLeftOutSilently) {
  writePack("p");
  // Two ways to have no sheet: no resource folder at all, and a folder that does not hold it.
  for (const Bundle& b : {Bundle{}, Bundle{root_.path() + "/NoResources"}}) {
    PetLibrary library(packs_, b);
    EXPECT_EQ(ids(library.entries()), QStringList{"folder:p"});
    EXPECT_TRUE(library.failures().empty());
    const PetPack fallback = library.pack("folder:missing");
    // The last resort still calls itself the corgi but has size 0 x 0 and no animations, so code
    // that draws a pack must cope with an empty table.
    EXPECT_EQ(fallback.id, "corgi");
    EXPECT_EQ(fallback.name, "Corgi");
    EXPECT_EQ(fallback.size, QSizeF(0, 0));
    EXPECT_EQ(fallback.source, PetPack::Source::builtIn());
    EXPECT_FALSE(fallback.isPixelArt);
    EXPECT_TRUE(fallback.animations.empty());
    EXPECT_TRUE(library.pack("corgi").animations.empty());
  }
}

TEST_F(Library, TheMainBundleFollowsTheSharedResourceLocator) {
  platform::ResourceLocator& locator = platform::ResourceLocator::bundle();
  // The locator is shared by the whole process, so its folders are saved here and put back at the
  // end. The checks between are EXPECTs, which do not leave the test when they fail, so the last
  // line is still reached.
  const QStringList saved = locator.folders();
  locator.setFolders({resources_, root_.path()});
  EXPECT_EQ(Bundle::main().resourceFolder, resources_);
  EXPECT_EQ(PetLibrary(packs_, Bundle::main()).pack("corgi").animations.size(), kPetStateCount);
  locator.setFolders({});
  EXPECT_FALSE(Bundle::main().resourceFolder);
  locator.setFolders({root_.path() + "/nowhere"});
  // A folder that does not exist is passed over, with the same result as an empty list.
  EXPECT_FALSE(Bundle::main().resourceFolder);
  locator.setFolders(saved);
}

TEST(PetPackFallback, StatesBorrowAlongTheirChain) {
  QTemporaryDir dir;
  writeImage(dir.path() + "/s.png", sheetImage(4, 2, 8, 8));
  // Builds a pack from an idle that shows frame 0 plus whatever the case adds, so any other colour
  // must come from the added animation.
  auto load = [&](const char* extra) {
    return PetPack("p", readManifest(manifest(8, 0, 0, extra)), PetPack::Source::builtIn(),
                   [&](const QString& s) { return PetPack::loadSheet(s, dir.path()); });
  };
  // at() throws for a state missing from the table, so this also proves that the state was filled
  // in.
  auto shows = [](const PetPack& p, PetState s) { return centre(p.animations.at(s).frames[0]); };

  // Only idle (plus a key that names no state): every state shows idle.
  const PetPack idleOnly = load(R"("bogus": {"frames": [3, 3], "fps": 1})");
  ASSERT_EQ(idleOnly.animations.size(), kPetStateCount);
  for (PetState s : allPetStates())
    EXPECT_EQ(shows(idleOnly, s), frameColour(0)) << toString(s).toStdString();

  // idle and walk: the states whose chain reaches walk show walk, the rest idle.
  const std::set<PetState> walkers{
      PetState::walk,      PetState::tiredWalk,   PetState::takeOutTrash, PetState::run,
      PetState::fastWalk,  PetState::trotToBadge, PetState::trotToBounce, PetState::stalk,
      PetState::chaseBall, PetState::fetchBall,   PetState::bringBall,    PetState::chaseButterfly,
      PetState::chaseTail, PetState::tiptoe,      PetState::dragged};
  // Walk starts at frame 1 and idle at frame 0, so the first frame's colour tells which of the two
  // a state borrowed.
  const PetPack walking = load(R"("walk": {"frames": [1, 2], "fps": 12})");
  for (PetState s : allPetStates())
    EXPECT_EQ(shows(walking, s), frameColour(walkers.contains(s) ? 1 : 0))
        << toString(s).toStdString();
  // The speed is borrowed together with the frames.
  EXPECT_EQ(walking.animations.at(PetState::chaseTail).fps, 12);

  // playDead borrows bellyRub, which borrows sleep.
  const PetPack sleeper = load(R"("sleep": {"frames": [5, 5], "fps": 1})");
  EXPECT_EQ(shows(sleeper, PetState::playDead), frameColour(5));
  EXPECT_EQ(shows(sleeper, PetState::hide), frameColour(5));  // hide, curledUp, sleep

  // Without idle in the table the chain finds nothing.
  EXPECT_FALSE(PetPack::animation(PetState::walk, {}));
}

TEST(PetPackLoad, TrimsTheNameAndCutsRowByRow) {
  QTemporaryDir dir;
  // Three columns and two rows: frames 1 and 2 finish the first row, and 3 to 5 are the second, so
  // the range below crosses a row end.
  writeImage(dir.path() + "/s.png", sheetImage(3, 2, 16, 8));
  PackManifest m = readManifest(R"({"name": "  Pip \n", "frameSize": {"width": 16, "height": 8},
      "scale": 0.5, "sheet": "s.png", "animations": {"idle": {"frames": [1, 5], "fps": 7.5}}})");
  int loads = 0;
  const PetPack p("folder:x", m, PetPack::Source::folderAt(dir.path()), [&](const QString& s) {
    ++loads;
    return PetPack::loadSheet(s, dir.path());
  });
  EXPECT_EQ(p.name, "Pip");
  // 16 x 8 pixels at scale 0.5.
  EXPECT_EQ(p.size, QSizeF(8, 4));
  EXPECT_FALSE(p.isPixelArt);
  // Five frames are cut from one load of the sheet.
  EXPECT_EQ(loads, 1);
  const SpriteAnimation& idle = p.animations.at(PetState::idle);
  EXPECT_EQ(idle.fps, 7.5);
  ASSERT_EQ(idle.frames.size(), 5u);
  for (int i = 0; i < 5; ++i) {
    EXPECT_EQ(idle.frames[i].size(), QSize(16, 8));
    EXPECT_EQ(centre(idle.frames[i]), frameColour(i + 1));
    // The whole frame and nothing of its neighbours.
    EXPECT_EQ(idle.frames[i].pixel(0, 0), frameColour(i + 1));
    // With the opposite corner checked above, a cut that is off by one pixel in either direction
    // would show a neighbour's colour or run off the sheet.
    EXPECT_EQ(idle.frames[i].pixel(15, 7), frameColour(i + 1));
  }

  // A loader's own error ends the load as it is.
  struct Custom {};
  // Custom has no base class, so the loader's exception must come through unwrapped for this to
  // pass.
  EXPECT_THROW(
      PetPack("x", m, PetPack::Source::builtIn(), [](const QString&) -> QImage { throw Custom{}; }),
      Custom);
}

// A scan decodes no sheet of a pack folder: the preview is cut when first asked for (here after
// the sheet has changed), scaled down to the preview size, and then kept.
TEST_F(Library, FolderPreviewsAreMadeOnFirstUseAndSmall) {
  // 256 pixels at scale 0.25 are 64 points, the tallest a pack may be, so the frames are as large
  // as the rules allow. The idle frame is number 1, the right half of the sheet.
  writeFile(packs_ + "/big/pack.json",
            R"({"name": "Big", "frameSize": {"width": 256, "height": 256}, "scale": 0.25,
                "sheet": "s.png", "animations": {"idle": {"frames": [1, 1], "fps": 1}}})");
  writeImage(packs_ + "/big/s.png", sheetImage(2, 1, 256, 256));
  PetLibrary library(packs_, Bundle{});
  ASSERT_EQ(ids(library.entries()), QStringList{"folder:big"});
  // The same size as the sheet it replaces, so frame 1 can still be cut from it.
  QImage red(512, 256, QImage::Format_ARGB32);
  red.fill(Qt::red);
  // Written after the scan and before the first preview. Red below therefore means that the pixels
  // were read at the first call and not during the scan.
  writeImage(packs_ + "/big/s.png", red);

  const std::optional<QImage> preview = library.entries().front().preview();
  ASSERT_TRUE(preview);
  EXPECT_EQ(preview->size(), QSize(PetLibrary::kMaxPreviewSide, PetLibrary::kMaxPreviewSide));
  EXPECT_EQ(QColor(centre(*preview)), QColor(Qt::red));
  // With the file gone, the second preview can only come from the image kept by the first call.
  QFile::remove(packs_ + "/big/s.png");
  EXPECT_EQ(library.entries().front().preview(), preview);
}
