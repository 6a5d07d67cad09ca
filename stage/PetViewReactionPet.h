#pragma once
// A pet view as the reaction engine drives it. The adapter holds the view weakly: once the view
// has gone every operation does nothing (and the flag-answering ones answer no).
#include <memory>

#include "pet/view/PetView.h"
#include "stage/ReactionPet.h"

namespace kibblet {

class PetViewReactionPet final : public ReactionPet {
 public:
  explicit PetViewReactionPet(const std::shared_ptr<PetView>& view) : view_(view) {}

  std::shared_ptr<PetView> view() const { return view_.lock(); }

  PetBrain& brain() override;
  bool isActive() const override;
  void step() override;
  void render() override;
  void startLoop() override;

  const PetSignals& petSignals() const override;
  void setPetSignals(const PetSignals& petSignals) override;
  void setHoliday(std::optional<Holiday> holiday) override;
  void setOutfit(std::optional<Outfit> outfit) override;
  void setBirthday(bool isBirthday) override;
  void setAcceptsFiles(bool accepts) override;
  void setChasesPointer(bool chases) override;
  DockEdge edge() const override;
  TaskBar& taskBar() override;
  void layoutOverlays() override;
  void say(const QString& text, double seconds) override;

  void throwBall() override;
  void giveTreat() override;
  void giveBath() override;
  bool showButterfly() override;
  bool visit(VisitorKind kind) override;
  void feedWithoutCare() override;
  void previewChase() override;
  void doTrick(Trick trick) override;
  void celebrate(const QString& line) override;
  void startLeash() override;
  bool drinkWater(const std::optional<QString>& line) override;
  bool bedtime(const std::optional<QString>& line) override;
  void startDigging() override;
  void takeOutTrash() override;
  void trotToBadge(double dockPosition) override;
  void trotToBounce(double dockPosition, const std::optional<QString>& line,
                    double seconds) override;
  void sniffDrive(DriveKind kind, double dockPosition,
                  const std::optional<QString>& line) override;
  void wave(const std::optional<QString>& line) override;
  void finishScreenshot(bool taken) override;
  void launchConfetti(int bursts) override;
  void launchFireworks(int bursts) override;
  void setSquinting(bool squinting) override;
  void restartSquintTimeout() override;
  void stopSquinting() override;
  void spawnKeycaps() override;

 private:
  // Runs `fn` on the view while it lives.
  template <class Fn>
  void with(Fn&& fn) {
    if (auto v = view_.lock()) fn(*v);
  }
  // Enters `state` through `fn` and reports whether the pet took it up.
  bool started(PetState state, const std::function<void(PetView&)>& fn);

  std::weak_ptr<PetView> view_;
  // Stand-ins once the view has gone.
  PetBrain goneBrain_{std::nullopt, 0};
  PetSignals goneSignals_;
  std::unique_ptr<TaskBar> goneBar_;
};

}  // namespace kibblet
