#pragma once
// How the Reactions tab lays out the reactions: three groups, each reaction's badge, and the
// extra row a few reactions bring while they are switched on.
#include <QString>
#include <array>
#include <optional>
#include <vector>

#include "core/Reaction.h"
#include "platform/CalendarSource.h"
#include "ui/SettingsPalette.h"

namespace kibblet {

enum class ReactionGroup { work, mac, fun };

inline constexpr std::array<ReactionGroup, 3> kReactionGroups{
    ReactionGroup::work, ReactionGroup::mac, ReactionGroup::fun};

// "While You Work", "Around Your Mac", "Just for Fun".
QString title(ReactionGroup group);
// The group of a reaction, from its position in the reaction list.
ReactionGroup groupOf(Reaction reaction);
// The reactions of `group`, in the order of the reaction list.
std::vector<Reaction> reactionsIn(ReactionGroup group);
// The text under the group's section; only the fun group has one.
std::optional<QString> footer(ReactionGroup group);
inline constexpr const char* kFooterSymbol = "lock.shield";

struct ReactionBadge {
  const char* symbol;
  PaletteColor color;
};
ReactionBadge badge(Reaction reaction);

// The row a reaction brings under its own while it is on.
enum class ReactionExtraRow { none, calendarAccess, focusAccess, bedtime };

// What the Focus help needs to know of the Focus record.
struct FocusReadability {
  std::optional<bool> canRead;  // none until the desktop's settings were tried
  bool isFilterSetUp = false;
};

// The extra row of `reaction` when it is switched on (`enabled`): the calendar warning while
// calendar access is refused, the Focus help while the Focus can't be read and no filter ever
// ran, the bedtime picker always.
ReactionExtraRow extraRow(Reaction reaction, bool enabled, platform::CalendarAuthorization calendar,
                          const FocusReadability& focus);

// The preview button's tooltip.
QString previewHelp(bool isPetVisible);

}  // namespace kibblet
