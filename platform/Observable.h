#pragma once
// Observation: value holders that notify on change, and one-shot tracking of what a closure read.
//
//   Observable<int> count;
//   track([&] { (void)count.get(); }, [&] { /* runs once, at the first change */ });
//
// Everything runs on the main thread; nothing here locks.
#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace kibblet::platform {

class Subscription;
Subscription track(const std::function<void()>& read, std::function<void()> onChange);

namespace detail {
struct Observation;

// The non-template part of every observable: who is waiting for its next change.
class ObservableCore {
 public:
  ObservableCore() = default;
  ObservableCore(const ObservableCore&) = delete;
  ObservableCore& operator=(const ObservableCore&) = delete;

  void noteRead() const;  // registers this source with the innermost active tracking scope
  void notifyChanged();   // fires every observation waiting on this source

 private:
  friend struct Observation;
  friend Subscription kibblet::platform::track(const std::function<void()>&, std::function<void()>);
  mutable std::vector<std::shared_ptr<Observation>> waiting_;
};
}  // namespace detail

// A handle on one armed observation. Dropping the handle leaves the observation armed;
// cancel() disarms it, so onChange never runs.
class Subscription {
 public:
  Subscription() = default;
  explicit Subscription(std::shared_ptr<detail::Observation> o) : observation_(std::move(o)) {}
  void cancel();
  bool isArmed() const;

 private:
  std::shared_ptr<detail::Observation> observation_;
};

// Runs `read`, recording every observable read during it, and calls `onChange` once, at the first
// change of any of them. The set recorded can differ from one arming to the next.
Subscription track(const std::function<void()>& read, std::function<void()> onChange);

template <class T>
class Observable : public detail::ObservableCore {
 public:
  Observable() = default;
  explicit Observable(T value) : value_(std::move(value)) {}

  const T& get() const {
    noteRead();
    return value_;
  }
  // The value without recording a read.
  const T& peek() const { return value_; }

  // Stores and notifies only when the value differs.
  void set(T v) {
    if (v == value_) return;
    value_ = std::move(v);
    notifyChanged();
  }
  // Stores and notifies every time, for setters that announce even an equal value.
  void setAlways(T v) {
    value_ = std::move(v);
    notifyChanged();
  }
  // Changes the value in place, for values too large to copy at every change: `change` edits it
  // and returns whether it changed anything; observers are notified when it did.
  template <class Change>
  void modify(Change&& change) {
    if (change(value_)) notifyChanged();
  }

 private:
  T value_{};
};

}  // namespace kibblet::platform
