/*
 * Gives each link command one effect on the objects the handler refers to: focus commands set a
 * flag, so repeating them changes nothing, while each request command adds one to its counter.
 */
#include "monitors/LinkCommandHandler.h"

namespace kibblet {

LinkCommandHandler& LinkCommandHandler::shared() {
  static LinkCommandHandler handler(FocusMode::shared(), Treats::shared(), BallThrows::shared(),
                                    Baths::shared(), ButterflyCalls::shared());
  return handler;
}

void LinkCommandHandler::carryOut(LinkCommand command) {
  switch (command) {
    case LinkCommand::focusOff:
      focus_.setLinkSaysOn(false);
      return;
    case LinkCommand::focusOn:
      focus_.setLinkSaysOn(true);
      return;
    case LinkCommand::treat:
      treats_.increment();
      return;
    case LinkCommand::ball:
      balls_.increment();
      return;
    case LinkCommand::bath:
      baths_.increment();
      return;
    case LinkCommand::butterfly:
      butterflies_.increment();
      return;
    case LinkCommand::happiness:
      // The callback is empty until someone sets it, and calling an empty std::function throws.
      if (showHappinessMeter) showHappinessMeter();
      return;
    case LinkCommand::none:
      return;
  }
}

}  // namespace kibblet
