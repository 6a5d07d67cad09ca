#pragma once
// A loaded pet pack: the checked manifest with every animation cut out of its sprite sheets, one
// for each pet state (a state the pack does not animate borrows another's along a fixed chain).
#include <QImage>
#include <QRect>
#include <QSizeF>
#include <QString>
#include <functional>
#include <map>
#include <optional>

#include "core/PackManifest.h"
#include "core/PetState.h"
#include "core/SpriteAnimation.h"

namespace kibblet {

struct PetPack {
  struct Source {
    enum class Kind { builtIn, folder };
    Kind kind = Kind::builtIn;
    QString folder;  // the pack folder's path, for a folder pack

    static Source builtIn() { return {}; }
    static Source folderAt(QString path) { return {Kind::folder, std::move(path)}; }
    bool operator==(const Source& o) const {
      return kind == o.kind && (kind == Kind::builtIn || folder == o.folder);
    }
  };
  // Gives the decoded sheet of a name; may throw (PackError or anything else).
  using SheetLoader = std::function<QImage(const QString& sheetName)>;
  using Animations = std::map<PetState, SpriteAnimation>;

  QString id;         // "corgi", or "folder:" and the folder's name
  QString name;       // trimmed
  QSizeF size{0, 0};  // points: frame width x scale, frame height x scale
  Source source;
  bool isPixelArt = false;  // scale at least 1
  Animations animations;    // one for each state once loaded

  // An empty pack: no name, no size, no animations.
  PetPack() = default;
  // Checks `manifest`, loads its sheets through `loadSheet` and cuts the frames. Throws the
  // first PackError met, or whatever `loadSheet` throws.
  PetPack(QString id, const PackManifest& manifest, Source source, const SheetLoader& loadSheet);

  // Opens and checks the sheet `name` of the folder `folder` and decodes it. Throws PackError.
  static QImage loadSheet(const QString& name, const QString& folder);
  // The same checks as loadSheet, reading only the sheet's header: its size. Throws PackError.
  static QSize sheetSize(const QString& name, const QString& folder);

  // Gives the size of a sheet of a name, as its header states; may throw like SheetLoader.
  using SheetSizer = std::function<QSize(const QString& sheetName)>;
  // What a pack is without decoding it: every check of the constructor made on the sheets'
  // sizes, with the pack's name, size and pixel-art flag and where the first idle frame lies.
  struct Summary {
    QString name;
    QSizeF size;
    bool isPixelArt = false;
    QString idleSheet;
    QRect idleFrame;
  };
  static Summary summarize(const PackManifest& manifest, const SheetSizer& sheetSize);

  // The animation for `state` in `cut`: the state's own when it has frames, else the next along
  // its fallback chain, which ends at idle; nothing when idle has none either.
  static std::optional<SpriteAnimation> animation(PetState state, const Animations& cut);
  // The state whose animation `state` borrows (nothing for idle, the end of every chain).
  static std::optional<PetState> fallback(PetState state);
};

}  // namespace kibblet
