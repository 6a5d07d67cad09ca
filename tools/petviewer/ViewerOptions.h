#pragma once
// The petviewer's command line, and the things it does to a view: set signals, an outfit or a
// holiday, enter a state, run an action or a scripted scene.
#include <QString>
#include <QStringList>
#include <optional>

#include "core/Holiday.h"
#include "core/PetSignals.h"
#include "core/Outfit.h"
#include "core/PetState.h"
#include "platform/fake/FakeWindowList.h"
#include "stage/DockEdge.h"
#include "stage/Walkway.h"

namespace kibblet {
class PetView;
}

namespace kibblet::viewer {

struct Options {
  DockEdge edge = DockEdge::bottom;
  std::optional<PetState> state;
  double stateSeconds = 1e9;
  std::optional<Outfit> outfit;
  std::optional<Holiday> holiday;
  bool birthday = false;
  PetSignals petSignals;
  QStringList actions;
  QString scene;
  double time = 1;      // virtual seconds before the picture
  QString png;          // write this picture and quit; empty: open a window
  double sizeScale = 1.5;
  double pixelRatio = 2;
  int zoom = 1;         // enlarge the picture this many times, pixel by pixel
  bool crop = false;    // only the pet's surroundings
};

// Parses the application's arguments; prints the problem and returns none on a bad one.
std::optional<Options> parse(const QStringList& arguments);

// The window's size and walkway for a dock on `edge`.
layers::Size windowSize(DockEdge edge);
Walkway walkwayFor(DockEdge edge);

// Names of signals, for --signals and the keys: typing, away, lateNight, focusing, diskFull,
// lowBattery, hot, offline, memoryTight, music, headphones, reduceMotion, focusMode, capsLock.
bool setSignal(PetSignals& petSignals, const QString& name, bool on);

// Runs a named action on the view (see --help); false for an unknown name.
bool runAction(PetView& view, const QString& action);

// A scripted scene, driven with the pointer: "tug" (the pet tugs the ball held by the pointer),
// "throw" (the ball thrown up and across), "carry" (the pet carried by the pointer), "walk",
// "nap". Each step runs `advance` for the time between its events. False for an unknown name.
bool runScene(PetView& view, const QString& scene, platform::FakePointerSource& pointer,
              const std::function<void(double)>& advance);

}  // namespace kibblet::viewer
