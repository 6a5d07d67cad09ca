/*
 * Maps dock edges to names and back, with toString as the one table that parsing and hashing both
 * rely on.
 */
#include "stage/DockEdge.h"

#include <QHashFunctions>

namespace kibblet {

QString toString(DockEdge edge) {
  switch (edge) {
    case DockEdge::bottom:
      return QStringLiteral("bottom");
    case DockEdge::left:
      return QStringLiteral("left");
    case DockEdge::right:
      return QStringLiteral("right");
  }
  return {};
}

std::optional<DockEdge> dockEdgeFromString(const QString& name) {
  // Matching is exact and case-sensitive: "left" is found, "Left" gives none.
  for (DockEdge e : {DockEdge::bottom, DockEdge::left, DockEdge::right})
    if (toString(e) == name) return e;
  return std::nullopt;
}

}  // namespace kibblet

std::size_t std::hash<kibblet::DockEdge>::operator()(kibblet::DockEdge edge) const noexcept {
  return qHash(kibblet::toString(edge));
}
