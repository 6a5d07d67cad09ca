#include "platform/Observable.h"

namespace kibblet::platform::detail {

struct Observation {
  std::function<void()> onChange;
  bool armed = true;
};

namespace {
// The tracking scopes active on this (the main) thread, innermost last.
std::vector<std::vector<ObservableCore*>*>& scopes() {
  static thread_local std::vector<std::vector<ObservableCore*>*> s;
  return s;
}
}  // namespace

void ObservableCore::noteRead() const {
  auto& s = scopes();
  if (s.empty()) return;
  auto* self = const_cast<ObservableCore*>(this);
  auto& reads = *s.back();
  for (auto* r : reads)
    if (r == self) return;
  reads.push_back(self);
}

void ObservableCore::notifyChanged() {
  // Take the list first: an onChange may re-arm on this same source.
  auto waiting = std::move(waiting_);
  waiting_.clear();
  for (auto& o : waiting) {
    if (!o->armed) continue;
    o->armed = false;
    auto fn = std::move(o->onChange);
    o->onChange = nullptr;
    if (fn) fn();
  }
}

}  // namespace kibblet::platform::detail

namespace kibblet::platform {

void Subscription::cancel() {
  if (observation_) {
    observation_->armed = false;
    observation_->onChange = nullptr;
  }
}

bool Subscription::isArmed() const { return observation_ && observation_->armed; }

Subscription track(const std::function<void()>& read, std::function<void()> onChange) {
  std::vector<detail::ObservableCore*> reads;
  auto& s = detail::scopes();
  s.push_back(&reads);
  struct Pop {
    std::vector<std::vector<detail::ObservableCore*>*>& s;
    ~Pop() { s.pop_back(); }
  } pop{s};
  read();

  auto o = std::make_shared<detail::Observation>();
  o->onChange = std::move(onChange);
  // Each source holds the observation until it fires there or is cancelled; observations that
  // fired through another source are dropped here, so a source that never changes stays small.
  for (auto* r : reads) {
    std::erase_if(r->waiting_, [](const auto& w) { return !w->armed; });
    r->waiting_.push_back(o);
  }
  if (reads.empty()) o->armed = false;
  return Subscription(o);
}

}  // namespace kibblet::platform
