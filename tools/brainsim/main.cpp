// brainsim: runs one pet's brain for a number of simulated minutes and prints its timeline of
// states, so a person can read how the pet behaves.
//
//   brainsim [--minutes 10] [--seed 1] [--track 600] [--length 60] [--height 46] [--fps 30]
//            [--signal NAME[@FROM-TO]]... [--do ACTION@MINUTE]... [--quiet]
//
// Signals are the fields of the pet's signals without "is" (typing, away, lateNight, focusing,
// diskFull, lowBattery, hot, offline, memoryTight, musicPlaying, wearingHeadphones,
// reducesMotion, focusModeOn, capsLockOn); FROM and TO are minutes, and a signal without them is
// on for the whole run. Actions: throw, pickup (dropped 2 s later from 120 points), dash,
// trash, trashStart, bounce, badge, butterfly, bird, cat, stalk, run, leanIn, bellyRub,
// celebrate, chaseTail, playDead, highFive.
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "pet/PetBrain.h"
#include "platform/RandomSource.h"

using namespace kibblet;

namespace {

// One --signal option. The member pointer lets main switch the flag on without a branch for each
// name; the window is kept in minutes and scaled to seconds where it is compared.
struct SignalWindow {
  bool PetSignals::*field;
  std::string name;
  double from = 0;
  // Infinity times 60 is still infinity, so a signal given without a range never switches off.
  double to = INFINITY;  // minutes
};

// One --do option. The name is looked up in act, when the action falls due, not while the options
// are parsed.
struct Action {
  std::string name;
  double at;  // minutes
};

// Both the parser and the signals line in main use this table. The map is sorted, so signals print
// in name order, whatever their order on the command line.
const std::map<std::string, bool PetSignals::*>& signalFields() {
  static const std::map<std::string, bool PetSignals::*> fields = {
      {"typing", &PetSignals::isTyping},
      {"away", &PetSignals::isAway},
      {"lateNight", &PetSignals::isLateNight},
      {"focusing", &PetSignals::isFocusing},
      {"diskFull", &PetSignals::isDiskFull},
      {"lowBattery", &PetSignals::isLowBattery},
      {"hot", &PetSignals::isHot},
      {"offline", &PetSignals::isOffline},
      {"memoryTight", &PetSignals::isMemoryTight},
      {"musicPlaying", &PetSignals::isMusicPlaying},
      {"wearingHeadphones", &PetSignals::isWearingHeadphones},
      {"reducesMotion", &PetSignals::reducesMotion},
      {"focusModeOn", &PetSignals::isFocusModeOn},
      {"capsLockOn", &PetSignals::isCapsLockOn},
  };
  return fields;
}

// Callers rely on this not returning: parseSignal, for example, dereferences its lookup right
// after the check.
[[noreturn]] void usage(const char* problem) {
  std::fprintf(stderr, "brainsim: %s\n", problem);
  std::fprintf(stderr,
               "usage: brainsim [--minutes N] [--seed S] [--track T] [--length L] [--height H]\n"
               "                [--fps F] [--signal NAME[@FROM-TO]]... [--do ACTION@MINUTE]..."
               " [--quiet]\n");
  std::exit(2);
}

// Accepts the text only if strtod consumes all of it: "10x" stops at the x and is refused, as are
// an empty text, "inf" and "nan". Negative numbers pass, so a caller that can't take them must
// check.
double number(const char* text, const char* what) {
  char* end = nullptr;
  const double value = std::strtod(text, &end);
  if (end == text || *end != '\0' || !std::isfinite(value)) usage(what);
  return value;
}

// "typing@2-5" splits at the @ into the name and "2-5", then at the first dash into from 2 and to
// 5. Without an @, find gives npos and substr returns the whole text as the name.
SignalWindow parseSignal(const std::string& text) {
  const auto at = text.find('@');
  const std::string name = text.substr(0, at);
  const auto found = signalFields().find(name);
  if (found == signalFields().end()) usage(("unknown signal: " + name).c_str());
  SignalWindow window{found->second, name};
  if (at != std::string::npos) {
    const std::string range = text.substr(at + 1);
    const auto dash = range.find('-');
    if (dash == std::string::npos) usage("a signal's window is FROM-TO in minutes");
    window.from = number(range.substr(0, dash).c_str(), "bad window start");
    window.to = number(range.substr(dash + 1).c_str(), "bad window end");
  }
  return window;
}

Action parseAction(const std::string& text) {
  const auto at = text.find('@');
  if (at == std::string::npos) usage("an action is ACTION@MINUTE");
  return {text.substr(0, at), number(text.substr(at + 1).c_str(), "bad action minute")};
}

std::string clock(double seconds) {
  char text[32];
  const int minutes = int(seconds / 60);
  std::snprintf(text, sizeof text, "%3d:%05.2f", minutes, seconds - 60 * minutes);
  return text;
}

std::string describe(const PetBrain& b) {
  char text[160];
  const char* facing = b.facing == PetFacing::forward ? ">" : "<";
  std::string duration = std::isinf(b.duration) ? "until ended" : "";
  if (duration.empty()) {
    char d[32];
    std::snprintf(d, sizeof d, "%.2f s", b.duration);
    duration = d;
  }
  // The temporary string from toStdString lives until this call ends, so its c_str stays valid
  // while snprintf reads it.
  std::snprintf(text, sizeof text, "%-15s %-12s at %6.1f %s",
                toString(b.state).toStdString().c_str(), duration.c_str(), b.position, facing);
  // Copied out here because the cases below reuse the text buffer for their suffix.
  std::string line = text;
  switch (b.state) {
    case PetState::walk:
    case PetState::tiredWalk:
    case PetState::run:
    case PetState::chaseBall:
    case PetState::fastWalk:
    case PetState::takeOutTrash:
    case PetState::trotToBadge:
    case PetState::trotToBounce:
    case PetState::fetchBall:
    case PetState::bringBall:
      std::snprintf(text, sizeof text, "  toward %.1f", b.walkTarget);
      line += text;
      break;
    case PetState::watchBall:
      std::snprintf(text, sizeof text, "  ball lands at %.1f", b.ballSpot);
      line += text;
      break;
    case PetState::hide:
      std::snprintf(text, sizeof text, "  hiding at %.1f, cat at %.1f", b.hideSpot, b.visitorAlong);
      line += text;
      break;
    case PetState::tiptoe:
      std::snprintf(text, sizeof text, "  bird at %.1f", b.visitorAlong);
      line += text;
      break;
    case PetState::fall:
      std::snprintf(text, sizeof text, "  from %.1f", b.dropHeight);
      line += text;
      break;
    default:
      break;
  }
  return line;
}

// Runs one action on the brain and prints it. The drop that ends a pickup isn't done here: act
// only sets dropAt, in seconds, and main's loop acts on it.
void act(PetBrain& b, const std::string& name, double length, double height,
         platform::RandomSource& random, double& dropAt, double now) {
  // The end of the track farther from the pet, judged by its middle. With track 600 and length 60
  // the halfway point is 330: at position 400 the middle is 430, so far is 0; at position 100 it
  // is 130, so far is 660.
  const double far = b.position + 0.5 * length > 0.5 * (b.track + length) ? 0 : b.track + length;
  // Stays true for the actions below that don't assign it, so those never print as refused.
  bool ok = true;
  if (name == "throw") {
    ok = b.throwBall(length, 0.075 * height, random);
  } else if (name == "pickup") {
    b.pickUp();
    // A second pickup before the drop overwrites this time, so the pet is dropped once, 2 s after
    // the later one.
    dropAt = now + 2;
  } else if (name == "dash") {
    b.dash();
  } else if (name == "trash") {
    b.takeOutTrash(false);
  } else if (name == "trashStart") {
    b.takeOutTrash(true);
  } else if (name == "bounce") {
    b.trotToBounce(far, length);
  } else if (name == "badge") {
    b.trotToBadge(far, length);
  } else if (name == "butterfly") {
    ok = b.watchButterfly(length);
  } else if (name == "bird") {
    ok = b.visit(VisitorKind::bird, length);
  } else if (name == "cat") {
    ok = b.visit(VisitorKind::cat, length);
  } else if (name == "stalk") {
    ok = b.stalk(far, length);
  } else if (name == "run") {
    ok = b.run();
  } else if (name == "leanIn") {
    ok = b.leanIn(b.position + length, length);
  } else if (name == "bellyRub") {
    ok = b.bellyRub();
  } else if (name == "celebrate") {
    b.celebrate();
  } else if (name == "chaseTail") {
    ok = b.doTrick(Trick::chaseTail);
  } else if (name == "playDead") {
    ok = b.doTrick(Trick::playDead);
  } else if (name == "highFive") {
    ok = b.doTrick(Trick::highFive);
  } else {
    usage(("unknown action: " + name).c_str());
  }
  std::printf("%s  -- %s%s\n", clock(now).c_str(), name.c_str(), ok ? "" : " (refused)");
}

}  // namespace

