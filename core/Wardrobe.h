#pragma once
// The wardrobe setting: nothing, a different surprise outfit every pet day, or one outfit.
#include <QHashFunctions>
#include <QString>
#include <QStringView>
#include <optional>
#include <vector>

#include "core/Outfit.h"
#include "core/RawName.h"

namespace kibblet {

class Wardrobe {
 public:
  enum class Kind { nothing, surprise, outfit };

  constexpr Wardrobe() = default;  // nothing
  static constexpr Wardrobe nothing() { return Wardrobe(Kind::nothing, Outfit{}); }
  static constexpr Wardrobe surprise() { return Wardrobe(Kind::surprise, Outfit{}); }
  static constexpr Wardrobe wearing(Outfit outfit) { return Wardrobe(Kind::outfit, outfit); }

  constexpr Kind kind() const { return kind_; }
  // The chosen outfit, for the outfit kind only.
  constexpr std::optional<Outfit> outfit() const {
    return kind_ == Kind::outfit ? std::optional<Outfit>(outfit_) : std::nullopt;
  }

  // nothing, surprise, then every outfit in declared order.
  static const std::vector<Wardrobe>& choices();

  // What the pet wears on the pet day `dayKey`: the chosen outfit, nothing, or the surprise
  // outfit of that day (none when the key does not hold a year, a month and a day).
  std::optional<Outfit> outfitForDay(QStringView dayKey) const;

  constexpr bool operator==(const Wardrobe&) const = default;

 private:
  constexpr Wardrobe(Kind kind, Outfit outfit) : kind_(kind), outfit_(outfit) {}

  Kind kind_ = Kind::nothing;
  Outfit outfit_ = Outfit{};  // meaningful only for Kind::outfit
};

// The storage string of the "wardrobe" setting: "nothing", "surprise" or the outfit's raw name.
QString toString(const Wardrobe& wardrobe);
template <>
std::optional<Wardrobe> fromString<Wardrobe>(QStringView name);

// "Nothing", "Surprise me, every day" or the outfit's title.
QString title(const Wardrobe& wardrobe);

// The surprise outfit of a pet day; the same on every computer, and usually another the next day.
std::optional<Outfit> surpriseOutfit(QStringView dayKey);

size_t qHash(const Wardrobe& wardrobe, size_t seed = 0);

}  // namespace kibblet
