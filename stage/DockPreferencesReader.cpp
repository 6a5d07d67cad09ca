#include "stage/DockPreferencesReader.h"

#include <algorithm>
#include <cmath>

#include "stage/DockLayout.h"

namespace kibblet {

using layers::Rect;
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

// Plank's position; none for the top, where the pets do not walk.
std::optional<DockEdge> plankEdge(const PlankSettings& plank) {
  const QString position = plank.position.value_or(QString());
  if (position == QLatin1String("top")) return std::nullopt;
  if (position == QLatin1String("left")) return DockEdge::left;
  if (position == QLatin1String("right")) return DockEdge::right;
  return DockEdge::bottom;
}

double revealDelayFrom(std::optional<double> milliseconds) {
  if (!milliseconds) return DockPreferencesReader::kDefaultRevealDelay;
  const double seconds = *milliseconds / 1000;
  if (!std::isfinite(seconds) || seconds < 0) return DockPreferencesReader::kDefaultRevealDelay;
  return std::min(seconds, DockPreferencesReader::kMaxRevealDelay);
}

// The rectangle `thickness` deep from the side of `r` that lies on `edge`.
Rect fromOuterSide(const Rect& r, DockEdge edge, double thickness) {
  switch (edge) {
    case DockEdge::bottom:
      return {r.minX(), r.minY(), r.width(), thickness};
    case DockEdge::left:
      return {r.minX(), r.minY(), thickness, r.height()};
    case DockEdge::right:
      return {r.maxX() - thickness, r.minY(), thickness, r.height()};
  }
  return r;
}

double across(const Rect& r, DockEdge edge) { return isVertical(edge) ? r.width() : r.height(); }

// How far the side of `r` away from `edge` lies from that edge, larger further in.
double innerSide(const Rect& r, DockEdge edge) {
  switch (edge) {
    case DockEdge::bottom:
      return r.maxY();
    case DockEdge::left:
      return r.maxX();
    case DockEdge::right:
      return -r.minX();
  }
  return 0;
}

// The part of a dock window that takes the pointer, else its frame.
Rect shownRect(const DockWindow& w) {
  return w.inputShape && !w.inputShape->isEmpty() ? *w.inputShape : w.frame;
}

}  // namespace

std::optional<DockPreferencesReader::RunningPlank> DockPreferencesReader::runningPlank(
    const std::vector<DockWindow>& windows) {
  std::optional<PlankSettings> plank = source_.plank();
  if (!plank || !plankEdge(*plank)) return std::nullopt;
  const auto window = std::find_if(windows.begin(), windows.end(), [](const DockWindow& w) {
    return w.windowClass.compare(QStringLiteral("plank"), Qt::CaseInsensitive) == 0;
  });
  if (window == windows.end()) return std::nullopt;
  return RunningPlank{std::move(*plank), *window};
}

