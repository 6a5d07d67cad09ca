#include "core/PetSize.h"

namespace kibblet {

const std::array<PetSize, kPetSizeCount>& allPetSizes() {
  static constexpr std::array<PetSize, kPetSizeCount> all = {PetSize::mini, PetSize::regular,
                                                             PetSize::big};
  return all;
}

QString toString(PetSize size) {
  switch (size) {
    case PetSize::mini:
      return QStringLiteral("mini");
    case PetSize::regular:
      return QStringLiteral("regular");
    case PetSize::big:
      return QStringLiteral("big");
  }
  return {};
}

template <>
std::optional<PetSize> fromString<PetSize>(QStringView name) {
  return caseNamed(allPetSizes(), name);
}

std::optional<PetSize> petSizeFromStoredValue(QStringView stored) {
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
