/*
 * Ties a scope to one frame on the engine's transaction stack. The depth taken at construction
 * finds that frame for the setters and the commit.
 */
#include "platform/layers/Transaction.h"

#include "platform/layers/Engine.h"
#include "platform/layers/detail/AnimationEntry.h"

namespace kibblet::layers {

Transaction::Transaction() : engine_(&Engine::current()), depth_(engine_->beginTransaction()) {}

Transaction::~Transaction() { commit(); }

void Transaction::setAnimationDuration(double seconds) {
  if (open()) engine_->frame(depth_).animationDuration = seconds;
}

void Transaction::setDisableActions(bool disable) {
  if (open()) engine_->frame(depth_).disableActions = disable;
}

void Transaction::setCompletion(std::function<void()> completion) {
  if (open()) engine_->frame(depth_).group->completion = std::move(completion);
}

// Committing an outer transaction also ends this one; its setters then do nothing.
bool Transaction::open() const { return !committed_ && engine_->frames_.size() >= depth_; }

void Transaction::commit() {
  if (committed_) return;
  // Set first, so a nested call returns at once.
  committed_ = true;
  engine_->commitTransaction(depth_);
}

}  // namespace kibblet::layers
