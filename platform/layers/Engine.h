#pragma once
// The clock, transactions and animation driver of the layer world. Layers, transactions and
// renderers work with the current engine: the one a Scope installed (tests install one on a
// ManualClock and a VirtualScheduler), else the shared one on the monotonic clock and the Qt
// event loop.
//
// The driver ticks through the scheduler, at most 60 times a second, only while some animation
// has not ended; each tick ends the animations whose time is up (removing those removed on
// completion), tells the renderers to repaint what changed, and runs the transaction completions
// that became due.
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "platform/MonotonicClock.h"
#include "platform/Scheduler.h"

namespace kibblet::layers {

class Layer;
class Renderer;
class Transaction;
namespace detail {
struct AnimationEntry;
struct CompletionGroup;
}  // namespace detail

class Engine {
 public:
  static constexpr double kFrameInterval = 1.0 / 60;

  // mediaClock gives the media time that animations' begin times are on.
  Engine(const platform::MonotonicClock& mediaClock, platform::Scheduler& scheduler);
  ~Engine();
  Engine(const Engine&) = delete;
  Engine& operator=(const Engine&) = delete;

  static Engine& shared();
  static Engine& current();

  // Makes an engine the current one for its lifetime.
  class Scope {
   public:
    explicit Scope(Engine& engine);
    ~Scope();
    Scope(const Scope&) = delete;
    Scope& operator=(const Scope&) = delete;

   private:
    Engine* previous_;
  };

  double mediaTime() const { return clock_.now(); }
  // Whether the driver is ticking.
  bool isDriving() const { return tickPending_; }

 private:
  friend class Layer;
  friend class Renderer;
  friend class Transaction;

  struct Frame {
    std::optional<double> animationDuration;
    std::optional<bool> disableActions;
    std::shared_ptr<detail::CompletionGroup> group;
  };

  // Layers.
  void animationAdded(Layer& layer, detail::AnimationEntry& entry);
  // An animation stopped before its end (removed, replaced, its layer gone) or reached it.
  void animationEnded(detail::AnimationEntry& entry);
  void layerGone(Layer& layer);
  void noteChange();
  uint64_t changeCount() const { return changes_; }
  std::optional<double> implicitAnimationDuration() const;

  // Transactions.
  size_t beginTransaction();
  void commitTransaction(size_t depth);
  Frame& frame(size_t depth) { return frames_[depth - 1]; }

  // Renderers.
  void addRenderer(Renderer* r);
  void removeRenderer(Renderer* r);

  void drive();
  void tick();
  void flush();
  void postCompletions();
  void runCompletions();

  const platform::MonotonicClock& clock_;
  platform::Scheduler& scheduler_;
  std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
  std::vector<Layer*> animated_;
  std::vector<Renderer*> renderers_;
  std::vector<Frame> frames_;
  std::vector<std::shared_ptr<detail::CompletionGroup>> due_;
  uint64_t changes_ = 0;
  uint64_t nextSequence_ = 0;
  bool flushPosted_ = false;
  bool completionsPosted_ = false;
  bool tickPending_ = false;
  platform::TaskHandle tick_;
};

// Seconds on the current engine's media clock.
double mediaTime();

}  // namespace kibblet::layers