int main(int argc, char** argv) {
  double minutes = 10, track = 600, length = 60, height = 46, fps = 30;
  uint64_t seed = 1;
  bool quiet = false;
  std::vector<SignalWindow> windows;
  std::vector<Action> actions;
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    // Advances the loop's own i, so the value isn't read again as an option. In "--minutes
    // --quiet" the second word is taken as the value, and number refuses it.
    auto value = [&]() -> const char* {
      if (i + 1 >= argc) usage(("missing value after " + arg).c_str());
      return argv[++i];
    };
    if (arg == "--minutes") {
      minutes = number(value(), "bad --minutes");
    } else if (arg == "--seed") {
      // Read as a double, so a fraction is cut off: 7.9 seeds with 7.
      seed = uint64_t(number(value(), "bad --seed"));
    } else if (arg == "--track") {
      track = number(value(), "bad --track");
    } else if (arg == "--length") {
      length = number(value(), "bad --length");
    } else if (arg == "--height") {
      height = number(value(), "bad --height");
    } else if (arg == "--fps") {
      fps = number(value(), "bad --fps");
    } else if (arg == "--signal") {
      windows.push_back(parseSignal(value()));
    } else if (arg == "--do") {
      actions.push_back(parseAction(value()));
    } else if (arg == "--quiet") {
      quiet = true;
    } else {
      usage(("unknown option: " + arg).c_str());
    }
  }
  // A zero fps would make dt infinite. Zero minutes is allowed: it prints the starting state and
  // an empty table.
  if (!(fps > 0) || !(minutes >= 0)) usage("--fps must be above 0 and --minutes not negative");

  platform::SystemRandom random(seed);
  PetBrain brain(std::nullopt, track);
  const double dt = 1 / fps;
  const double end = minutes * 60;
  std::map<PetState, double> timeIn;
  std::map<PetState, int> entries;
  double dropAt = INFINITY;  // when a picked-up pet is put down
  std::vector<bool> actionDone(actions.size(), false);
  PetSignals previousSignals;

  std::printf("%s  %s\n", clock(0).c_str(), describe(brain).c_str());
  // The starting state counts as entered, though no change led to it.
  entries[brain.state] = 1;
  const long frames = std::lround(end * fps);
  for (long frame = 0; frame < frames; ++frame) {
    // Computed from the frame number rather than by adding dt up, so rounding errors don't pile up
    // over a long run.
    const double now = frame * dt;
    // Built afresh for each frame, so a signal goes off by itself once its window has passed.
    PetSignals input;
    for (const SignalWindow& w : windows) {
      // The end is exclusive: windows 0-2 and 2-5 of one signal join without a gap. Where windows
      // of one signal overlap, it is simply on.
      if (now >= w.from * 60 && now < w.to * 60) input.*(w.field) = true;
    }
    if (!(input == previousSignals)) {
      std::string on;
      for (const auto& [name, field] : signalFields()) {
        if (input.*field) on += (on.empty() ? "" : ", ") + name;
      }
      std::printf("%s  -- signals: %s\n", clock(now).c_str(), on.empty() ? "none" : on.c_str());
      previousSignals = input;
    }
    // Taken before the actions and the drop, so that an entry they cause is reported apart from
    // one caused by the step.
    const PetBrain beforeActions = brain;
    for (std::size_t a = 0; a < actions.size(); ++a) {
      // An action's minute may fall between frames, so it runs on the first frame at or after it:
      // at 30 fps, minute 0.001 (0.06 s) runs on frame 2, at 0.067 s. The flag keeps it from
      // running again on later frames.
      if (!actionDone[a] && now >= actions[a].at * 60) {
        actionDone[a] = true;
        act(brain, actions[a].name, length, height, random, dropAt, now);
      }
    }
    if (now >= dropAt) {
      // Cleared so that the drop happens once per pickup.
      dropAt = INFINITY;
      brain.drop(brain.position, 120);
      std::printf("%s  -- dropped from 120\n", clock(now).c_str());
    }
    // A smaller elapsed reveals a state that was started again, which comparing states alone would
    // miss. Several actions in one frame count as a single entry, for the state they end in.
    if (brain.state != beforeActions.state || brain.elapsed < beforeActions.elapsed) {
      ++entries[brain.state];
      if (!quiet) std::printf("%s  %s\n", clock(now).c_str(), describe(brain).c_str());
    }

    // A second copy, taken after the actions, so the checks below see just what the step changed.
    const PetBrain before = brain;
    brain.step(dt, input, random);
    // The whole frame is credited to the state it began in, even if the step leaves that state.
    timeIn[before.state] += dt;
    // A state that carries on is expected to gain the full dt, so a smaller gain means it was
    // entered anew: 4.0 s falling back to 0 counts. This depends on how step advances elapsed; if
    // it added less than dt, ordinary frames would be reported as entries.
    const bool entered = brain.state != before.state || brain.elapsed < before.elapsed + dt;
    if (entered) {
      ++entries[brain.state];
      // Stamped with the end of the frame, since the step has already moved the brain on by dt.
      if (!quiet) std::printf("%s  %s\n", clock(now + dt).c_str(), describe(brain).c_str());
    }
    if (brain.bonks != before.bonks && !quiet) {
      std::printf("%s  -- bonk!\n", clock(now + dt).c_str());
    }
  }

  std::printf("\nTime in each state over %.1f minutes:\n", minutes);
  // Lists the states in which at least one frame began, in the order of their enum values. A state
  // entered by the very last step has no time yet and is left out unless it had some earlier.
  for (const auto& [state, seconds] : timeIn) {
    std::printf("  %-15s %8.1f s  %5.1f %%  entered %d times\n",
                toString(state).toStdString().c_str(), seconds, end > 0 ? 100 * seconds / end : 0.0,
                entries[state]);
  }
  return 0;
}
