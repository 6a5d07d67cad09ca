#include "stage/PetViewReactionPet.h"

namespace kibblet {

// The reference outlasts the lock taken here, so use it at once and don't store it. Once the view
// has gone, changes land in goneBrain_: they stay readable through this adapter but reach no pet.
PetBrain& PetViewReactionPet::brain() {
  if (auto v = view_.lock()) return v->brain();
  return goneBrain_;
}

bool PetViewReactionPet::isActive() const {
  auto v = view_.lock();
  return v && v->isActive();
}

void PetViewReactionPet::step() {
  with([](PetView& v) { v.step(); });
}
void PetViewReactionPet::render() {
  with([](PetView& v) { v.render(); });
}
void PetViewReactionPet::startLoop() {
  with([](PetView& v) { v.startLoop(); });
}

// goneSignals_ keeps its default values, because setPetSignals() writes to a living view and
// nowhere else.
const PetSignals& PetViewReactionPet::petSignals() const {
  if (auto v = view_.lock()) return v->petSignals();
  return goneSignals_;
}
void PetViewReactionPet::setPetSignals(const PetSignals& s) {
  with([&](PetView& v) { v.setPetSignals(s); });
}
void PetViewReactionPet::setHoliday(std::optional<Holiday> h) {
  with([&](PetView& v) { v.setHoliday(h); });
}
void PetViewReactionPet::setOutfit(std::optional<Outfit> o) {
  with([&](PetView& v) { v.setOutfit(o); });
}
void PetViewReactionPet::setBirthday(bool b) {
  with([&](PetView& v) { v.setBirthday(b); });
}
void PetViewReactionPet::setAcceptsFiles(bool a) {
  with([&](PetView& v) { v.setAcceptsFiles(a); });
}
void PetViewReactionPet::setChasesPointer(bool c) {
  with([&](PetView& v) { v.setChasesPointer(c); });
}

// A gone view counts as standing on a bottom dock, so position sums still get a valid edge.
DockEdge PetViewReactionPet::edge() const {
  auto v = view_.lock();
  return v ? v->edge() : DockEdge::bottom;
}

TaskBar& PetViewReactionPet::taskBar() {
  if (auto v = view_.lock()) return v->taskBar();
  // Built at the first request after the view has gone, so adapters that never need it don't pay
  // for one. Later calls return the same bar, which keeps references to it valid as long as the
  // adapter.
  if (!goneBar_) goneBar_ = std::make_unique<TaskBar>();
  return *goneBar_;
}

void PetViewReactionPet::layoutOverlays() {
  with([](PetView& v) { v.layoutOverlays(); });
}
void PetViewReactionPet::say(const QString& text, double seconds) {
  with([&](PetView& v) { v.say(text, seconds); });
}

void PetViewReactionPet::throwBall() {
  with([](PetView& v) { v.throwBall(); });
}
void PetViewReactionPet::giveTreat() {
  with([](PetView& v) { v.giveTreat(); });
}
void PetViewReactionPet::giveBath() {
  with([](PetView& v) { v.giveBath(); });
}
bool PetViewReactionPet::showButterfly() {
  auto v = view_.lock();
  return v && v->showButterfly();
}
bool PetViewReactionPet::visit(VisitorKind kind) {
  auto v = view_.lock();
  return v && v->visit(kind);
}
void PetViewReactionPet::feedWithoutCare() {
  with([](PetView& v) { v.feed(false); });
}
void PetViewReactionPet::previewChase() {
  with([](PetView& v) { v.previewChase(); });
}
void PetViewReactionPet::doTrick(Trick trick) {
  with([&](PetView& v) { v.doTrick(trick); });
}
void PetViewReactionPet::celebrate(const QString& line) {
  with([&](PetView& v) { v.celebrate(line); });
}
void PetViewReactionPet::startLeash() {
  with([](PetView& v) { v.startLeash(); });
}

// Compares the brain's state before and after the call. A pet already in drinkWater that is asked
// to drink gives false, as nothing new began; one that was idle and is in drinkWater afterwards
// gives true.
bool PetViewReactionPet::started(PetState state, const std::function<void(PetView&)>& fn) {
  auto v = view_.lock();
  if (!v) return false;
  // The state is a timed pose that a busy pet (one already in it included) refuses.
  const bool was = v->brain().state == state;
  // The state is read again right after this call, so `fn` has to enter it at once; a pose entered
  // later would be reported as refused.
  fn(*v);
  return !was && v->brain().state == state;
}

bool PetViewReactionPet::drinkWater(const std::optional<QString>& line) {
  return started(PetState::drinkWater, [&](PetView& v) { v.drinkWater(line); });
}
bool PetViewReactionPet::bedtime(const std::optional<QString>& line) {
  return started(PetState::bedtime, [&](PetView& v) { v.bedtime(line); });
}

void PetViewReactionPet::startDigging() {
  with([](PetView& v) { v.startDigging(); });
}
void PetViewReactionPet::takeOutTrash() {
  with([](PetView& v) { v.takeOutTrash(); });
}
void PetViewReactionPet::trotToBadge(double p) {
  with([&](PetView& v) { v.trotToBadge(p); });
}
// The duration belongs to the spoken line: without a line, `seconds` is dropped and the pet trots
// there silently.
void PetViewReactionPet::trotToBounce(double p, const std::optional<QString>& line,
                                      double seconds) {
  std::optional<PetView::ArrivalLine> arrival;
  if (line) arrival = PetView::ArrivalLine{*line, seconds};
  with([&](PetView& v) { v.trotToBounce(p, arrival); });
}
void PetViewReactionPet::sniffDrive(DriveKind kind, double p, const std::optional<QString>& line) {
  // The view takes the line before the position, the reverse of this method's own order.
  with([&](PetView& v) { v.sniffDrive(kind, line, p); });
}
void PetViewReactionPet::wave(const std::optional<QString>& line) {
  with([&](PetView& v) { v.wave(line); });
}
void PetViewReactionPet::finishScreenshot(bool taken) {
  with([&](PetView& v) { v.finishScreenshot(taken); });
}
void PetViewReactionPet::launchConfetti(int bursts) {
  with([&](PetView& v) { v.launchConfetti(bursts); });
}
void PetViewReactionPet::launchFireworks(int bursts) {
  with([&](PetView& v) { v.launchFireworks(bursts, std::nullopt); });
}
void PetViewReactionPet::setSquinting(bool s) {
  with([&](PetView& v) { v.setSquinting(s); });
}
void PetViewReactionPet::restartSquintTimeout() {
  with([](PetView& v) { v.startSquintTimeout(); });
}
void PetViewReactionPet::stopSquinting() {
  with([](PetView& v) { v.stopSquinting(); });
}

void PetViewReactionPet::spawnKeycaps() {
  with([](PetView& v) {
    // The keycaps fly from the drumming paws up and forward, in the view's coordinates.
    const layers::Layer& sprite = v.sprite();
    const layers::Size s = sprite.bounds().size;
    // Both points are fractions of the sprite's bounds, so the flight follows the pet's size. For
    // a sprite of 100 by 50 it starts at (84, 23) and heads for (102, 55), just outside the
    // sprite, before both are converted to the view's layer.
    const layers::Point from = sprite.convertPointTo({0.84 * s.width, 0.46 * s.height}, *v.layer());
    const layers::Point to = sprite.convertPointTo({1.02 * s.width, 1.1 * s.height}, *v.layer());
    // The scale is 1 for a pack 46 high at size scale 1; a pack 92 high at size scale 0.5 gives 1
    // as well.
    const double scale = v.sizeScale() * v.pack().size.height() / 46;
    v.keycaps().spawn(from, to, scale, v.backingScale());
  });
}

}  // namespace kibblet
