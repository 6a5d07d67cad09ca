#pragma once
// The Pets tab as data: the tiles of the pet grid in rows of four, and what the current pet's
// card shows.
#include <QString>
#include <optional>
#include <vector>

#include "core/PetLibrary.h"

namespace kibblet {

// One place in the pet grid: a pet of the library, or the coming-soon card that always ends it.
struct PetTile {
  std::optional<PetLibrary::Entry> entry;  // none for the coming-soon card

  bool isComingSoon() const { return !entry; }
  // The entry's id, or "comingSoon".
  QString id() const;
};

struct PetTileRow {
  std::vector<PetTile> tiles;  // 1 to 4
  int padding = 0;             // the empty places after them, so the row keeps four columns
};

inline constexpr int kPetGridColumns = 4;

// Every entry in library order, then the coming-soon card.
std::vector<PetTile> petTiles(const std::vector<PetLibrary::Entry>& entries);
// The tiles cut into rows of four; the last holds the rest.
std::vector<PetTileRow> petTileRows(const std::vector<PetTile>& tiles);

// The current pet's card: the first squad member's entry, when the library has it.
struct CurrentPetModel {
  std::optional<PetLibrary::Entry> entry;
  QString placeholder;             // the entry's name, or "Pet"
  std::optional<QString> caption;  // the name, with " · From Packs folder" for a pack pet

  static CurrentPetModel of(const QString& petId, const std::vector<PetLibrary::Entry>& entries);
};

// The second line of a pet's card: "Pack" for a pet from the packs folder, a space otherwise.
QString petCardSubtitle(const PetLibrary::Entry& entry);

// What the name field keeps of `text` while typing: its first 24 user-perceived characters.
QString cutPetName(const QString& text);

}  // namespace kibblet
