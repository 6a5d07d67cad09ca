#pragma once
// An animation as it runs on a layer, and the bookkeeping of transaction completions.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/layers/Animation.h"
#include "platform/layers/detail/Evaluation.h"

namespace kibblet::layers::detail {

struct CompletionGroup {
  int pending = 0;  // animations added in the transaction that have not ended
  bool committed = false;
  bool fired = false;
  std::function<void()> completion;
};

struct AnimationEntry {
  std::string key;
  std::shared_ptr<const Animation> source;
  Compiled compiled;
  double endTime = 0;
  bool ended = false;
  uint64_t sequence = 0;
  std::vector<std::shared_ptr<CompletionGroup>> groups;
};

}  // namespace kibblet::layers::detail