DockPreferences DockPreferencesReader::read(const std::vector<ScreenFrames>& screens) {
  DockPreferences prefs;
  const std::vector<DockWindow> windows = source_.dockWindows();
  if (const std::optional<RunningPlank> plank = runningPlank(windows)) {
    const PlankSettings& settings = plank->settings;
    prefs.edge = *plankEdge(settings);
    // Only "auto" hides the dock by itself; the intelligent and dodge modes keep it shown until
    // a window covers it.
    prefs.autoHides = settings.hideMode == QLatin1String("auto");
    prefs.tileSize = settings.iconSize && *settings.iconSize > 0 ? double(*settings.iconSize)
                                                                 : kDefaultTileSize;
    prefs.revealDelay = revealDelayFrom(settings.unhideDelay);
    prefs.tileCount = static_cast<int64_t>(tiles(&settings).size());

    const double thickness = kPlankTileSpan * prefs.tileSize;
    const DockWindow& w = plank->window;
    if (w.inputShape && !w.inputShape->isEmpty()) {
      if (across(*w.inputShape, prefs.edge) > 1.5) {
        prefs.dockRect = *w.inputShape;
      } else {
        // Hidden: the strip along the edge spans the dock, which counts as hiding itself
        // until it shows again, whatever hid it.
        prefs.dockRect = fromOuterSide(*w.inputShape, prefs.edge, thickness);
        prefs.autoHides = true;
      }
    } else {
      // Without the input shape: Plank's window spans the work area along its edge and the dock
      // is centred in it.
      const Rect& f = w.frame;
      const double available = isVertical(prefs.edge) ? f.height() : f.width();
      const double length =
          std::min(available, double(prefs.tileCount) * thickness + kPlankEnds);
      const Rect centred = isVertical(prefs.edge)
                               ? Rect{f.minX(), f.midY() - 0.5 * length, f.width(), length}
                               : Rect{f.midX() - 0.5 * length, f.minY(), length, f.height()};
      prefs.dockRect = fromOuterSide(centred, prefs.edge, thickness);
    }
    return prefs;
  }

  // Other docks and panels, on the edge of the first that reserves room on one the pets walk.
  std::optional<DockEdge> edge;
  std::optional<Rect> dock;
  for (const DockWindow& w : windows) {
    if (!w.strutSide || w.strut <= 0) continue;
    const std::optional<DockEdge> side = edgeOf(*w.strutSide);
    if (!side || (edge && *side != *edge)) continue;
    edge = side;
    const Rect shown = shownRect(w);
    const Rect r = fromOuterSide(shown, *edge, std::min(across(shown, *edge), w.strut));
    if (!dock || innerSide(r, *edge) > innerSide(*dock, *edge)) dock = r;
  }
  if (edge) {
    prefs.edge = *edge;
    prefs.dockRect = dock;
    prefs.tileCount = static_cast<int64_t>(tiles(nullptr).size());
    return prefs;
  }

  double widest = DockLayout::kInsetThreshold;
  std::optional<DockEdge> workAreaEdge;
  for (DockEdge e : {DockEdge::bottom, DockEdge::left, DockEdge::right})
    for (const ScreenFrames& s : screens)
      if (const double in = DockLayout::inset(e, s); in > widest) {
        widest = in;
        workAreaEdge = e;
      }
  if (workAreaEdge) {
    prefs.edge = *workAreaEdge;
    return prefs;
  }

  // No dock: the pets walk on the bottom edge of the screen.
  prefs.tileCount = static_cast<int64_t>(tiles(nullptr).size());
  if (!screens.empty()) {
    const Rect& s = screens.front().frame;
    prefs.dockRect = Rect{s.minX(), s.minY(), s.width(), 0};
  }
  return prefs;
}

DockTiles DockPreferencesReader::tiles() {
  const std::optional<RunningPlank> plank = runningPlank(source_.dockWindows());
  return tiles(plank ? &plank->settings : nullptr);
}

DockTiles DockPreferencesReader::tiles(const PlankSettings* plank) {
  DockTiles out;
  std::vector<QString> known;
  if (plank) {
    if (plank->showDockItem.value_or(false)) out.emplace_back(std::nullopt);
    for (const PlankItem& item : plank->items) {
      if (item.kind != PlankItem::Kind::application) {
        out.emplace_back(std::nullopt);  // the Trash, a folder, a docklet
        continue;
      }
      out.emplace_back(item.applicationId);
      known.push_back(item.applicationId);
    }
    if (plank->pinnedOnly.value_or(false)) return out;
  }
  for (const QString& id : source_.runningApplications()) {
    if (std::find(known.begin(), known.end(), id) != known.end()) continue;
    known.push_back(id);  // an application with several windows has one tile
    out.emplace_back(id);
  }
  return out;
}

std::optional<double> DockPreferencesReader::position(const QString& applicationId,
                                                      const DockTiles& tiles) {
  for (std::size_t i = 0; i < tiles.size(); ++i)
    if (tiles[i] == applicationId) return (double(i) + 0.5) / double(tiles.size());
  return std::nullopt;
}

}  // namespace kibblet
