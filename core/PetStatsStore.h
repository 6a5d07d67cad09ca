#pragma once
// Keeps the pet's needs in the user defaults, applies care and reports each care.
#include <functional>

#include "core/Care.h"
#include "core/PetStats.h"
#include "platform/Observable.h"
#include "platform/UserDefaults.h"
#include "platform/WallClock.h"

namespace kibblet {

class PetStatsStore {
 public:
  static constexpr const char* kKey = "petStats";

  // Loads the stored needs as they were saved (no decay), or starts a new pet now. Writes nothing.
  PetStatsStore(platform::UserDefaults& defaults, const platform::WallClock& clock);
  PetStatsStore(const PetStatsStore&) = delete;
  PetStatsStore& operator=(const PetStatsStore&) = delete;

  // Over the standard user defaults and the system clock.
  static PetStatsStore& shared();

  // The needs as last stored; reading registers observation.
  const PetStats& stats() const { return stats_.get(); }
  // Notifies observers only when the value differs.
  void setStats(PetStats stats) { stats_.set(std::move(stats)); }

  // Applies a care now (always notifying), saves, then reports the care to onCare.
  void care(Care care);
  void save();

  std::function<void(Care)> onCare;

 private:
  platform::UserDefaults& defaults_;
  const platform::WallClock& clock_;
  platform::Observable<PetStats> stats_;
};

}  // namespace kibblet
