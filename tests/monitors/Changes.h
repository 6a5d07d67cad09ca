#pragma once
// Records what an observed read gives at each change, re-arming after every one, as the
// controller's observation loops do.
#include <functional>
#include <vector>

#include "platform/Observable.h"

namespace kibblet::testing {

template <class T>
class Changes {
 public:
  explicit Changes(std::function<T()> read) : read_(std::move(read)) { arm(); }
  ~Changes() { subscription_.cancel(); }
  Changes(const Changes&) = delete;
  Changes& operator=(const Changes&) = delete;

  // The value read after each change, in order.
  const std::vector<T>& seen() const { return seen_; }
  size_t count() const { return seen_.size(); }

 private:
  void arm() {
    subscription_ = platform::track([this] { (void)read_(); },
                                    [this] {
                                      seen_.push_back(read_());
                                      arm();
                                    });
  }

  std::function<T()> read_;
  std::vector<T> seen_;
  platform::Subscription subscription_;
};

}  // namespace kibblet::testing
