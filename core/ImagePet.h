#pragma once
// The built-in image pets (only the corgi), whose manifests are compiled in and whose sheets
// are resources of the bundle.
#include <QString>
#include <optional>
#include <vector>

#include "core/Bundle.h"
#include "core/PackManifest.h"
#include "core/PetPack.h"

namespace kibblet {

struct ImagePet {
  QString id;
  QString credit;  // the art credit line
  PackManifest manifest;

  static const ImagePet& corgi();
  static const std::vector<ImagePet>& all();

  // The pet loaded from the bundle's resource folder; nothing when the bundle has none or the
  // pack does not load.
  static std::optional<PetPack> makePack(const Bundle& bundle, const ImagePet& pet);
  // The pack used whenever a pet cannot be loaded: the corgi, or when even that fails an empty
  // pack named Corgi without size or animations.
  static PetPack defaultPack(const Bundle& bundle);
};

}  // namespace kibblet
