/*
 * Tracks which layers have running animations, ticks while any are unfinished, and tells renderers
 * to flush after changes. Adding an animation ties it to every open transaction, and a
 * transaction's completion runs once it is committed and its animations have ended. Ticks, flushes
 * and deferred completions go through the scheduler, with at most one of each pending.
 */
#include "platform/layers/Engine.h"

#include <algorithm>

#include "platform/layers/Layer.h"
#include "platform/layers/Renderer.h"
#include "platform/layers/detail/AnimationEntry.h"
#include "platform/linux/QtScheduler.h"

namespace kibblet::layers {

namespace {
Engine* installed = nullptr;
}

Engine::Engine(const platform::MonotonicClock& mediaClock, platform::Scheduler& scheduler)
    : clock_(mediaClock), scheduler_(scheduler) {}

Engine::~Engine() {
  *alive_ = false;
  if (tickPending_) scheduler_.cancel(tick_);
  for (Layer* l : animated_) l->detachFromEngine();
  // A different engine may be installed by now, and that one must stay.
  if (installed == this) installed = nullptr;
}

Engine& Engine::shared() {
  static Engine engine(platform::SystemMonotonicClock::instance(),
                       platform::QtScheduler::instance());
  return engine;
}

Engine& Engine::current() { return installed ? *installed : shared(); }

// Scopes nest by remembering the engine before them, so they must end in reverse order of
// creation.
Engine::Scope::Scope(Engine& engine) : previous_(installed) { installed = &engine; }

Engine::Scope::~Scope() { installed = previous_; }

double mediaTime() { return Engine::current().mediaTime(); }

void Engine::animationAdded(Layer& layer, detail::AnimationEntry& entry) {
  entry.sequence = ++nextSequence_;
  // Innermost first, so that of two completions due at once the inner one runs first.
  for (auto f = frames_.rbegin(); f != frames_.rend(); ++f) {
    // With two transactions open, one animation raises both pending counts, so the outer
    // completion waits for it as well.
    entry.groups.push_back(f->group);
    ++f->group->pending;
  }
  if (std::find(animated_.begin(), animated_.end(), &layer) == animated_.end())
    animated_.push_back(&layer);
  noteChange();
  drive();
}

void Engine::animationEnded(detail::AnimationEntry& entry) {
  // An ended entry can stay on its layer and be met again by layerGone(); without this check its
  // groups would be counted down twice.
  if (entry.ended) return;
  entry.ended = true;
  for (auto& g : entry.groups) {
    if (--g->pending == 0 && g->committed && !g->fired) due_.push_back(g);
  }
  entry.groups.clear();
}

void Engine::layerGone(Layer& layer) {
  // Animations of a vanishing layer count as ended; otherwise their transactions would wait for
  // completions that could not come.
  for (auto& e : layer.animations_) animationEnded(*e);
  std::erase(animated_, &layer);
  layer.detachFromEngine();
  postCompletions();
}

void Engine::noteChange() {
  ++changes_;
  // Many changes before the scheduler gets to run share one flush.
  if (flushPosted_) return;
  flushPosted_ = true;
  std::weak_ptr<bool> alive = alive_;
  scheduler_.post([this, alive] {
    // The function may run after the engine is destroyed, so this test comes before any member is
    // touched.
    if (alive.expired()) return;
    flushPosted_ = false;
    flush();
  });
}

std::optional<double> Engine::implicitAnimationDuration() const {
  std::optional<double> duration;
  std::optional<bool> disabled;
  // Each setting is taken separately from the innermost transaction that sets it. With 0.5 outside
  // and only disableActions = false inside, the result is 0.5; an inner duration of 0 gives
  // nullopt.
  for (auto it = frames_.rbegin(); it != frames_.rend(); ++it) {
    if (!duration) duration = it->animationDuration;
    if (!disabled) disabled = it->disableActions;
  }
  if (disabled.value_or(false) || !duration || !(*duration > 0)) return std::nullopt;
  return duration;
}

size_t Engine::beginTransaction() {
  frames_.push_back({std::nullopt, std::nullopt, std::make_shared<detail::CompletionGroup>()});
  return frames_.size();
}

void Engine::commitTransaction(size_t depth) {
  // Also closes deeper transactions left open: with three open, a depth of 2 commits the third,
  // then the second. If fewer are open, nothing happens.
  while (frames_.size() >= depth && !frames_.empty()) {
    std::shared_ptr<detail::CompletionGroup> g = frames_.back().group;
    frames_.pop_back();
    g->committed = true;
    // With nothing left to wait for, the completion runs right here, before this call returns.
    // Otherwise animationEnded() queues the group when its count reaches zero.
    if (g->pending == 0 && !g->fired) {
      g->fired = true;
      if (g->completion) g->completion();
    }
  }
}

void Engine::addRenderer(Renderer* r) { renderers_.push_back(r); }

void Engine::removeRenderer(Renderer* r) { std::erase(renderers_, r); }

void Engine::drive() {
  if (tickPending_) return;
  tickPending_ = true;
  std::weak_ptr<bool> alive = alive_;
  tick_ = scheduler_.afterUnlessCancelled(kFrameInterval, [this, alive] {
    if (alive.expired()) return;
    tickPending_ = false;
    tick();
  });
}

void Engine::tick() {
  const double now = mediaTime();
  struct Due {
    double end;
    uint64_t sequence;
    Layer* layer;
    detail::AnimationEntry* entry;
  };
  std::vector<Due> ending;
  bool live = false;
  for (Layer* layer : animated_) {
    for (auto& e : layer->animations_) {
      if (e->ended) continue;
      if (now >= e->endTime) {
        ending.push_back({e->endTime, e->sequence, layer, e.get()});
      } else {
        live = true;
      }
    }
  }
  // Orders completions by when animations ended, not by layer: an end of 2.0 comes before 2.5 even
  // if one late tick finds both, and ties go to the one added first.
  std::sort(ending.begin(), ending.end(), [](const Due& a, const Due& b) {
    return a.end != b.end ? a.end < b.end : a.sequence < b.sequence;
  });
  for (const Due& d : ending) animationEnded(*d.entry);
  for (const Due& d : ending) {
    // Entries that stay on the layer are marked ended, so they keep the layer in the list but do
    // not cause further ticks.
    if (!d.entry->compiled.timing().removedOnCompletion) continue;
    std::erase_if(d.layer->animations_, [&](const auto& e) { return e.get() == d.entry; });
  }
  std::erase_if(animated_, [](Layer* l) {
    if (!l->animations_.empty()) return false;
    l->detachFromEngine();
    return true;
  });
  if (live) drive();
  flush();
  runCompletions();
}

void Engine::flush() {
  // A renderer may be added or removed during a flush, so the loop walks a copy and skips those no
  // longer registered.
  const std::vector<Renderer*> renderers = renderers_;
  for (Renderer* r : renderers) {
    if (std::find(renderers_.begin(), renderers_.end(), r) != renderers_.end()) r->flush();
  }
}

// Leaves completions to a posted task so that they do not run inside layerGone(), while the layer
// is being taken away.
void Engine::postCompletions() {
  if (due_.empty() || completionsPosted_) return;
  completionsPosted_ = true;
  std::weak_ptr<bool> alive = alive_;
  scheduler_.post([this, alive] {
    if (alive.expired()) return;
    completionsPosted_ = false;
    runCompletions();
  });
}

void Engine::runCompletions() {
  while (!due_.empty()) {
    std::vector<std::shared_ptr<detail::CompletionGroup>> due;
    // Completions can make further groups due; those land in the emptied list and are handled by
    // the next round of the outer loop.
    due.swap(due_);
    for (auto& g : due) {
      if (g->fired) continue;
      g->fired = true;
      if (g->completion) g->completion();
    }
  }
}

}  // namespace kibblet::layers
