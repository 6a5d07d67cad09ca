#include "stage/DockPreferencesReader.h"

#include <algorithm>
#include <cmath>

#include "stage/DockLayout.h"

namespace kibblet {

using platform::DockWindow;
using platform::PlankItem;
using platform::PlankSettings;
using platform::ScreenFrames;
using platform::StrutSide;

namespace {

std::optional<DockEdge> edgeOf(StrutSide side) {
  switch (side) {
    case StrutSide::bottom:
      return DockEdge::bottom;
    case StrutSide::left:
      return DockEdge::left;
    case StrutSide::right:
      return DockEdge::right;
    case StrutSide::top:
      return std::nullopt;
  }
  return std::nullopt;
}

double revealDelayFrom(std::optional<double> milliseconds) {
  if (!milliseconds) return DockPreferencesReader::kDefaultRevealDelay;
  const double seconds = *milliseconds / 1000;
  if (!std::isfinite(seconds) || seconds < 0) return DockPreferencesReader::kDefaultRevealDelay;
  return std::min(seconds, DockPreferencesReader::kMaxRevealDelay);
}

}  // namespace

std::optional<PlankSettings> DockPreferencesReader::runningPlank() {
  std::optional<PlankSettings> plank = source_.plank();
  if (!plank) return std::nullopt;
  const std::vector<DockWindow> windows = source_.dockWindows();
  const bool up = std::any_of(windows.begin(), windows.end(), [](const DockWindow& w) {
    return w.windowClass.compare(QStringLiteral("plank"), Qt::CaseInsensitive) == 0;
  });
  if (!up) return std::nullopt;
  return plank;
}

DockPreferences DockPreferencesReader::read(const std::vector<ScreenFrames>& screens) {
  DockPreferences prefs;
  const std::optional<PlankSettings> plank = runningPlank();
  if (plank) {
    const QString position = plank->position.value_or(QString());
    prefs.edge = position == QLatin1String("left")    ? DockEdge::left
                 : position == QLatin1String("right") ? DockEdge::right
                                                      : DockEdge::bottom;
    prefs.autoHides = plank->hideMode && *plank->hideMode != QLatin1String("none");
    prefs.tileSize =
        plank->iconSize && *plank->iconSize > 0 ? double(*plank->iconSize) : kDefaultTileSize;
    prefs.revealDelay = revealDelayFrom(plank->unhideDelay);
    prefs.tileCount = static_cast<int64_t>(tiles(plank).size());
    return prefs;
  }

  // Docks and panels without tiles we know of span their whole side.
  for (const DockWindow& w : source_.dockWindows()) {
    if (!w.strutSide || w.strut <= 0) continue;
    const std::optional<DockEdge> edge = edgeOf(*w.strutSide);
    if (!edge) continue;
    prefs.edge = *edge;
    return prefs;
  }

  double widest = DockLayout::kInsetThreshold;
  std::optional<DockEdge> workAreaEdge;
  for (DockEdge edge : {DockEdge::bottom, DockEdge::left, DockEdge::right})
    for (const ScreenFrames& s : screens)
      if (const double in = DockLayout::inset(edge, s); in > widest) {
        widest = in;
        workAreaEdge = edge;
      }
  if (workAreaEdge) {
    prefs.edge = *workAreaEdge;
    return prefs;
  }

  prefs.tileCount = static_cast<int64_t>(tiles(std::nullopt).size());
  return prefs;
}

DockTiles DockPreferencesReader::tiles() { return tiles(runningPlank()); }

DockTiles DockPreferencesReader::tiles(const std::optional<PlankSettings>& plank) {
  const std::optional<QString> fileManager = source_.fileManager();
  DockTiles out{fileManager};

  std::vector<QString> pinnedIds;
  if (plank) {
    for (const PlankItem& item : plank->items) {
      switch (item.kind) {
        case PlankItem::Kind::trash:
          break;  // the Trash always comes last
        case PlankItem::Kind::other:
          out.emplace_back(std::nullopt);
          break;
        case PlankItem::Kind::application:
          if (item.applicationId == fileManager) break;  // already the first tile
          out.emplace_back(item.applicationId);
          pinnedIds.push_back(item.applicationId);
          break;
      }
    }
  }

  for (const QString& id : source_.runningApplications()) {
    if (id == fileManager) continue;
    if (std::find(pinnedIds.begin(), pinnedIds.end(), id) != pinnedIds.end()) continue;
    pinnedIds.push_back(id);  // an application with several windows has one tile
    out.emplace_back(id);
  }

  out.emplace_back(std::nullopt);  // the Trash
  return out;
}

std::optional<double> DockPreferencesReader::position(const QString& applicationId,
                                                      const DockTiles& tiles) {
  for (std::size_t i = 0; i < tiles.size(); ++i)
    if (tiles[i] == applicationId) return (double(i) + 0.5) / double(tiles.size());
  return std::nullopt;
}

}  // namespace kibblet
