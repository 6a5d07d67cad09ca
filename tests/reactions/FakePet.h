/*
 * Stands in for the view side of a pet, so that tests can read what the engine did to it. Actions
 * are written to log as text and speech goes to said, while settings land in plain fields. Steps
 * are counted but not played out, so the brain keeps the state that the engine or the test gave
 * it. Tests usually act, read these records, then call forget() before the next phase.
 */
#pragma once
// A pet for the reaction engine's tests: a real brain on a 500-point track, and a record of every
// view operation the engine asks for.
#include <QStringList>
#include <utility>
#include <vector>

#include "pet/PetStateGroups.h"
#include "pet/TaskBar.h"
#include "stage/ReactionPet.h"

namespace kibblet::testing {

class FakePet final : public ReactionPet {
 public:
  // The default position is the middle of the track, 250 of 500.
  explicit FakePet(double position = 250, DockEdge edge = DockEdge::bottom)
      : brain_(position, 500), edge_(edge) {
    // Gives tests a free pet to start from; those that need a busy one change the state through
    // brain().
    brain_.state = PetState::idle;
  }

  PetBrain& brain() override { return brain_; }
  bool isActive() const override { return active; }
  // Counts only: the brain's time doesn't run, so a state can't end by itself during a test.
  void step() override { ++steps; }
  void render() override { ++renders; }
  void startLoop() override { ++loops; }

  const PetSignals& petSignals() const override { return signals_; }
  void setPetSignals(const PetSignals& s) override {
    // Equal signals leave the brain untouched, so a hush that a test sets by hand lasts until the
    // signals really change.
    if (s == signals_) return;
    signals_ = s;
    // The view's own step copies the hush from the signals.
    brain_.isHushed = s.isFocusing || s.isFocusModeOn;
    brain_.isFocusModeOn = s.isFocusModeOn;
  }
  void setHoliday(std::optional<Holiday> h) override { holiday = h; }
  void setOutfit(std::optional<Outfit> o) override { outfit = o; }
  void setBirthday(bool b) override { isBirthday = b; }
  void setAcceptsFiles(bool a) override { acceptsFiles = a; }
  void setChasesPointer(bool c) override { chasesPointer = c; }
  DockEdge edge() const override { return edge_; }
  TaskBar& taskBar() override { return bar_; }
  void layoutOverlays() override { ++overlayLayouts; }

  // Speech isn't entered in log, so the order between a line and an action can't be read back.
  void say(const QString& text, double seconds) override { said.emplace_back(text, seconds); }

  void throwBall() override { log << "throwBall"; }
  void giveTreat() override { log << "giveTreat"; }
  void giveBath() override { log << "giveBath"; }
  bool showButterfly() override { return started("showButterfly"); }
  bool visit(VisitorKind kind) override {
    return started(kind == VisitorKind::bird ? "visit bird" : "visit cat");
  }
  void feedWithoutCare() override { log << "feed"; }
  void previewChase() override { log << "previewChase"; }
  void doTrick(Trick trick) override { log << "doTrick " + toString(trick); }
  void celebrate(const QString& line) override { log << "celebrate " + line; }
  void startLeash() override { log << "startLeash"; }
  // A missing line is logged as "-", which tells a silent drink from one with a text.
  bool drinkWater(const std::optional<QString>& line) override {
    return started("drinkWater " + line.value_or("-"));
  }
  bool bedtime(const std::optional<QString>& line) override {
    return started("bedtime " + line.value_or("-"));
  }
  void startDigging() override { log << "startDigging"; }
  void takeOutTrash() override { log << "takeOutTrash"; }
  // The number is printed with up to six significant digits, so 1/6 becomes 0.166667; expected
  // texts must use that form.
  void trotToBadge(double p) override { log << QStringLiteral("trotToBadge %1").arg(p); }
  void trotToBounce(double p, const std::optional<QString>& line, double) override {
    log << QStringLiteral("trotToBounce %1 ").arg(p) + line.value_or("-");
  }
  // The drive's kind is left out of the entry; tests can tell it only from the line.
  void sniffDrive(DriveKind, double p, const std::optional<QString>& line) override {
    log << QStringLiteral("sniffDrive %1 ").arg(p) + line.value_or("-");
  }
  void wave(const std::optional<QString>& line) override { log << "wave " + line.value_or("-"); }
  void finishScreenshot(bool taken) override {
    log << (taken ? "finishScreenshot taken" : "finishScreenshot cancelled");
  }
  void launchConfetti(int bursts) override { log << QStringLiteral("confetti %1").arg(bursts); }
  void launchFireworks(int bursts) override { log << QStringLiteral("fireworks %1").arg(bursts); }
  // Leaves no log entry, unlike stopSquinting(), so tests read the flag for the start and the log
  // for the end.
  void setSquinting(bool s) override { squinting = s; }
  void restartSquintTimeout() override { log << "squintTimeout"; }
  void stopSquinting() override {
    log << "stopSquinting";
    squinting = false;
  }
  void spawnKeycaps() override { log << "keycaps"; }

  // The texts said, in order.
  QStringList lines() const {
    QStringList out;
    for (const auto& [text, seconds] : said) out << text;
    return out;
  }
  // Clears just the two records. The brain, the counters, squinting and the other fields stay, so
  // a test that reuses the pet must reset those itself.
  void forget() {
    log.clear();
    said.clear();
  }

  bool active = true;
  bool busyActions = false;  // the flag-answering actions refuse, as a busy pet does
  int steps = 0, renders = 0, loops = 0, overlayLayouts = 0;
  std::optional<Holiday> holiday;
  std::optional<Outfit> outfit;
  bool isBirthday = false, acceptsFiles = false, chasesPointer = false, squinting = false;
  QStringList log;
  std::vector<std::pair<QString, double>> said;

 private:
  // Logs before answering, so a refused action still shows as tried; busyActions decides only the
  // answer.
  bool started(const QString& what) {
    log << what;
    return !busyActions;
  }

  PetBrain brain_;
  DockEdge edge_;
  PetSignals signals_;
  TaskBar bar_;
};

}  // namespace kibblet::testing
