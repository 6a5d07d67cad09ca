/*
 * Builds the corgi's manifest from a compiled-in table of frame ranges and turns it into a pack
 * with the sheet from the bundle's resource folder. The manifest is made once and shared. Loading
 * can fail, which makePack reports as an empty optional and defaultPack covers with a pack that
 * has only an id, a name and a source.
 */
#include "core/ImagePet.h"

#include <exception>

namespace kibblet {

namespace {

// One row of the table below. Idle runs from 16 to 21, six frames, which at 6 fps take one second;
// equal ends, as for jump, mean a single still frame.
struct CorgiAnimation {
  PetState state;
  int64_t first;
  int64_t last;
  double fps;
};

// The corgi's frames (first and last index into its sheet, both included) and speed per state.
constexpr CorgiAnimation kCorgiAnimations[] = {
    {PetState::idle, 16, 21, 6},
    {PetState::walk, 0, 15, 24},
    {PetState::tiredWalk, 50, 65, 12},
    {PetState::sit, 23, 24, 2},
    {PetState::jump, 44, 44, 1},
    {PetState::drum, 88, 91, 6},
    {PetState::sleep, 42, 43, 1},
    {PetState::sleepy, 27, 28, 2},
    {PetState::celebrate, 47, 48, 4},
    {PetState::stuffed, 35, 36, 2},
    {PetState::eat, 39, 40, 5},
    {PetState::takeOutTrash, 66, 81, 36},
    {PetState::shakeOff, 82, 87, 6},
    {PetState::pose, 92, 93, 1},
    {PetState::run, 0, 15, 60},
    {PetState::fastWalk, 0, 15, 60},
    {PetState::backflip, 44, 44, 1},
    {PetState::hot, 25, 26, 2},
    {PetState::offline, 23, 24, 2},
    {PetState::dance, 16, 21, 12},
    {PetState::headphones, 23, 24, 2},
    {PetState::leash, 23, 24, 2},
    {PetState::trotToBadge, 0, 15, 54},
    {PetState::sniff, 16, 21, 12},
    {PetState::trotToBounce, 0, 15, 54},
    {PetState::hopAtBounce, 44, 44, 1},
    {PetState::stalk, 0, 15, 10},
    {PetState::pounce, 44, 44, 1},
    {PetState::dig, 94, 97, 8},
    {PetState::unearth, 16, 21, 12},
    {PetState::curledUp, 42, 43, 1},
    {PetState::flinch, 102, 105, 2},
    {PetState::juggle, 16, 21, 6},
    {PetState::tiltAtBall, 16, 21, 6},
    {PetState::chaseBall, 0, 15, 40},
    {PetState::stretch, 98, 101, 2},
    {PetState::watchBall, 16, 21, 12},
    {PetState::fetchBall, 0, 15, 60},
    {PetState::pickUpBall, 16, 21, 12},
    {PetState::bringBall, 0, 15, 36},
    {PetState::dropBall, 23, 24, 2},
    {PetState::tug, 16, 21, 12},
    {PetState::leanIn, 16, 21, 14},
    {PetState::bellyRub, 106, 109, 8},
    {PetState::wave, 92, 93, 1},
    {PetState::catchTreat, 16, 21, 12},
    {PetState::chew, 23, 24, 2},
    {PetState::bath, 23, 24, 2},
    {PetState::watchButterfly, 16, 21, 12},
    {PetState::chaseButterfly, 0, 15, 54},
    {PetState::chaseTail, 0, 15, 60},
    {PetState::playDead, 106, 106, 1},
    {PetState::highFive, 92, 93, 2},
    {PetState::drinkWater, 39, 40, 5},
    {PetState::bedtime, 42, 43, 1},
    {PetState::tiptoe, 0, 15, 10},
    {PetState::hide, 16, 21, 8},
    {PetState::dragged, 0, 15, 40},
    {PetState::fall, 44, 44, 1},
};
// Stops the build when the rows and kPetStateCount differ. It compares numbers only, so a state
// listed twice could still hide one that is left out.
static_assert(std::size(kCorgiAnimations) == kPetStateCount);

ImagePet makeCorgi() {
  ImagePet corgi;
  corgi.id = QStringLiteral("corgi");
  corgi.credit = QStringLiteral("Corgi by Kibblet");
  PackManifest& m = corgi.manifest;
  m.name = QStringLiteral("Corgi");
  m.frameSize = {138, 92};
  m.scale = 0.5;
  m.sheet = QStringLiteral("corgi.png");
  // Animations are keyed by the state's text name, so renaming a state in toString changes the
  // manifest's keys too.
  for (const CorgiAnimation& a : kCorgiAnimations)
    m.animations.emplace(toString(a.state),
                         PackManifest::Animation{std::nullopt, {a.first, a.last}, a.fps});
  return corgi;
}

}  // namespace

// Built on the first call and kept until the program ends, so the reference may be held.
const ImagePet& ImagePet::corgi() {
  static const ImagePet pet = makeCorgi();
  return pet;
}

const std::vector<ImagePet>& ImagePet::all() {
  // The list holds its own copy of the corgi, so compare pets by id and not by address.
  static const std::vector<ImagePet> pets{corgi()};
  return pets;
}

std::optional<PetPack> ImagePet::makePack(const Bundle& bundle, const ImagePet& pet) {
  if (!bundle.resourceFolder) return std::nullopt;
  const QString folder = *bundle.resourceFolder;
  try {
    // The loader captures `folder` by reference, so it can be called only while this function is
    // running.
    return PetPack(pet.id, pet.manifest, PetPack::Source::builtIn(),
                   [&folder](const QString& sheet) { return PetPack::loadSheet(sheet, folder); });
  } catch (const std::exception&) {
    // A failed load becomes an empty optional here, which lets defaultPack fall back without
    // handling exceptions.
    return std::nullopt;
  }
}

PetPack ImagePet::defaultPack(const Bundle& bundle) {
  if (std::optional<PetPack> pack = makePack(bundle, corgi())) return std::move(*pack);
  // Keeps the corgi's id, so code that looks at the id sees the same value whether or not the art
  // loaded.
  PetPack empty;
  empty.id = QStringLiteral("corgi");
  empty.name = QStringLiteral("Corgi");
  empty.source = PetPack::Source::builtIn();
  return empty;
}

}  // namespace kibblet
