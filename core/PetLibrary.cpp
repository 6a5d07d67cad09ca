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
  auto idle = pack.animations.find(PetState::idle);
  if (idle != pack.animations.end() && !idle->second.frames.empty())
    e.preview = PetLibrary::previewImage(idle->second.frames.front());
  return e;
}

}  // namespace

PetLibrary::PetLibrary(QString packsFolder, Bundle bundle)
    : packsFolder_(std::move(packsFolder)), bundle_(std::move(bundle)) {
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
  std::stable_sort(names.begin(), names.end(), [&collator](const QString& a, const QString& b) {
    return collator.compare(a, b) < 0;
  });
  QStringList folders;
  folders.reserve(names.size());
  for (const QString& name : names) folders << dir.filePath(name);
  return folders;
}

std::optional<QImage> PetLibrary::previewImage(const QImage& frame) {
  QImage image(frame.size(), QImage::Format_RGBA8888_Premultiplied);
  if (image.isNull()) return std::nullopt;
  image.setColorSpace(QColorSpace::SRgb);
  image.fill(Qt::transparent);
  QPainter painter(&image);
  painter.drawImage(QRect(QPoint(0, 0), frame.size()), frame);
  painter.end();
  return image;
}

PetPack PetLibrary::loadFolder(const QString& folder) {
  const std::optional<QByteArray> bytes = platform::readRegularFile(
      folder + QStringLiteral("/pack.json"), pack_limits::kMaxManifestBytes);
  if (!bytes) throw PackError::missingManifest();
  const PackManifest manifest = readManifest(*bytes);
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
    stamps << folderName << folderStamps(folder);
    try {
      entries.push_back(entryOf(loadFolder(folder), false));
    } catch (const PackError& error) {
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
  revision_.set(revision_.peek() + 1);
}

PetPack PetLibrary::pack(const QString& id) const {
  for (const ImagePet& pet : ImagePet::all()) {
    if (pet.id != id) continue;
    if (std::optional<PetPack> pack = ImagePet::makePack(bundle_, pet)) return std::move(*pack);
  }
  for (const QString& folder : packFolders(packsFolder_)) {
    if (folderId(QFileInfo(folder).fileName()) != id) continue;
    try {
      return loadFolder(folder);
    } catch (const std::exception&) {
    }
    break;
  }
  return ImagePet::defaultPack(bundle_);
}

}  // namespace kibblet
