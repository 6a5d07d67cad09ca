/*
 * Ties each trick to a care kind, a performed state and its texts, and works out from care totals
 * which tricks are learned and which comes next. The care kind is the link: learnedTricks and
 * nextTrickToLearn both ask totalCare for it and compare the answer with requiredCount. No
 * progress is stored here, so the results follow the totals passed in.
 */
#include "pet/Trick.h"

#include <algorithm>

namespace kibblet {

namespace {

constexpr auto kNames = rawNames<Trick>({
    {Trick::chaseTail, u"chaseTail"},
    {Trick::playDead, u"playDead"},
    {Trick::highFive, u"highFive"},
});

}  // namespace

// The names must list the same tricks in the same order as allTricks, or the build stops.
static_assert(kNames.cases() == allTricks);

QString toString(Trick trick) { return kNames.name(trick); }

template <>
std::optional<Trick> fromString<Trick>(QStringView name) {
  return kNames.find(name);
}

Care care(Trick trick) {
  switch (trick) {
    case Trick::chaseTail:
      return Care::bellyRub;
    case Trick::playDead:
      return Care::fetch;
    case Trick::highFive:
      return Care::treat;
  }
  return Care::bellyRub;
}

PetState performedState(Trick trick) {
  switch (trick) {
    case Trick::chaseTail:
      return PetState::chaseTail;
    case Trick::playDead:
      return PetState::playDead;
    case Trick::highFive:
      return PetState::highFive;
  }
  return PetState::chaseTail;
}

QString learnedLine(Trick trick) {
  switch (trick) {
    case Trick::chaseTail:
      return QStringLiteral("I learned to chase my tail!");
    case Trick::playDead:
      return QStringLiteral("I learned to play dead!");
    case Trick::highFive:
      return QStringLiteral("I learned to high-five!");
  }
  return {};
}

namespace {

QString menuName(Trick trick) {
  switch (trick) {
    case Trick::chaseTail:
      return QStringLiteral("Chase Tail");
    case Trick::playDead:
      return QStringLiteral("Play Dead");
    case Trick::highFive:
      return QStringLiteral("High Five");
  }
  return {};
}

QString careUnit(Trick trick) {
  switch (trick) {
    case Trick::chaseTail:
      return QStringLiteral("belly rubs");
    case Trick::playDead:
      return QStringLiteral("games of fetch");
    case Trick::highFive:
      return QStringLiteral("treats");
  }
  return {};
}

}  // namespace

QString menuTitle(Trick trick, int64_t count) {
  const int64_t required = requiredCount(trick);
  if (count >= required) return menuName(trick);
  // A negative count is shown as 0.
  return QStringLiteral("%1 (%2 of %3 %4)")
      .arg(menuName(trick))
      .arg(std::max<int64_t>(0, count))
      .arg(required)
      .arg(careUnit(trick));
}

std::vector<Trick> learnedTricks(const CareTotals& totalCare) {
  std::vector<Trick> learned;
  for (Trick t : allTricks) {
    if (totalCare(care(t)) >= requiredCount(t)) learned.push_back(t);
  }
  return learned;
}

std::optional<Trick> nextTrickToLearn(const CareTotals& totalCare) {
  std::optional<Trick> best;
  double bestRatio = 0;
  for (Trick t : allTricks) {
    const int64_t total = totalCare(care(t));
    if (total >= requiredCount(t)) continue;
    // Integer division would give 0 for any total from 0 up to the required count.
    const double ratio = double(total) / double(requiredCount(t));
    // The first unlearned trick is taken even at a ratio of 0; a later one must be strictly ahead.
    // Totals of 5 of 10, 9 of 15 and 10 of 20 give 0.5, 0.6 and 0.5, so playDead wins.
    if (!best || ratio > bestRatio) {
      best = t;
      bestRatio = ratio;
    }
  }
  return best;
}

}  // namespace kibblet
