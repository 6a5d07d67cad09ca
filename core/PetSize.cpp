/*
 * Lists and names the pet sizes from one table and maps each size to its overlay room and sprite
 * scale.
 */
#include "core/PetSize.h"

namespace kibblet {

namespace {

constexpr auto kNames = rawNames<PetSize>({
    {PetSize::mini, u"mini"},
    {PetSize::regular, u"regular"},
    {PetSize::big, u"big"},
});

}  // namespace

const std::array<PetSize, kPetSizeCount>& allPetSizes() { return kNames.cases(); }

QString toString(PetSize size) { return kNames.name(size); }

template <>
std::optional<PetSize> fromString<PetSize>(QStringView name) {
  return kNames.find(name);
}

std::optional<PetSize> petSizeFromStoredValue(QStringView stored) {
  // Tested first because "jumbo" is not in the table; fromString itself does not accept it.
  if (stored == QLatin1String("jumbo")) return PetSize::big;
  return fromString<PetSize>(stored);
}

double headroom(PetSize size) {
  switch (size) {
    case PetSize::mini:
      return 128;
    case PetSize::regular:
      return 192;
    case PetSize::big:
      return 256;
  }
  // Reached only by a value outside the enum, which gets the room of regular.
  return 192;
}

double scale(PetSize size) {
  switch (size) {
    case PetSize::mini:
      return 1.0;
    case PetSize::regular:
      return 1.5;
    case PetSize::big:
      return 2.0;
  }
  return 1.5;
}

}  // namespace kibblet
