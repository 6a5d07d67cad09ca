// The overlay controller's reaction hooks: each hands its work to the reaction engine, which
// keeps the handled counts, the throttles and the periodic loops, and drives the member views
// through their adapters.
#include <algorithm>

#include "platform/WidgetReloader.h"
#include "stage/PetOverlayController.h"

namespace kibblet {

namespace {
// Stands in when the services bring no names: no application is known by name.
class NoApplicationNames final : public platform::ApplicationNames {
 public:
  std::optional<QString> runningName(const QString&) override { return std::nullopt; }
  std::optional<QString> fileManager() override { return std::nullopt; }
};
}  // namespace

std::unique_ptr<ReactionEngine> PetOverlayController::makeReactions() {
  WidgetSnapshotWriter* snapshots = services_.snapshots;
  if (!snapshots) {
    noSnapshots_ = std::make_unique<WidgetSnapshotWriter>(std::nullopt,
                                                          platform::SystemWidgetReloader::instance());
    snapshots = noSnapshots_.get();
  }
  platform::ApplicationNames* names = services_.applicationNames;
  if (!names) {
    noApplicationNames_ = std::make_unique<NoApplicationNames>();
    names = noApplicationNames_.get();
  }
  // The inputs are matched by position, so this list follows the declaration order of
  // ReactionEngine::Inputs, and a field added there needs its value at the same place here. The
  // member callback captures the controller itself, which therefore has to outlive the engine. It
  // asks for the members anew at each call, so pets added or removed later are seen.
  auto engine = std::make_unique<ReactionEngine>(
      ReactionEngine::Inputs{settings_,
                             focusTimer_,
                             stats_,
                             library_,
                             diary_,
                             focusMode_,
                             activity_,
                             system_,
                             network_,
                             music_,
                             headphones_,
                             calendar_,
                             trash_,
                             badges_,
                             downloads_,
                             drives_,
                             appearance_,
                             hangs_,
                             screenshots_,
                             services_.ballThrows,
                             services_.treats,
                             services_.baths,
                             services_.butterflyCalls,
                             services_.reactionPreviews,
                             dockPreferences_,
                             *names,
                             services_.sounds,
                             *snapshots,
                             scheduler_,
                             services_.wallClock,
                             services_.random},
      ReactionEngine::Actions{services_.showDiary, services_.showSettings, services_.quit},
      [this] { return reactionMembers(); });
  engine->setMenuPresenter(services_.menus);
  return engine;
}

// Gives a view the same adapter for as long as it lives, so state kept in the adapter and weak
// pointers to it stay good between calls. A null view returns before the map is touched and leaves
// no entry behind.
std::shared_ptr<ReactionPet> PetOverlayController::reactionPet(const std::shared_ptr<PetView>& view) {
  if (!view) return nullptr;
  // The lookup inserts an empty slot for an unknown address, and the reference lets the line below
  // fill or replace it in place. The address serves purely as a key; the adapter's weak pointer
  // tells whether it still means the same view.
  std::shared_ptr<PetViewReactionPet>& pet = reactionPets_[view.get()];
  // A new view at the address of one that has gone gets an adapter of its own.
  if (!pet || pet->view() != view) pet = std::make_shared<PetViewReactionPet>(view);
  return pet;
}

// Keeps the order of members_, which decides who speaks in ReactionEngine::firstPetSays(). The
// engine dereferences the pets unchecked in changeEveryPet(), so a member's view must not be null.
std::vector<ReactionMember> PetOverlayController::reactionMembers() {
  std::vector<ReactionMember> out;
  out.reserve(members_.size());
  for (const Member& m : members_) out.push_back({m.id, reactionPet(m.view)});
  // Adapters of views that are no members any more go with them.
  for (auto it = reactionPets_.begin(); it != reactionPets_.end();) {
    // Compares addresses without dereferencing the key, since the view behind it may already be
    // gone. With members A and B and adapters for A, B and C, the entry of C is erased.
    const bool member = std::any_of(members_.begin(), members_.end(),
                                    [&](const Member& m) { return m.view.get() == it->first; });
    // Erasing invalidates the iterator, so the loop goes on from the one erase returns and has no
    // increment of its own.
    it = member ? std::next(it) : reactionPets_.erase(it);
  }
  return out;
}

void PetOverlayController::trackSignals() {
  // This hook and those below do nothing while there is no engine, so the controller may call them
  // without checking first.
  if (reactions_) reactions_->trackSignals();
}

void PetOverlayController::reactionPass() {
  if (reactions_) reactions_->update();
}

void PetOverlayController::syncMonitors() {
  if (reactions_) reactions_->syncMonitors();
}

void PetOverlayController::wakeUp(double restSeconds) {
  if (reactions_) reactions_->wakeUp(restSeconds);
}

void PetOverlayController::startDiaryLoop() {
  if (reactions_) reactions_->startDiaryLoop();
}

void PetOverlayController::publishSnapshot() {
  if (reactions_) reactions_->publishSnapshot();
}

void PetOverlayController::startHolidayLoop() {
  if (reactions_) reactions_->startHolidayLoop();
}

void PetOverlayController::startButterflyLoop() {
  if (reactions_) reactions_->startButterflyLoop();
}

void PetOverlayController::startVisitorLoop() {
  if (reactions_) reactions_->startVisitorLoop();
}

void PetOverlayController::sparkKeycaps() {
  if (reactions_) reactions_->sparkKeycaps();
}

void PetOverlayController::recordCare(Care care) {
  if (reactions_) reactions_->recordCare(care);
}

void PetOverlayController::petCared(Care care, const std::shared_ptr<PetView>& view) {
  // The engine takes the adapter weakly here; the shared pointer in reactionPets_ is what keeps it
  // alive after the call. A null view reaches the engine as an empty pointer.
  if (reactions_) reactions_->petCared(care, reactionPet(view));
}

// The menu pops up at the pointer, which is where the click was.
void PetOverlayController::showContextMenu(layers::Point, const std::shared_ptr<PetView>& view) {
  if (reactions_) reactions_->showContextMenu(reactionPet(view));
}

void PetOverlayController::runTask(const PetTask& task, const std::shared_ptr<PetView>& view) {
  if (reactions_) reactions_->runTask(task, reactionPet(view));
}

// Without an engine the answer is no, so the quiet rule holds nothing back.
bool PetOverlayController::isFocusing() const { return reactions_ && reactions_->isFocusing(); }

}  // namespace kibblet
