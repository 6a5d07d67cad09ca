/*
 * Turns library entries into what the Pets tab shows, from the arguments alone: petTiles() feeds
 * petTileRows() for the grid, and CurrentPetModel::of() looks up one pet for the card.
 */
#include "ui/PetTile.h"

#include "core/Graphemes.h"
#include "core/SettingsStore.h"

namespace kibblet {

QString PetTile::id() const { return entry ? entry->id : QStringLiteral("comingSoon"); }

std::vector<PetTile> petTiles(const std::vector<PetLibrary::Entry>& entries) {
  std::vector<PetTile> tiles;
  tiles.reserve(entries.size() + 1);
  for (const PetLibrary::Entry& e : entries) tiles.push_back({e});
  tiles.push_back({});
  return tiles;
}

std::vector<PetTileRow> petTileRows(const std::vector<PetTile>& tiles) {
  std::vector<PetTileRow> rows;
  for (size_t i = 0; i < tiles.size(); i += kPetGridColumns) {
    PetTileRow row;
    for (size_t j = i; j < tiles.size() && j < i + kPetGridColumns; ++j)
      row.tiles.push_back(tiles[j]);
    // Six tiles give a row of four with padding 0, then a row of two with padding 2.
    row.padding = kPetGridColumns - int(row.tiles.size());
    rows.push_back(std::move(row));
  }
  return rows;
}

CurrentPetModel CurrentPetModel::of(const QString& petId,
                                    const std::vector<PetLibrary::Entry>& entries) {
  CurrentPetModel m;
  for (const PetLibrary::Entry& e : entries) {
    if (e.id != petId) continue;
    m.entry = e;
    break;
  }
  // An id that no entry has leaves both entry and caption unset.
  if (!m.entry) {
    m.placeholder = QStringLiteral("Pet");
    return m;
  }
  m.placeholder = m.entry->name;
  m.caption = m.entry->isBuiltIn ? m.entry->name
                                 : m.entry->name + QStringLiteral(" \u00b7 From Packs folder");
  return m;
}

QString petCardSubtitle(const PetLibrary::Entry& entry) {
  return entry.isBuiltIn ? QStringLiteral(" ") : QStringLiteral("Pack");
}

// The limit counts graphemes, not UTF-16 units, so an emoji made of several units counts as one
// character.
QString cutPetName(const QString& text) {
  if (graphemeCount(text) <= SettingsStore::kNameLimit) return text;
  return graphemePrefix(text, SettingsStore::kNameLimit);
}

}  // namespace kibblet
