#pragma once
// Answers the widget's requests for something to show: a placeholder, a single snapshot, or a
// timeline of one entry that asks to be renewed 900 seconds later. Nothing is kept between
// requests; each one reads the snapshot file again.
#include <QDateTime>
#include <functional>
#include <optional>
#include <vector>

#include "platform/WallClock.h"
#include "shared/WidgetSnapshot.h"
#include "widget/PetEntry.h"

namespace kibblet {

struct PetTimeline {
  std::vector<PetEntry> entries;
  // Ask for a new timeline once this date has passed.
  QDateTime reloadAfter;
};

class PetProvider {
 public:
  using Loader = std::function<std::optional<WidgetSnapshot>()>;

  // Seconds between a timeline and the next one.
  static constexpr int kReloadSeconds = 900;

  // `load` reads the application's snapshot, or gives nothing.
  PetProvider(const platform::WallClock& clock, Loader load);
  // Reads the snapshot from "WidgetSnapshot.json" in `containerFolder`.
  PetProvider(const platform::WallClock& clock, const QString& containerFolder);

  // What the widget shows before it has anything: the sample, dated now.
  PetEntry placeholder() const;

  // One entry, dated now: the sample when `isPreview` (the widget shown as an example), else the
  // snapshot read from the file, or the sample when there is none.
  PetEntry snapshot(bool isPreview) const;

  // One entry, dated now, of the snapshot read from the file (or the sample), to be replaced
  // kReloadSeconds after the clock is read a second time.
  PetTimeline timeline() const;

 private:
  WidgetSnapshot current() const;

  const platform::WallClock& clock_;
  Loader load_;
};

}  // namespace kibblet
