/*
 * Checks a pet pack's manifest against its sheets and turns it into animations for the pet states.
 * planOf makes the checks and works out where the frames lie from sheet sizes alone, so the
 * constructor and summarize judge a manifest by the same rules. The constructor's size callback
 * also loads and keeps each sheet, from which subImage then cuts frames. States without a cut of
 * their own are filled in along kFallbacks. loadSheet and sheetSize share openSheet and, bound to
 * a folder, fit the two callbacks.
 */
#include "core/PetPack.h"

#include <QFile>
#include <QFileInfo>
#include <QImageReader>
#include <array>
#include <utility>

#include "core/Graphemes.h"
#include "platform/RegularFile.h"

namespace kibblet {

using namespace pack_limits;

namespace {

// Which state each state borrows its animation from when the pack has none for it.
constexpr std::array<std::pair<PetState, std::optional<PetState>>, kPetStateCount> kFallbacks{{
    {PetState::idle, std::nullopt},
    {PetState::walk, PetState::idle},
    {PetState::tiredWalk, PetState::walk},
    {PetState::sit, PetState::idle},
    {PetState::jump, PetState::idle},
    {PetState::drum, PetState::sit},
    {PetState::sleep, PetState::sit},
    {PetState::sleepy, PetState::sit},
    {PetState::celebrate, PetState::jump},
    {PetState::stuffed, PetState::sit},
    {PetState::eat, PetState::sit},
    {PetState::takeOutTrash, PetState::walk},
    {PetState::shakeOff, PetState::jump},
    {PetState::pose, PetState::sit},
    {PetState::run, PetState::walk},
    {PetState::fastWalk, PetState::walk},
    {PetState::backflip, PetState::jump},
    {PetState::hot, PetState::sit},
    {PetState::offline, PetState::sit},
    {PetState::dance, PetState::idle},
    {PetState::headphones, PetState::sit},
    {PetState::leash, PetState::sit},
    {PetState::trotToBadge, PetState::walk},
    {PetState::sniff, PetState::idle},
    {PetState::trotToBounce, PetState::walk},
    {PetState::hopAtBounce, PetState::jump},
    {PetState::stalk, PetState::walk},
    {PetState::pounce, PetState::jump},
    {PetState::dig, PetState::sniff},
    {PetState::unearth, PetState::idle},
    {PetState::curledUp, PetState::sleep},
    {PetState::flinch, PetState::sit},
    {PetState::juggle, PetState::idle},
    {PetState::tiltAtBall, PetState::idle},
    {PetState::chaseBall, PetState::walk},
    {PetState::stretch, PetState::sleepy},
    {PetState::watchBall, PetState::idle},
    {PetState::fetchBall, PetState::walk},
    {PetState::pickUpBall, PetState::sniff},
    {PetState::bringBall, PetState::walk},
    {PetState::dropBall, PetState::sit},
    {PetState::tug, PetState::idle},
    {PetState::leanIn, PetState::idle},
    {PetState::bellyRub, PetState::sleep},
    {PetState::wave, PetState::pose},
    {PetState::catchTreat, PetState::idle},
    {PetState::chew, PetState::sit},
    {PetState::bath, PetState::sit},
    {PetState::watchButterfly, PetState::idle},
    {PetState::chaseButterfly, PetState::walk},
    {PetState::chaseTail, PetState::run},
    {PetState::playDead, PetState::bellyRub},
    {PetState::highFive, PetState::wave},
    {PetState::drinkWater, PetState::eat},
    {PetState::bedtime, PetState::sleep},
    {PetState::tiptoe, PetState::stalk},
    {PetState::hide, PetState::curledUp},
    {PetState::dragged, PetState::walk},
    {PetState::fall, PetState::jump},
}};

// The table is in declared order, so a state's row is at its index.
constexpr bool fallbacksInOrder() {
  for (std::size_t i = 0; i < kFallbacks.size(); ++i)
    if (static_cast<std::size_t>(kFallbacks[i].first) != i) return false;
  return true;
}
// A swapped row stops the build, and so does a forgotten one: the array's tail would be
// value-initialised to idle, which does not match its index. Loops between rows are not checked,
// so a new row must still lead to idle.
static_assert(fallbacksInOrder());

// QImage runs this once the last copy of a frame's data is gone, which drops that frame's hold on
// the sheet.
void releaseSheet(void* sheet) { delete static_cast<QImage*>(sheet); }

// The rectangle `r` of `sheet` (32-bit pixels) as an image of its own that shares the sheet's
// pixels and keeps them alive; a null image when it cannot be made.
QImage subImage(const QImage& sheet, const QRect& r) {
  // This copy is shallow. It only raises the reference count of the pixel buffer, so the buffer
  // outlives the caller's sheet.
  auto* keep = new QImage(sheet);
  // constBits() does not detach; bits() would deep-copy the whole sheet for each frame. With 1024
  // bytes a line, a frame at x 64, y 32 starts at 32 * 1024 + 64 * 4 = 33024.
  const uchar* bits =
      keep->constBits() + qsizetype(r.y()) * keep->bytesPerLine() + qsizetype(r.x()) * 4;
  // The stride is the sheet's, not the frame's, so each row of the frame skips over its
  // neighbours' pixels.
  QImage frame(bits, r.width(), r.height(), keep->bytesPerLine(), keep->format(), releaseSheet,
               keep);
  if (frame.isNull()) delete keep;  // the image took no ownership
  return frame;
}

}  // namespace

std::optional<PetState> PetPack::fallback(PetState state) {
  return kFallbacks[static_cast<std::size_t>(state)].second;
}

// An entry with no frames counts as missing. For tiptoe the search tries tiptoe, stalk, walk and
// then idle.
std::optional<SpriteAnimation> PetPack::animation(PetState state, const Animations& cut) {
  std::optional<PetState> current = state;
  while (current) {
    auto it = cut.find(*current);
    if (it != cut.end() && !it->second.frames.empty()) return it->second;
    current = fallback(*current);
  }
  return std::nullopt;
}

namespace {

// One animation to cut: where its frames lie.
struct Cut {
  // The range first to last is inclusive and counts from 0, left to right and then down the sheet,
  // which is `columns` frames wide.
  PetState state;
  QString sheet;
  double fps = 0;
  int64_t first = 0, last = 0, columns = 1;
};

// Every check of a pack, in order, made on the sheets' sizes alone; `sheetSize` is asked once per
// distinct sheet, at the point where the sheet is first needed, and may throw.
struct Plan {
  QString name;
  QSizeF size;
  bool isPixelArt = false;
  int64_t frameWidth = 0, frameHeight = 0;
  std::vector<Cut> cuts;
};

// The first failed check decides the error, so moving a check changes what is reported for a pack
// with several mistakes.
Plan planOf(const PackManifest& manifest, const PetPack::SheetSizer& sheetSize) {
  Plan plan;
  const QString trimmed = manifest.name.trimmed();
  // Counted in graphemes, so a character built from several code points counts once against the
  // limit.
  const qsizetype length = graphemeCount(trimmed);
  if (length < 1 || length > kMaxNameLength) throw PackError::invalidName();

  const int64_t frameWidth = manifest.frameSize.width;
  const int64_t frameHeight = manifest.frameSize.height;
  if (frameWidth < 1 || frameWidth > kMaxFrameSide || frameHeight < 1 ||
      frameHeight > kMaxFrameSide)
    throw PackError::invalidFrameSize();

  const double scale = manifest.scale.value_or(1);
  // Written as a negated range so that NaN, which fails every comparison, is refused too.
  if (!(scale > 0 && scale <= kMaxScale)) throw PackError::invalidScale();

  const double pointWidth = double(frameWidth) * scale;
  const double pointHeight = double(frameHeight) * scale;
  if (!(pointHeight <= kMaxHeightPoints && pointWidth <= kMaxWidthPoints))
    throw PackError::tooBigOnScreen();

  // Idle ends every fallback chain, so demanding it here is what lets each state end up with an
  // animation.
  if (!manifest.animations.contains(QStringLiteral("idle"))) throw PackError::missingIdle();

  int64_t frameCount = 0;
  int64_t pixelCount = 0;
  std::map<QString, QSize> sheets;
  // Walking the states rather than the manifest's keys means unknown keys are ignored and errors
  // come up in declared state order.
  for (PetState state : allPetStates()) {
    auto found = manifest.animations.find(toString(state));
    if (found == manifest.animations.end()) continue;
    const QString& key = found->first;
    const PackManifest::Animation& a = found->second;

    if (!(a.fps > 0 && a.fps <= kMaxFPS)) throw PackError::invalidFPS(key);
    if (a.frames.size() != 2 || a.frames[0] < 0 || a.frames[1] < a.frames[0])
      throw PackError::invalidFrameRange(key);
    const int64_t first = a.frames[0];
    const int64_t last = a.frames[1];
    // 0 <= first <= last, so last - first cannot overflow; compare before adding the one.
    if (last - first >= kMaxFrames - frameCount) throw PackError::tooManyFrames();
    // Frames are counted per animation, even where two ranges overlap: 4 to 7 adds 4 each time it
    // is used.
    frameCount += last - first + 1;

    const std::optional<QString>& sheetName = a.sheet ? a.sheet : manifest.sheet;
    if (!sheetName) throw PackError::missingSheetName(key);

    // A sheet used by several animations is sized and counted towards the pixel total only once.
    auto known = sheets.find(*sheetName);
    if (known == sheets.end()) {
      const QSize size = sheetSize(*sheetName);
      // Widened before multiplying, since the product of two ints could overflow; the next line
      // subtracts from the limit for the same reason.
      const int64_t pixels = int64_t(size.width()) * size.height();
      if (pixels > kMaxPixels - pixelCount) throw PackError::tooLarge();
      pixelCount += pixels;
      if (size.width() % frameWidth != 0 || size.height() % frameHeight != 0)
        throw PackError::sheetSizeMismatch(*sheetName);
      known = sheets.emplace(*sheetName, size).first;
    }
    // A 256 x 64 sheet of 32 x 32 frames has 8 columns and 2 rows, so the highest valid index is
    // 15. A 0 x 0 sheet passes the remainder check above but has no frames, so any range fails
    // here.
    const int64_t columns = known->second.width() / frameWidth;
    const int64_t rows = known->second.height() / frameHeight;
    if (last >= columns * rows) throw PackError::frameOutOfRange(key);
    plan.cuts.push_back({state, *sheetName, a.fps, first, last, columns});
  }

  plan.name = trimmed;
  plan.size = QSizeF(pointWidth, pointHeight);
  plan.isPixelArt = scale >= 1;
  plan.frameWidth = frameWidth;
  plan.frameHeight = frameHeight;
  return plan;
}

// With 4 columns of 32 x 32 frames, index 6 is column 2 of row 1, at (64, 32). The casts fit
// because planOf has kept the index inside a sheet whose sides are ints.
QRect frameRect(const Plan& plan, const Cut& cut, int64_t i) {
  return QRect(int((i % cut.columns) * plan.frameWidth), int((i / cut.columns) * plan.frameHeight),
               int(plan.frameWidth), int(plan.frameHeight));
}

}  // namespace

PetPack::PetPack(QString id_, const PackManifest& manifest, Source source_,
                 const SheetLoader& loadSheet)
    : id(std::move(id_)), source(std::move(source_)) {
  std::map<QString, QImage> sheets;
  // Loading happens inside the checks, so a manifest refused early never has its sheets decoded.
  // Each sheet named by a cut is in `sheets` afterwards, which the at() below relies on.
  const Plan plan = planOf(manifest, [&](const QString& sheetName) {
    QImage image = loadSheet(sheetName);
    // Frames share the sheet's pixels, so give the sheet one 32-bit layout, the one drawing is
    // fastest from.
    if (!image.isNull() && image.format() != QImage::Format_ARGB32_Premultiplied)
      image.convertTo(QImage::Format_ARGB32_Premultiplied);
    // Read before the move below, which leaves `image` without its size.
    const QSize size = image.size();
    sheets.emplace(sheetName, std::move(image));
    return size;
  });

  Animations cut;
  for (const Cut& c : plan.cuts) {
    const QImage& sheet = sheets.at(c.sheet);
    SpriteAnimation animation;
    animation.fps = c.fps;
    animation.frames.reserve(std::size_t(c.last - c.first + 1));
    for (int64_t i = c.first; i <= c.last; ++i) {
      QImage frame = subImage(sheet, frameRect(plan, c, i));
      if (frame.isNull()) throw PackError::unreadableSheet(c.sheet);
      animation.frames.push_back(std::move(frame));
    }
    cut.emplace(c.state, std::move(animation));
  }

  // Borrowing is settled once here, so a lookup in `animations` needs no chain walk. The results
  // go to the member, not to `cut`, which keeps only the states' own animations.
  for (PetState state : allPetStates())
    if (std::optional<SpriteAnimation> a = animation(state, cut)) animations.emplace(state, *a);

  name = plan.name;
  size = plan.size;
  isPixelArt = plan.isPixelArt;
}

PetPack::Summary PetPack::summarize(const PackManifest& manifest, const SheetSizer& sheetSize) {
  const Plan plan = planOf(manifest, sheetSize);
  Summary summary{plan.name, plan.size, plan.isPixelArt, {}, {}};
  // The plan holds exactly one idle cut, because planOf refuses a manifest without idle and visits
  // each state once.
  for (const Cut& c : plan.cuts)
    if (c.state == PetState::idle) {
      summary.idleSheet = c.sheet;
      summary.idleFrame = frameRect(plan, c, c.first);
    }
  return summary;
}

namespace {

// Opens and checks the sheet `name` of `folder` as far as its header; throws PackError.
void openSheet(const QString& name, const QString& folder, QFile& file, QImageReader& reader) {
  // Only a plain entry of the folder is accepted: "../cat.png" and ".cat.png" are refused, while
  // "Cat.PNG" passes because the suffix is compared in lower case.
  if (name.isEmpty() || name.contains(u'/') || name.startsWith(u'.') || name.contains(QChar(0)) ||
      !name.toLower().endsWith(QStringLiteral(".png")))
    throw PackError::invalidSheetName(name);

  const QString path = folder + u'/' + name;
  if (!QFileInfo::exists(path)) throw PackError::missingSheet(name);

  // Compiled-in resources (":/...") are read as they are; files on disk only when they are
  // regular files within the limit.
  const bool opened = path.startsWith(u':')
                          ? (file.setFileName(path), file.open(QIODevice::ReadOnly))
                          : platform::openRegularFile(file, path, kMaxSheetBytes);
  if (!opened) throw PackError::unreadableSheet(name);
  reader.setDevice(&file);
  // The format comes from the bytes, not the suffix, so a JPEG renamed to .png is refused below.
  reader.setDecideFormatFromContent(true);
  if (reader.format() != "png") throw PackError::unreadableSheet(name);
  const QSize header = reader.size();
  if (!header.isValid() || header.isEmpty()) throw PackError::unreadableSheet(name);
  // The header's size is checked before any decoding, so a small file that declares huge
  // dimensions does not get its pixels allocated.
  if (int64_t(header.width()) * header.height() > kMaxPixels) throw PackError::tooLarge();
}

}  // namespace

QImage PetPack::loadSheet(const QString& name, const QString& folder) {
  // Declared before the reader, which keeps a pointer to it, so the reader is destroyed first.
  QFile file;
  QImageReader reader;
  openSheet(name, folder, file, reader);
  QImage image;
  if (!reader.read(&image) || image.isNull()) throw PackError::unreadableSheet(name);
  return image;
}

QSize PetPack::sheetSize(const QString& name, const QString& folder) {
  QFile file;
  QImageReader reader;
  openSheet(name, folder, file, reader);
  return reader.size();
}

}  // namespace kibblet
