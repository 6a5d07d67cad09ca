/*
 * Turns a wardrobe setting into the outfit for a given day, and into its stored string, its title
 * and its hash. The surprise outfit is computed from the day key alone, with no randomness or
 * saved state, so repeated calls for one day agree. The conversions switch on the kind and hand a
 * chosen outfit on to the Outfit functions of the same name.
 */
#include "core/Wardrobe.h"

#include <cstdint>

#include "core/PetDay.h"

namespace kibblet {

const std::vector<Wardrobe>& Wardrobe::choices() {
  static const std::vector<Wardrobe> list = [] {
    std::vector<Wardrobe> out = {nothing(), surprise()};
    for (Outfit o : allOutfits()) out.push_back(wearing(o));
    return out;
  }();
  return list;
}

std::optional<Outfit> Wardrobe::outfitForDay(QStringView dayKey) const {
  switch (kind_) {
    case Kind::nothing:
      return std::nullopt;
    case Kind::surprise:
      return surpriseOutfit(dayKey);
    case Kind::outfit:
      return outfit_;
  }
  return std::nullopt;
}

std::optional<Outfit> surpriseOutfit(QStringView dayKey) {
  const auto numbers = dayKeyNumbers(dayKey);
  if (!numbers) return std::nullopt;
  const auto [y, m, d] = *numbers;
  // The pieces are never negative (a minus sign is the separator), and 16 divides 2^64, so the
  // wrapping unsigned sum has the right remainder even for absurdly large numbers.
  const uint64_t sum = uint64_t(y) * 372u + uint64_t(m) * 31u + uint64_t(d);
  // For year 2024, month 3 and day 5 the sum is 752928 + 93 + 5 = 753026, which leaves index 2.
  // From one calendar day to the next the sum grows by 1 to 4 (28 February to 1 March is the 4),
  // so the index changes.
  return allOutfits()[sum % kOutfitCount];
}

QString toString(const Wardrobe& wardrobe) {
  switch (wardrobe.kind()) {
    case Wardrobe::Kind::nothing:
      return QStringLiteral("nothing");
    case Wardrobe::Kind::surprise:
      return QStringLiteral("surprise");
    case Wardrobe::Kind::outfit:
      return toString(*wardrobe.outfit());
  }
  return {};
}

template <>
std::optional<Wardrobe> fromString<Wardrobe>(QStringView name) {
  if (name == u"nothing") return Wardrobe::nothing();
  if (name == u"surprise") return Wardrobe::surprise();
  if (const auto outfit = fromString<Outfit>(name)) return Wardrobe::wearing(*outfit);
  return std::nullopt;
}

QString title(const Wardrobe& wardrobe) {
  switch (wardrobe.kind()) {
    case Wardrobe::Kind::nothing:
      return QStringLiteral("Nothing");
    case Wardrobe::Kind::surprise:
      return QStringLiteral("Surprise me, every day");
    case Wardrobe::Kind::outfit:
      return title(*wardrobe.outfit());
  }
  return {};
}

// Has to agree with operator==: nothing and surprise hash by kind alone, which works because both
// hold the default outfit.
size_t qHash(const Wardrobe& wardrobe, size_t seed) {
  const size_t position = static_cast<size_t>(wardrobe.kind());
  if (const auto outfit = wardrobe.outfit()) {
    return qHashMulti(seed, position, toString(*outfit));
  }
  return qHashMulti(seed, position);
}

}  // namespace kibblet
