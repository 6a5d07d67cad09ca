/*
 * Sorts the reactions into the tab's three groups and supplies what the tab draws for each:
 * headings, footers, badges, tooltips and whether an extra row is due. The functions keep no
 * state, so the tab can ask again on each sync. Grouping rests on two bit masks indexed by a
 * reaction's position, and a group's list is made by running the whole reaction list through that
 * test. A reaction therefore falls in exactly one group, with fun taking whatever the masks leave
 * out.
 */
#include "ui/ReactionGroup.h"

namespace kibblet {

namespace {
// Bit n stands for the reaction at position n of the reaction list.
constexpr uint32_t kMacMask = 0x1FE0F0;
// Positions 0 to 3, 11, 12 and 21 to 24. The Mac mask takes 4 to 7 and 13 to 20, and the two share
// no bit. Moving or inserting a reaction in the enum shifts what the later bits mean, so both
// masks must change with it.
constexpr uint32_t kWorkMask = 0x1E0180F;
}  // namespace

QString title(ReactionGroup group) {
  switch (group) {
    case ReactionGroup::work: return QStringLiteral("While You Work");
    case ReactionGroup::mac: return QStringLiteral("Around Your Mac");
    case ReactionGroup::fun: return QStringLiteral("Just for Fun");
  }
  return {};
}

ReactionGroup groupOf(Reaction reaction) {
  // The enum value is the shift count and has to stay below 32, or the shift is undefined.
  // Position 5 gives 0x20, which is in the Mac mask; position 8 gives 0x100, which is in neither
  // mask and so lands in fun.
  const uint32_t bit = uint32_t(1) << unsigned(reaction);
  if (kMacMask & bit) return ReactionGroup::mac;
  if (kWorkMask & bit) return ReactionGroup::work;
  return ReactionGroup::fun;
}

std::vector<Reaction> reactionsIn(ReactionGroup group) {
  std::vector<Reaction> out;
  for (Reaction r : allReactions())
    if (groupOf(r) == group) out.push_back(r);
  return out;
}

std::optional<QString> footer(ReactionGroup group) {
  if (group != ReactionGroup::fun) return std::nullopt;
  return QStringLiteral("Kibblet never records which keys you press or reads your files.");
}

ReactionBadge badge(Reaction reaction) {
  using C = PaletteColor;
  switch (reaction) {
    case Reaction::typing: return {"keyboard.fill", C::blue};
    case Reaction::idle: return {"zzz", C::indigo};
    case Reaction::wakeUp: return {"sun.horizon.fill", C::orange};
    case Reaction::focusMode: return {"moon.fill", C::purple};
    case Reaction::diskFull: return {"internaldrive.fill", C::gray};
    case Reaction::hot: return {"thermometer.sun.fill", C::orange};
    case Reaction::memory: return {"memorychip.fill", C::pink};
    case Reaction::offline: return {"wifi.slash", C::cyan};
    case Reaction::music: return {"music.note", C::pink};
    case Reaction::headphones: return {"headphones", C::purple};
    case Reaction::mute: return {"speaker.slash.fill", C::gray};
    case Reaction::breaks: return {"figure.walk", C::green};
    case Reaction::water: return {"drop.fill", C::cyan};
    case Reaction::trash: return {"trash.fill", C::gray};
    case Reaction::badges: return {"app.badge.fill", C::red};
    case Reaction::bounces: return {"arrow.up.arrow.down.circle.fill", C::mint};
    case Reaction::drives: return {"externaldrive.fill", C::blue};
    case Reaction::hangs: return {"rays", C::purple};
    case Reaction::downloads: return {"arrow.down.circle.fill", C::blue};
    case Reaction::screenshot: return {"camera.fill", C::teal};
    case Reaction::battery: return {"battery.75percent", C::green};
    case Reaction::lateNight: return {"moon.stars.fill", C::indigo};
    case Reaction::bedtime: return {"bed.double.fill", C::indigo};
    case Reaction::focusTimer: return {"timer", C::red};
    case Reaction::meetings: return {"calendar", C::red};
    case Reaction::feeding: return {"fork.knife", C::orange};
    case Reaction::chase: return {"cursorarrow.motionlines", C::yellow};
    case Reaction::holidays: return {"gift.fill", C::red};
    case Reaction::lightMode: return {"sunglasses.fill", C::orange};
    case Reaction::butterflies: return {"ladybug.fill", C::orange};
    case Reaction::visitors: return {"bird.fill", C::brown};
  }
  return {"sparkles", C::gray};
}

ReactionExtraRow extraRow(Reaction reaction, bool enabled, platform::CalendarAuthorization calendar,
                          const FocusReadability& focus) {
  if (!enabled) return ReactionExtraRow::none;
  using A = platform::CalendarAuthorization;
  switch (reaction) {
    case Reaction::meetings:
      // An undetermined permission brings no warning, since nothing has been refused yet.
      // Write-only access does, because the calendar can't be read with it.
      return calendar == A::restricted || calendar == A::denied || calendar == A::writeOnly
                 ? ReactionExtraRow::calendarAccess
                 : ReactionExtraRow::none;
    case Reaction::focusMode:
      // A canRead of none does not equal false, so the help stays away until a read was tried and
      // failed.
      return focus.canRead == false && !focus.isFilterSetUp ? ReactionExtraRow::focusAccess
                                                            : ReactionExtraRow::none;
    case Reaction::bedtime: return ReactionExtraRow::bedtime;
    default: return ReactionExtraRow::none;
  }
}

QString previewHelp(bool isPetVisible) {
  return isPetVisible ? QStringLiteral("Show it on the Dock now")
                      : QStringLiteral("Show your pet to preview it");
}

}  // namespace kibblet
