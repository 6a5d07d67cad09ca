#pragma once
// Requests to the pets from outside the Dock stage (links, commands, the Settings window's
// previews). A producer increments a counter; the stage observes the counts and acts once for
// each advance. The counts start at 0 in every process and are never stored.
#include <cstdint>
#include <optional>

#include "core/Reaction.h"
#include "platform/Observable.h"

namespace kibblet {

class RequestCounter {
 public:
  RequestCounter() = default;
  RequestCounter(const RequestCounter&) = delete;
  RequestCounter& operator=(const RequestCounter&) = delete;

  // Reading registers observation.
  int64_t count() const { return count_.get(); }
  // An equal value changes nothing; another is stored and notifies.
  void setCount(int64_t count) { count_.set(count); }
  // One more request; always notifies. (The count stops at the largest int64.)
  void increment();

 private:
  platform::Observable<int64_t> count_{0};
};

// Throw a ball.
class BallThrows final : public RequestCounter {
 public:
  static BallThrows& shared();
};

// Give a treat.
class Treats final : public RequestCounter {
 public:
  static Treats& shared();
};

// Give a bath.
class Baths final : public RequestCounter {
 public:
  static Baths& shared();
};

// Call a butterfly.
class ButterflyCalls final : public RequestCounter {
 public:
  static ButterflyCalls& shared();
};

// Act out `latest` as a preview. The previewing caller sets `latest` right before it increments.
class ReactionPreviews final : public RequestCounter {
 public:
  static ReactionPreviews& shared();

  const std::optional<Reaction>& latest() const { return latest_.get(); }
  // An equal value is stored without notifying.
  void setLatest(std::optional<Reaction> reaction) { latest_.set(reaction); }

 private:
  platform::Observable<std::optional<Reaction>> latest_;
};

}  // namespace kibblet
