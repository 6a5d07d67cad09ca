/*
 * Names the three dock edges and declares their text and hash forms.
 */
#pragma once
// The screen edge the Dock sits on.
#include <QString>
#include <cstddef>
#include <functional>
#include <optional>

namespace kibblet {

enum class DockEdge { bottom, left, right };

QString toString(DockEdge edge);
std::optional<DockEdge> dockEdgeFromString(const QString& name);

// Left and right docks run along the screen's height, a bottom dock along its width.
inline bool isVertical(DockEdge edge) { return edge != DockEdge::bottom; }

}  // namespace kibblet

template <>
struct std::hash<kibblet::DockEdge> {
  std::size_t operator()(kibblet::DockEdge edge) const noexcept;
};
