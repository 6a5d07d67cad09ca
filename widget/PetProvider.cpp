/*
 * Builds timeline entries from the loader's snapshot, with the built-in sample standing in
 * whenever the loader is unset or returns nothing.
 */
#include "widget/PetProvider.h"

#include "widget/SnapshotFile.h"

namespace kibblet {

PetProvider::PetProvider(const platform::WallClock& clock, Loader load)
    : clock_(clock), load_(std::move(load)) {}

PetProvider::PetProvider(const platform::WallClock& clock, const QString& containerFolder)
    : PetProvider(clock, [containerFolder] { return loadSnapshot(containerFolder); }) {}

WidgetSnapshot PetProvider::current() const {
  if (load_) {
    if (std::optional<WidgetSnapshot> loaded = load_()) return std::move(*loaded);
  }
  return sampleSnapshot();
}

PetEntry PetProvider::placeholder() const { return {clock_.now(), sampleSnapshot()}; }

PetEntry PetProvider::snapshot(bool isPreview) const {
  const QDateTime now = clock_.now();
  return {now, isPreview ? sampleSnapshot() : current()};
}

PetTimeline PetProvider::timeline() const {
  const QDateTime now = clock_.now();
  PetTimeline timeline;
  timeline.entries.push_back({now, current()});
  // The clock is read again after loading, so the 900 seconds count from the end of the load: one
  // that ends at 12:00:02 gives 12:15:02.
  timeline.reloadAfter = clock_.now().addSecs(kReloadSeconds);
  return timeline;
}

}  // namespace kibblet
