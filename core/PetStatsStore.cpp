/*
 * Loads the pet's needs once at construction and writes them back after each care. care() decays
 * the current needs to the clock's time, adds the increments and publishes the result, so the
 * callback runs when the new needs are both observable and saved.
 */
#include "core/PetStatsStore.h"

namespace kibblet {

namespace {
PetStats load(const platform::UserDefaults& defaults, const QDateTime& now) {
  if (const auto data = defaults.data(PetStatsStore::kKey))
    if (const auto stored = PetStats::fromJson(*data)) return *stored;
  // Absent data and data that does not decode both end here; undecodable bytes stay stored until
  // the next save.
  return PetStats::newPet(now);
}
}  // namespace

PetStatsStore::PetStatsStore(platform::UserDefaults& defaults, const platform::WallClock& clock)
    : defaults_(defaults), clock_(clock), stats_(load(defaults, clock.now())) {}

PetStatsStore& PetStatsStore::shared() {
  static PetStatsStore store(platform::UserDefaults::standard(),
                             platform::SystemWallClock::instance());
  return store;
}

void PetStatsStore::care(Care care) {
  PetStats next = stats_.peek();
  next.applyCare(care, clock_.now());
  stats_.setAlways(std::move(next));
  save();
  if (onCare) onCare(care);
}

void PetStatsStore::save() { defaults_.setData(kKey, stats_.peek().toJson()); }

}  // namespace kibblet
