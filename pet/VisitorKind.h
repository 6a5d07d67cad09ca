#pragma once
// The animals that visit the pet on the dock.
#include <array>

namespace kibblet {

enum class VisitorKind { bird, cat };

inline constexpr std::array<VisitorKind, 2> allVisitorKinds = {VisitorKind::bird, VisitorKind::cat};

}  // namespace kibblet
