#pragma once
// The tricks a pet learns from the care it receives over its whole diary.
#include <QString>
#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

#include "core/Care.h"
#include "core/PetState.h"
#include "core/RawName.h"

namespace kibblet {

enum class Trick { chaseTail, playDead, highFive };

inline constexpr std::array<Trick, 3> allTricks = {Trick::chaseTail, Trick::playDead,
                                                   Trick::highFive};

QString toString(Trick trick);
template <>
std::optional<Trick> fromString<Trick>(QStringView name);

// The care that teaches the trick.
Care care(Trick trick);
// How much of that care the pet needs in all: 10, 15 and 20.
constexpr int64_t requiredCount(Trick trick) { return 10 + 5 * static_cast<int64_t>(trick); }
// The state the pet performs the trick in.
PetState performedState(Trick trick);

// "I learned to chase my tail!" and the like, said once when the trick is learned.
QString learnedLine(Trick trick);
// The menu item: "Chase Tail" once learned, "Chase Tail (3 of 10 belly rubs)" before.
QString menuTitle(Trick trick, int64_t count);

// The diary's total of a care kind over all days.
using CareTotals = std::function<int64_t(Care)>;

// The tricks whose care total has reached its required count, in declared order.
std::vector<Trick> learnedTricks(const CareTotals& totalCare);
// Among the tricks not yet learned, the one closest to being learned (the highest share of its
// required count; the earlier on a tie); none when all are learned.
std::optional<Trick> nextTrickToLearn(const CareTotals& totalCare);

}  // namespace kibblet
