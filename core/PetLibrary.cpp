/*
 * Lists the built-in pets and the pack folders, and loads a single pet on request. reload() builds
 * fresh lists of entries and failures together with file stamps, compares them with the last scan
 * and publishes them only on a difference. A scan reads just manifests and sheet headers of pack
 * folders; their previews are decoded later through a function stored in the shared Preview.
 * pack() does not use the scanned lists but searches the built-in pets and the folders again, so
 * it works from what is on disk at that moment.
 */
#include "core/PetLibrary.h"

#include <QCollator>
#include <QColorSpace>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QLocale>
#include <QPainter>
#include <algorithm>
#include <exception>

#include "core/ImagePet.h"
#include "platform/Paths.h"
#include "platform/RegularFile.h"

namespace kibblet {

// While `make` is set, nothing has been tried yet. Once it is empty, `made` holds the outcome, and
// an empty `made` then means that there is no preview.
struct PetLibrary::Entry::Preview {
  QString source;  // the folder, sheet and frame it is cut from; empty for a built-in pet
  std::function<std::optional<QImage>()> make;  // none once made
  std::optional<QImage> made;
};

bool PetLibrary::Entry::operator==(const Entry& o) const {
  if (id != o.id || name != o.name || isBuiltIn != o.isBuiltIn || isPixelArt != o.isPixelArt)
    return false;
  if (previewSource == o.previewSource) return true;
  if (!previewSource || !o.previewSource) return false;
  if (previewSource->source != o.previewSource->source) return false;
  // Folder entries with the same source count as equal without decoding a sheet. Built-in entries
  // have an empty source, so their images, which already exist, are compared.
  return !previewSource->source.isEmpty() || preview() == o.preview();
}

namespace {

// The collation of the file manager: the user's locale, case-insensitive, numbers by value.
// The C locale collates by code point and cannot compare numbers, so it stands for English.
QCollator fileManagerCollator() {
  QLocale locale = QLocale::system();
  if (locale.language() == QLocale::C) locale = QLocale(QLocale::English, QLocale::UnitedStates);
  QCollator collator(locale);
  collator.setCaseSensitivity(Qt::CaseInsensitive);
  collator.setNumericMode(true);
  return collator;
}

PetLibrary::Entry entryOf(const PetPack& pack, bool isBuiltIn) {
  PetLibrary::Entry e;
  e.id = pack.id;
  e.name = pack.name;
  e.isBuiltIn = isBuiltIn;
  e.isPixelArt = pack.isPixelArt;
  std::optional<QImage> preview;
  auto idle = pack.animations.find(PetState::idle);
  // The frames of a built-in pack are already in memory, so its preview is made at once and `make`
  // stays empty.
  if (idle != pack.animations.end() && !idle->second.frames.empty())
    preview = PetLibrary::previewImage(idle->second.frames.front());
  e.previewSource = std::make_shared<PetLibrary::Entry::Preview>();
  e.previewSource->made = std::move(preview);
  return e;
}

// A pack folder's entry from its manifest and the headers of its sheets; the preview is cut
// from the idle sheet when first asked for.
PetLibrary::Entry folderEntry(const QString& id, const QString& folder,
                              const PackManifest& manifest) {
  const PetPack::Summary summary = PetPack::summarize(
      manifest, [&folder](const QString& sheet) { return PetPack::sheetSize(sheet, folder); });
  PetLibrary::Entry e;
  e.id = id;
  e.name = summary.name;
  e.isPixelArt = summary.isPixelArt;
  e.previewSource = std::make_shared<PetLibrary::Entry::Preview>();
  const QRect& r = summary.idleFrame;
  // Identifies the preview by folder, sheet and rectangle, so moving the idle frame within the
  // same sheet makes the entry unequal.
  e.previewSource->source = QStringLiteral("%1\n%2\n%3,%4,%5,%6")
                                .arg(folder, summary.idleSheet)
                                .arg(r.x())
                                .arg(r.y())
                                .arg(r.width())
                                .arg(r.height());
  // Captures copies, because the function runs long after the manifest and the summary are gone.
  e.previewSource->make = [folder, sheet = summary.idleSheet,
                           frame = summary.idleFrame]() -> std::optional<QImage> {
    try {
      const QImage image = PetPack::loadSheet(sheet, folder);
      // The rectangle dates from the scan and the sheet may have been replaced since. QImage::copy
      // would fill the part outside the image with blank pixels instead of failing.
      if (!image.rect().contains(frame)) return std::nullopt;
      return PetLibrary::previewImage(image.copy(frame));
    } catch (const std::exception&) {
      return std::nullopt;
    }
  };
  return e;
}

}  // namespace

PetLibrary::PetLibrary(QString packsFolder, Bundle bundle)
    : packsFolder_(std::move(packsFolder)), bundle_(std::move(bundle)) {
  // scanned_ is still false here, so this first scan counts as a change even when it finds
  // nothing, and the revision becomes 1.
  reload();
}

PetLibrary& PetLibrary::shared() {
  static PetLibrary library(platform::Paths::fromEnvironment().packsFolder, Bundle::main());
  return library;
}

QStringList PetLibrary::packFolders(const QString& folder) {
  QDir dir(folder);
  if (!dir.exists()) return {};
  // Directories themselves: a symbolic link is not one, whatever it points at.
  const QFileInfoList items =
      dir.entryInfoList(QDir::Dirs | QDir::NoDotAndDotDot | QDir::NoSymLinks, QDir::NoSort);
  QStringList names;
  for (const QFileInfo& item : items)
    if (item.isDir() && !item.isSymLink()) names << item.fileName();
  const QCollator collator = fileManagerCollator();
  // Numeric mode puts "Cat 2" before "Cat 10". Names that differ only in case compare equal and
  // keep the order in which they were listed.
  std::stable_sort(names.begin(), names.end(), [&collator](const QString& a, const QString& b) {
    return collator.compare(a, b) < 0;
  });
  QStringList folders;
  folders.reserve(names.size());
  for (const QString& name : names) folders << dir.filePath(name);
  return folders;
}

std::optional<QImage> PetLibrary::Entry::preview() const {
  if (!previewSource) return std::nullopt;
  if (previewSource->make) {
    previewSource->made = previewSource->make();
    // Dropped after a failure too, so a broken sheet is not decoded again each time the list is
    // drawn. Copies of the entry share this result.
    previewSource->make = nullptr;
  }
  return previewSource->made;
}

std::optional<QImage> PetLibrary::previewImage(const QImage& frame) {
  // A 256 by 64 frame becomes 128 by 32; smaller frames keep their size.
  const QSize size = frame.size().width() > kMaxPreviewSide || frame.size().height() > kMaxPreviewSide
                         ? frame.size().scaled(kMaxPreviewSide, kMaxPreviewSide, Qt::KeepAspectRatio)
                         : frame.size();
  // Scaling can round a side down to zero: 1000 by 2 would become 128 by 0, so each side is kept
  // at one pixel or more.
  QImage image(size.expandedTo(QSize(1, 1)), QImage::Format_RGBA8888_Premultiplied);
  if (image.isNull() || frame.isNull()) return std::nullopt;
  image.setColorSpace(QColorSpace::SRgb);
  // A new QImage has uninitialised pixels, and the painter blends over them, so they must be
  // cleared first.
  image.fill(Qt::transparent);
  QPainter painter(&image);
  painter.setRenderHint(QPainter::SmoothPixmapTransform);
  painter.drawImage(QRect(QPoint(0, 0), image.size()), frame);
  painter.end();
  return image;
}

PackManifest PetLibrary::readFolderManifest(const QString& folder) {
  const std::optional<QByteArray> bytes = platform::readRegularFile(
      folder + QStringLiteral("/pack.json"), pack_limits::kMaxManifestBytes);
  // Any reason for getting no bytes, such as a file over the size limit, is reported as a missing
  // manifest.
  if (!bytes) throw PackError::missingManifest();
  return readManifest(*bytes);
}

PetPack PetLibrary::loadFolder(const QString& folder) {
  const PackManifest manifest = readFolderManifest(folder);
  // The id is built from the folder name just as in reload() and pack(); the three must agree for
  // a listed pet to be found again.
  return PetPack(folderId(QFileInfo(folder).fileName()), manifest,
                 PetPack::Source::folderAt(folder),
                 [&folder](const QString& sheet) { return PetPack::loadSheet(sheet, folder); });
}

QStringList PetLibrary::folderStamps(const QString& folder) {
  QStringList stamps;
  QDirIterator files(folder, QDir::Files | QDir::Hidden | QDir::NoDotAndDotDot,
                     QDirIterator::Subdirectories);
  while (files.hasNext()) {
    files.next();
    const QFileInfo info = files.fileInfo();
    stamps << QStringLiteral("%1 %2 %3")
                  .arg(info.filePath())
                  .arg(info.size())
                  .arg(info.lastModified().toMSecsSinceEpoch());
  }
  // QDirIterator promises no order, and reload() compares the lists item by item, so unsorted
  // stamps could show a change where there is none.
  stamps.sort();
  return stamps;
}

void PetLibrary::reload() {
  std::vector<Entry> entries;
  std::vector<Failure> failures;
  QStringList stamps;
  for (const ImagePet& pet : ImagePet::all())
    if (std::optional<PetPack> pack = ImagePet::makePack(bundle_, pet))
      entries.push_back(entryOf(*pack, true));

  for (const QString& folder : packFolders(packsFolder_)) {
    const QString folderName = QFileInfo(folder).fileName();
    // Stamped before the manifest is read and also for folders that then fail, so a later repair
    // or an edit during the scan shows up in the next one. The folder name makes even an empty
    // folder count.
    stamps << folderName << folderStamps(folder);
    try {
      entries.push_back(folderEntry(folderId(folderName), folder, readFolderManifest(folder)));
    } catch (const PackError& error) {
      // A failing folder becomes a message in the list and the scan goes on with the next one.
      failures.push_back({folderName, error.errorDescription()});
    } catch (const std::exception& error) {
      failures.push_back({folderName, QString::fromUtf8(error.what())});
    }
  }

  // A scan that finds everything as it was changes nothing, so the pets on the Dock are not
  // rebuilt (which would interrupt whatever they are doing) just because the list was looked at.
  const bool changed = !scanned_ || entries != entries_.peek() || failures != failures_.peek() ||
                       stamps != stamps_;
  scanned_ = true;
  stamps_ = std::move(stamps);
  if (!changed) return;
  entries_.set(std::move(entries));
  failures_.set(std::move(failures));
  // Raised last, so whoever reacts to the revision finds both lists already replaced. It also
  // rises when only a stamp changed, for instance a redrawn sheet of the same size, where the
  // lists themselves are equal.
  revision_.set(revision_.peek() + 1);
}

PetPack PetLibrary::pack(const QString& id) const {
  for (const ImagePet& pet : ImagePet::all()) {
    if (pet.id != id) continue;
    if (std::optional<PetPack> pack = ImagePet::makePack(bundle_, pet)) return std::move(*pack);
  }
  for (const QString& folder : packFolders(packsFolder_)) {
    // The id is matched against the folders that exist now and is not turned into a path.
    if (folderId(QFileInfo(folder).fileName()) != id) continue;
    try {
      return loadFolder(folder);
    } catch (const std::exception&) {
    }
    // Folder names are unique, so after a failed load no other folder can match and the default
    // pack is used.
    break;
  }
  return ImagePet::defaultPack(bundle_);
}

}  // namespace kibblet
