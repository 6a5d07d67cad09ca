/*
 * Gathers the services into a struct of references; the generator is static so its reference
 * outlives this call.
 */
#include "pet/view/PetViewServices.h"

#include "platform/linux/QtScheduler.h"

namespace kibblet {

PetViewServices PetViewServices::system() {
  static platform::SystemRandom random;
  return {platform::QtScheduler::instance(), platform::SystemMonotonicClock::instance(), random,
          platform::PointerSource::system(), platform::Symbols::shared()};
}

}  // namespace kibblet
