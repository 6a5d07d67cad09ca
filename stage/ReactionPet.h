#pragma once
// The pet-view operations the reaction engine drives: one pet on the dock as the reactions see
// it. The stage hands the engine one per member; a test hands it a recording stand-in around a
// real brain.
//
// A "direct change" of a pet is step(), a change to brain(), render(), then startLoop() when
// isActive().
#include <QString>
#include <optional>

#include "core/Holiday.h"
#include "core/PetSignals.h"
#include "monitors/DriveKind.h"
#include "core/Outfit.h"
#include "pet/PetBrain.h"
#include "pet/Trick.h"
#include "pet/VisitorKind.h"
#include "stage/DockEdge.h"

namespace kibblet {

class TaskBar;

class ReactionPet {
 public:
  virtual ~ReactionPet() = default;

  // The change protocol.
  virtual PetBrain& brain() = 0;
  virtual bool isActive() const = 0;
  virtual void step() = 0;
  virtual void render() = 0;
  virtual void startLoop() = 0;

  // What the pass hands every pet; the view acts only on a changed value.
  virtual const PetSignals& petSignals() const = 0;
  virtual void setPetSignals(const PetSignals& petSignals) = 0;
  virtual void setHoliday(std::optional<Holiday> holiday) = 0;
  virtual void setOutfit(std::optional<Outfit> outfit) = 0;
  virtual void setBirthday(bool isBirthday) = 0;
  virtual void setAcceptsFiles(bool accepts) = 0;
  virtual void setChasesPointer(bool chases) = 0;
  virtual DockEdge edge() const = 0;

  // The task-button row and the overlays placed around the sprite.
  virtual TaskBar& taskBar() = 0;
  virtual void layoutOverlays() = 0;

  // The speech bubble.
  virtual void say(const QString& text, double seconds) = 0;

  // Actions. A line that is none shows no bubble. The ones answering a flag report whether the
  // pet started (it was free).
  virtual void throwBall() = 0;
  virtual void giveTreat() = 0;
  virtual void giveBath() = 0;
  virtual bool showButterfly() = 0;
  virtual bool visit(VisitorKind kind) = 0;
  virtual void feedWithoutCare() = 0;
  virtual void previewChase() = 0;
  virtual void doTrick(Trick trick) = 0;
  virtual void celebrate(const QString& line) = 0;
  virtual void startLeash() = 0;
  virtual bool drinkWater(const std::optional<QString>& line) = 0;
  virtual bool bedtime(const std::optional<QString>& line) = 0;
  virtual void startDigging() = 0;
  virtual void takeOutTrash() = 0;
  virtual void trotToBadge(double dockPosition) = 0;
  virtual void trotToBounce(double dockPosition, const std::optional<QString>& line,
                            double seconds) = 0;
  virtual void sniffDrive(DriveKind kind, double dockPosition,
                          const std::optional<QString>& line) = 0;
  virtual void wave(const std::optional<QString>& line) = 0;
  virtual void finishScreenshot(bool taken) = 0;
  virtual void launchConfetti(int bursts) = 0;
  virtual void launchFireworks(int bursts) = 0;

  // The squint: on at once, ended by stopSquinting() or by the view's own timeout, which
  // restartSquintTimeout() replaces with a new one of 6 s.
  virtual void setSquinting(bool squinting) = 0;
  virtual void restartSquintTimeout() = 0;
  virtual void stopSquinting() = 0;

  // One spray of keycaps from the drumming paws (the effect paces and caps them itself).
  virtual void spawnKeycaps() = 0;
};

}  // namespace kibblet
