/*
 * Turns the command line into an Options value and carries out named actions and scenes on a
 * PetView. parse() checks edge, state, outfit, holiday and signal names at once, while actions and
 * scenes stay plain text until runAction() or runScene() returns false for an unknown one. The
 * window sizes and walkways belong together, as each walkway is laid out for the window of the
 * same edge. Pointer scenes act as a user would: they place a fake pointer, send the view a mouse
 * event and let the caller's function advance time, in that order.
 */
#include "tools/petviewer/ViewerOptions.h"

#include <QCommandLineParser>
#include <cstdio>

#include "pet/Trick.h"
#include "pet/view/PetView.h"

namespace kibblet::viewer {

namespace {

// The match is exact, including case: "newYear" is found and "newyear" is not.
std::optional<Holiday> holidayNamed(const QString& name) {
  const std::pair<const char*, Holiday> names[] = {
      {"valentines", Holiday::valentines},     {"easter", Holiday::easter},
      {"diwali", Holiday::diwali},             {"thanksgiving", Holiday::thanksgiving},
      {"halloween", Holiday::halloween},       {"christmas", Holiday::christmas},
      {"newYear", Holiday::newYear},
  };
  for (const auto& [n, h] : names) {
    if (name == QLatin1String(n)) return h;
  }
  return std::nullopt;
}

void fail(const QString& message) {
  std::fprintf(stderr, "petviewer: %s\n", qPrintable(message));
}

// The centre of the ball layer the pet holds, in view points.
layers::Point heldBallCentre(const PetView& view) {
  // Converts the held ball's frame from heldLayer's coordinates to those of the view's layer.
  // heldLayer is dereferenced, so both callers first put the pet into a ball state and render.
  const layers::Rect r =
      view.layer()->convertRect(view.ball().held().frame(), *view.ball().heldLayer);
  return {r.midX(), r.midY()};
}

}  // namespace

std::optional<Options> parse(const QStringList& arguments) {
  QCommandLineParser parser;
  parser.setApplicationDescription(QStringLiteral(
      "Shows one pet on a synthetic walkway, or writes a PNG of one frame on virtual time.\n"
      "Actions: treat ball bath butterfly trick:NAME jump drink bedtime leash dig feed chase\n"
      "  bird cat celebrate wave trash badge screenshot fireworks confetti squint say:TEXT\n"
      "Scenes: walk nap carry tug throw"));
  parser.addHelpOption();
  const QCommandLineOption edge("edge", "Dock edge: bottom, left or right.", "edge", "bottom");
  const QCommandLineOption state("state", "Enter this state first.", "state");
  const QCommandLineOption stateSeconds("state-seconds", "How long the state lasts.", "seconds");
  const QCommandLineOption outfit("outfit", "Today's outfit.", "outfit");
  const QCommandLineOption holiday("holiday", "Today's holiday.", "holiday");
  const QCommandLineOption birthday("birthday", "It is the pet's birthday.");
  const QCommandLineOption signalList("signals", "Signals that are on, comma separated.",
                                      "names");
  const QCommandLineOption action("action", "Run an action (repeatable).", "action");
  const QCommandLineOption scene("scene", "Play a scripted scene.", "scene");
  const QCommandLineOption time("time", "Virtual seconds before the picture.", "seconds", "1");
  const QCommandLineOption png("png", "Write the picture here and quit.", "file");
  const QCommandLineOption scale("scale", "Pet size scale.", "scale", "1.5");
  const QCommandLineOption ratio("dpr", "Pixels per point of the picture.", "ratio", "2");
  const QCommandLineOption zoom("zoom", "Enlarge the picture pixel by pixel.", "times", "1");
  const QCommandLineOption crop("crop", "Only the pet's surroundings.");
  parser.addOptions({edge, state, stateSeconds, outfit, holiday, birthday, signalList, action,
                     scene, time, png, scale, ratio, zoom, crop});
  // On --help or an unknown option Qt prints its text and ends the program here, so the nullopt
  // returns below are only for bad values of known options.
  parser.process(arguments);

  Options o;
  const auto e = dockEdgeFromString(parser.value(edge));
  if (!e) {
    fail("unknown edge " + parser.value(edge));
    return std::nullopt;
  }
  o.edge = *e;
  if (parser.isSet(state)) {
    // The option has no default, so isSet() keeps "not given", which leaves the field empty, apart
    // from "given but unknown", which is an error. Outfit and holiday work the same way.
    o.state = fromString<PetState>(parser.value(state));
    if (!o.state) {
      fail("unknown state " + parser.value(state));
      return std::nullopt;
    }
  }
  // Without the isSet() test the empty text would convert to 0 and replace the 1e9 seconds that
  // Options starts with.
  if (parser.isSet(stateSeconds)) o.stateSeconds = parser.value(stateSeconds).toDouble();
  if (parser.isSet(outfit)) {
    o.outfit = fromString<Outfit>(parser.value(outfit));
    if (!o.outfit) {
      fail("unknown outfit " + parser.value(outfit));
      return std::nullopt;
    }
  }
  if (parser.isSet(holiday)) {
    o.holiday = holidayNamed(parser.value(holiday));
    if (!o.holiday) {
      fail("unknown holiday " + parser.value(holiday));
      return std::nullopt;
    }
  }
  o.birthday = parser.isSet(birthday);
  // Empty parts are skipped, so a missing option gives no names at all and "music,,hot" gives two.
  // Trimming allows "music, hot".
  for (const QString& name : parser.value(signalList).split(',', Qt::SkipEmptyParts)) {
    if (!setSignal(o.petSignals, name.trimmed(), true)) {
      fail("unknown signal " + name);
      return std::nullopt;
    }
  }
  // Keeps every --action in the order given. The names are not checked here.
  o.actions = parser.values(action);
  o.scene = parser.value(scene);
  o.time = parser.value(time).toDouble();
  o.png = parser.value(png);
  o.sizeScale = parser.value(scale).toDouble();
  o.pixelRatio = parser.value(ratio).toDouble();
  // Text that is not a whole number converts to 0, and the lower bound turns that into 1, which
  // means no enlargement.
  o.zoom = std::max(1, parser.value(zoom).toInt());
  o.crop = parser.isSet(crop);
  return o;
}

layers::Size windowSize(DockEdge edge) {
  return edge == DockEdge::bottom ? layers::Size{900, 320} : layers::Size{360, 640};
}

// Points are in the coordinates of windowSize() for the same edge, so change both together. The
// bottom walkway leaves 60 at each end of the 900 wide window; the side ones run 40 from the
// dock's edge, which on the right is 360 - 40 = 320.
Walkway walkwayFor(DockEdge edge) {
  switch (edge) {
    case DockEdge::left:
      return {{40, 40}, {40, 600}};
    case DockEdge::right:
      return {{320, 40}, {320, 600}};
    case DockEdge::bottom:
      break;
  }
  return {{60, 40}, {840, 40}};
}

bool setSignal(PetSignals& s, const QString& name, bool on) {
  // Pairs each name with a pointer to a member of PetSignals, so a new signal needs just one more
  // row. An unknown name leaves the signals untouched.
  const std::pair<const char*, bool PetSignals::*> names[] = {
      {"typing", &PetSignals::isTyping},
      {"away", &PetSignals::isAway},
      {"lateNight", &PetSignals::isLateNight},
      {"focusing", &PetSignals::isFocusing},
      {"diskFull", &PetSignals::isDiskFull},
      {"lowBattery", &PetSignals::isLowBattery},
      {"hot", &PetSignals::isHot},
      {"offline", &PetSignals::isOffline},
      {"memoryTight", &PetSignals::isMemoryTight},
      {"music", &PetSignals::isMusicPlaying},
      {"headphones", &PetSignals::isWearingHeadphones},
      {"reduceMotion", &PetSignals::reducesMotion},
      {"focusMode", &PetSignals::isFocusModeOn},
      {"capsLock", &PetSignals::isCapsLockOn},
  };
  for (const auto& [n, field] : names) {
    if (name == QLatin1String(n)) {
      s.*field = on;
      return true;
    }
  }
  return false;
}

bool runAction(PetView& view, const QString& action) {
  // The prefixed actions come first because they carry a value, which mid() cuts out after the
  // prefix: "say:Hi" passes on "Hi".
  if (action.startsWith(QLatin1String("say:"))) {
    view.say(action.mid(4), 4);
    return true;
  }
  if (action.startsWith(QLatin1String("trick:"))) {
    const auto trick = fromString<Trick>(action.mid(6));
    // An unknown trick is reported just like an unknown action.
    if (!trick) return false;
    view.doTrick(*trick);
    return true;
  }
  const QString a = action;
  if (a == "treat") view.giveTreat();
  else if (a == "ball") view.throwBall();
  else if (a == "bath") view.giveBath();
  else if (a == "butterfly") view.showButterfly();
  else if (a == "jump") view.jump();
  else if (a == "drink") view.drinkWater(QStringLiteral("Time for a sip of water?"));
  else if (a == "bedtime") view.bedtime(QStringLiteral("It's bedtime — time to wrap up?"));
  else if (a == "leash") view.startLeash();
  else if (a == "dig") view.startDigging();
  else if (a == "feed") view.feed(true);
  else if (a == "chase") view.previewChase();
  else if (a == "bird") view.visit(VisitorKind::bird);
  else if (a == "cat") view.visit(VisitorKind::cat);
  else if (a == "celebrate") view.celebrate(QStringLiteral("Woohoo!"));
  else if (a == "wave") view.wave(QStringLiteral("Bye-bye!"));
  else if (a == "trash") view.takeOutTrash();
  else if (a == "badge") view.trotToBadge(0.8);
  else if (a == "screenshot") view.finishScreenshot(true);
  else if (a == "fireworks") view.launchFireworks(6, std::nullopt);
  else if (a == "confetti") view.launchConfetti(3);
  else if (a == "squint") {
    view.setSquinting(true);
    // The squint is drawn before its timeout is started.
    view.render();
    view.startSquintTimeout();
  } else {
    return false;
  }
  return true;
}

bool runScene(PetView& view, const QString& scene, platform::FakePointerSource& pointer,
              const std::function<void(double)>& advance) {
  // Steps the view before the brain changes state and renders after it. The loop is started only
  // if the view then counts as active.
  auto enter = [&](PetState state, double seconds) {
    view.step();
    view.brain().enter(state, seconds);
    view.render();
    if (view.isActive()) view.startLoop();
  };
  // Takes a point of the view and stores it in screen coordinates. It is called before the mouse
  // event it belongs to, so the pointer source and the event agree.
  auto moveTo = [&](layers::Point p, bool down) {
    pointer.point = view.toScreen(p);
    pointer.buttons = down ? 1 : 0;
  };
  if (scene == "walk") {
    view.step();
    view.brain().walkTarget = view.brain().track;
    view.brain().facing = PetFacing::forward;
    view.brain().enter(PetState::walk, 1e9);
    // Set a second time so that the target holds even if entering the walk state chooses another
    // one.
    view.brain().walkTarget = view.brain().track;
    view.render();
    view.startLoop();
    return true;
  }
  if (scene == "nap") {
    enter(PetState::sleep, 1e9);
    return true;
  }
  if (scene == "carry") {
    const layers::Rect f = view.sprite().frame();
    const layers::Point at{f.midX(), f.midY()};
    moveTo(at, true);
    view.mouseDown(at, false);
    // Ten moves, a thirtieth of a second apart, take the pointer 40 to the right and 80 up. The
    // button is never released, so the pet is still being carried when the scene returns.
    for (int i = 1; i <= 10; ++i) {
      moveTo({at.x + 4 * i, at.y + 8 * i}, true);
      view.mouseDragged(pointer.point.value());
      advance(1.0 / 30);
    }
    return true;
  }
  if (scene == "tug") {
    view.step();
    view.brain().fetchHome = 0;
    view.brain().enter(PetState::bringBall, 1e9);
    view.render();
    const layers::Point at = heldBallCentre(view);
    moveTo(at, true);
    view.mouseDown(at, false);
    // The pull goes the way the pet faces: 3 points a step, 18 in all over a fifth of a second.
    // The button stays down, so the tugging goes on afterwards.
    const double away = view.brain().facing == PetFacing::forward ? 1 : -1;
    for (int i = 1; i <= 6; ++i) {
      moveTo({at.x + away * 3 * i, at.y}, true);
      view.mouseDragged(pointer.point.value());
      advance(1.0 / 30);
    }
    return true;
  }
  if (scene == "throw") {
    enter(PetState::dropBall, 8);
    const layers::Point at = heldBallCentre(view);
    moveTo(at, true);
    view.mouseDown(at, false);
    // At a side dock the ball is thrown away from the edge: to the right from a left dock, to the
    // left from a right one. In each case the pointer covers 72 points across and 72 up within a
    // tenth of a second.
    const bool vertical = view.edge() != DockEdge::bottom;
    for (int i = 1; i <= 6; ++i) {
      const double d = 12.0 * i;
      moveTo(vertical ? layers::Point{at.x + (view.edge() == DockEdge::left ? d : -d), at.y + d}
                      : layers::Point{at.x + d, at.y + d},
             true);
      view.mouseDragged(pointer.point.value());
      advance(1.0 / 60);
    }
    moveTo(pointer.point.value(), false);
    view.mouseUp(pointer.point.value());
    return true;
  }
  return false;
}

}  // namespace kibblet::viewer
