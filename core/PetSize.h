#pragma once
// How big the pets are drawn, and how much room the overlay keeps above the dock for them.
#include <QString>
#include <QStringView>
#include <array>
#include <cstddef>
#include <optional>

#include "core/RawName.h"

namespace kibblet {

enum class PetSize { mini, regular, big };

inline constexpr std::size_t kPetSizeCount = 3;

// Every size in declared order.
const std::array<PetSize, kPetSizeCount>& allPetSizes();

QString toString(PetSize size);
template <>
std::optional<PetSize> fromString<PetSize>(QStringView name);
// The size a stored setting names: a raw name, or the older "jumbo" for big.
std::optional<PetSize> petSizeFromStoredValue(QStringView stored);

// Points the overlay panel adds beyond the dock on its inner side.
double headroom(PetSize size);
// The pets' sprite scale.
double scale(PetSize size);

}  // namespace kibblet
