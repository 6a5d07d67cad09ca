#pragma once
// Scriptable stand-ins for the pointer and the window list: each returns what the test stored
// and tells its watchers when the test says so.
#include <map>
#include <utility>

#include "platform/PointerSource.h"
#include "platform/WindowListSource.h"

namespace kibblet::platform {

class FakePointerSource final : public PointerSource {
 public:
  std::optional<layers::Point> point;
  unsigned buttons = 0;
  int reads = 0;

  std::optional<layers::Point> location() override {
    ++reads;
    return point;
  }
  std::optional<PointerState> state() override {
    ++reads;
    if (!point) return std::nullopt;
    return PointerState{*point, buttons};
  }
};

class FakeWindowListSource final : public WindowListSource {
 public:
  std::optional<std::vector<WindowInfo>> list = std::vector<WindowInfo>{};
  bool canWatch = true;
  int reads = 0;

  std::optional<std::vector<WindowInfo>> windows() override {
    ++reads;
    return list;
  }
  Token watch(std::function<void(WindowListChange)> fn) override {
    if (!canWatch) return 0;
    watchers_[++last_] = std::move(fn);
    return last_;
  }
  void unwatch(Token token) override { watchers_.erase(token); }

  size_t watcherCount() const { return watchers_.size(); }

  // Tells every watcher about `change`.
  void announce(WindowListChange change) {
    auto copy = watchers_;
    for (auto& [token, fn] : copy) fn(change);
  }

 private:
  std::map<Token, std::function<void(WindowListChange)>> watchers_;
  Token last_ = 0;
};

}  // namespace kibblet::platform
