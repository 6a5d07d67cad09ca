#pragma once
// Carries out the commands of opened kibblet:// links: the Focus link flag, the request counters
// and the Happiness Meter.
#include <functional>

#include "core/LinkCommand.h"
#include "core/RequestCounters.h"
#include "monitors/FocusMode.h"

namespace kibblet {

class LinkCommandHandler {
 public:
  LinkCommandHandler(FocusMode& focus, Treats& treats, BallThrows& balls, Baths& baths,
                     ButterflyCalls& butterflies)
      : focus_(focus), treats_(treats), balls_(balls), baths_(baths), butterflies_(butterflies) {}

  // Over the shared Focus record and counters.
  static LinkCommandHandler& shared();

  void carryOut(LinkCommand command);
  // Parses a link and carries it out; a link that is no command does nothing.
  void open(QStringView url) { carryOut(parseLinkCommand(url)); }

  // Opens the Happiness Meter and brings it to the front; set by whoever owns that window.
  std::function<void()> showHappinessMeter;

 private:
  FocusMode& focus_;
  Treats& treats_;
  BallThrows& balls_;
  Baths& baths_;
  ButterflyCalls& butterflies_;
};

}  // namespace kibblet
