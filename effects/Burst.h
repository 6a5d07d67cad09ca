#pragma once
// A one-shot burst in the making: a container of pieces at a point of the host layer, inside a
// transaction whose completion removes the container once every animation added to its pieces
// has ended. Bursts overlap freely, each in its own container.
//
//   Burst burst(*layer, at);
//   for (...) { auto piece = ...; piece->addAnimation(group, "key");
//               burst.container().addSublayer(piece); }
//   // committed when `burst` goes out of scope (or at commit())
#include <memory>

#include "platform/layers/Animation.h"
#include "platform/layers/Layer.h"
#include "platform/layers/Transaction.h"

namespace kibblet::effects {

class Burst {
 public:
  // Opens the transaction, then adds a new container at `at` (in `host`'s coordinates) to host.
  Burst(layers::Layer& host, layers::Point at);
  ~Burst() = default;
  Burst(const Burst&) = delete;
  Burst& operator=(const Burst&) = delete;

  layers::Layer& container() const { return *container_; }
  const std::shared_ptr<layers::Layer>& containerLayer() const { return container_; }
  // Commits the transaction; its completion runs when the pieces' animations have ended (at once
  // when none were added). Further calls do nothing.
  void commit() { transaction_.commit(); }

 private:
  layers::Transaction transaction_;
  std::shared_ptr<layers::Layer> container_;
};

// Makes `animation` begin `delay` seconds from now on the media clock, holding its first values
// until then.
void startAfter(layers::Animation& animation, double delay);

}  // namespace kibblet::effects
