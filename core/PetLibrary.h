#pragma once
// The catalogue of pets the user can choose: the built-in pets and the packs in the packs
// folder, each with a preview, plus the pack folders that failed with their messages. A scan
// (reload) that finds a change replaces the lists and raises the revision; pack(id) loads one
// pet afresh from disk.
#include <QByteArrayView>
#include <QImage>
#include <QString>
#include <QStringList>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "core/Bundle.h"
#include "core/PackManifest.h"
#include "core/PetPack.h"
#include "platform/Observable.h"

namespace kibblet {

class PetLibrary {
 public:
  // Previews are at most this many pixels each way (64 points at 2 pixels per point): a pack's
  // frames may be larger, and a list of thousands of packs must not hold them all.
  static constexpr int kMaxPreviewSide = 128;

  struct Entry {
    QString id;
    QString name;
    bool isBuiltIn = false;
    bool isPixelArt = false;
    // The first frame of the idle animation for the pets list, made on first use and kept
    // (a scan decodes no sheet of a pack folder); nothing when it cannot be made.
    std::optional<QImage> preview() const;
    // Where the preview comes from; copies of an entry share it.
    struct Preview;
    std::shared_ptr<Preview> previewSource;
    // Equal entries have equal fields and previews from the same frame of the same sheet (the
    // sheet's own changes show in the library's file stamps).
    bool operator==(const Entry& other) const;
  };
  struct Failure {
    QString folderName;
    QString message;
    bool operator==(const Failure&) const = default;
  };

  // Scans once. The packs folder is only read, never created.
  PetLibrary(QString packsFolder, Bundle bundle);
  PetLibrary(const PetLibrary&) = delete;
  PetLibrary& operator=(const PetLibrary&) = delete;

  // Over the user's packs folder and the compiled-in resources; created on first use.
  static PetLibrary& shared();

  // Observable reads: each registers the reader for the next change of that list or number.
  const std::vector<Entry>& entries() const { return entries_.get(); }
  const std::vector<Failure>& failures() const { return failures_.get(); }
  int64_t revision() const { return revision_.get(); }
  void setRevision(int64_t r) { revision_.set(r); }  // notifies only on a different value

  const QString& packsFolder() const { return packsFolder_; }
  const Bundle& bundle() const { return bundle_; }

  // Loads every pet again. When anything changed (an entry, a failure, or any file of a pack
  // folder, by its size and time), replaces entries, then failures (each notifying only when it
  // differs), then raises the revision by one; otherwise changes nothing and notifies nobody.
  void reload();
  // The pack of a pet id, read from disk now; the default pack when it cannot be loaded.
  PetPack pack(const QString& id) const;

  // The subfolders of `folder` in the file manager's order (case-insensitive, digits compared
  // as numbers, stable); hidden ones and everything that is not a directory are left out. Empty
  // when the folder cannot be listed.
  static QStringList packFolders(const QString& folder);
  // A standalone RGBA copy of a frame for the pets list, scaled down to kMaxPreviewSide when
  // larger; nothing when it cannot be made.
  static std::optional<QImage> previewImage(const QImage& frame);
  static PackManifest readManifest(QByteArrayView bytes) { return kibblet::readManifest(bytes); }

  static QString folderId(const QString& folderName) {
    return QStringLiteral("folder:") + folderName;
  }

 private:
  // The manifest of one pack folder. Throws PackError.
  static PackManifest readFolderManifest(const QString& folder);
  // The pack of one pack folder. Throws PackError (or the loader's error).
  static PetPack loadFolder(const QString& folder);
  // Every file under `folder` with its size and time of change, sorted.
  static QStringList folderStamps(const QString& folder);

  QString packsFolder_;
  Bundle bundle_;
  platform::Observable<std::vector<Entry>> entries_;
  platform::Observable<std::vector<Failure>> failures_;
  platform::Observable<int64_t> revision_{0};
  bool scanned_ = false;
  QStringList stamps_;  // the pack folders' files at the last scan
};

}  // namespace kibblet
