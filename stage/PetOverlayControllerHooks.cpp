// The overlay controller's hooks into the reaction engine. Until the engine is part of the
// build, the reaction pass carries out the four care requests on the first pet, care reaches the
// stats and the diary, the quiet rule is a running focus session or a Focus, and the other hooks
// do nothing.
#include "core/PetDay.h"
#include "pet/view/PetView.h"
#include "stage/PetOverlayController.h"

namespace kibblet {

void PetOverlayController::trackSignals() {
  (void)services_.treats.count();
  (void)services_.ballThrows.count();
  (void)services_.baths.count();
  (void)services_.butterflyCalls.count();
  (void)settings_.squad();
}

void PetOverlayController::reactionPass() {
  PetView* pet = members_.empty() ? nullptr : members_.front().view.get();
  auto handle = [pet](RequestCounter& counter, int64_t& handled, auto&& act) {
    const int64_t count = counter.count();
    if (count <= handled) return;
    handled = count;  // stored first, so the action never sees it again
    if (pet) act(*pet);
  };
  handle(services_.ballThrows, handled_.ballThrows, [](PetView& v) { v.throwBall(); });
  handle(services_.treats, handled_.treats, [](PetView& v) { v.giveTreat(); });
  handle(services_.baths, handled_.baths, [](PetView& v) { v.giveBath(); });
  handle(services_.butterflyCalls, handled_.butterflyCalls,
         [](PetView& v) { (void)v.showButterfly(); });
}

void PetOverlayController::syncMonitors() {
  // Nothing reacts to typing yet, so the activity monitor need not watch for it closely.
  activity_.setWatchesTyping(false);
}
void PetOverlayController::wakeUp(double) {}
void PetOverlayController::startDiaryLoop() {}
void PetOverlayController::publishSnapshot() {}
void PetOverlayController::startHolidayLoop() {}
void PetOverlayController::startButterflyLoop() {}
void PetOverlayController::startVisitorLoop() {}
void PetOverlayController::sparkKeycaps() {}

void PetOverlayController::recordCare(Care care) {
  const QDateTime now = services_.wallClock.now();
  diary_.recordCare(care, petDayKey(now, services_.wallClock.zone()));
}

void PetOverlayController::petCared(Care care, const std::shared_ptr<PetView>&) {
  stats_.care(care);
}

void PetOverlayController::showContextMenu(layers::Point, const std::shared_ptr<PetView>&) {}
void PetOverlayController::runTask(const PetTask&, const std::shared_ptr<PetView>&) {}

bool PetOverlayController::isFocusing() const {
  return focusTimer_.endDate().has_value() || focusMode_.isOn();
}

}  // namespace kibblet
