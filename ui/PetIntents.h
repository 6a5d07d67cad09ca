#pragma once
// The six intents through which the pet is looked after and the focus timer run from outside the
// application, and the shortcuts that publish them. Care intents raise a request counter by one
// (the Dock stage decides how a pet answers); the focus intents start or stop the shared focus
// timer. No intent checks a setting, and none touches a pet.
#include <QString>
#include <QStringList>
#include <cstdint>
#include <variant>
#include <vector>

#include "core/RequestCounters.h"
#include "monitors/FocusTimer.h"

namespace kibblet {

// What the intents act on.
struct IntentTargets {
  Treats& treats;
  BallThrows& ballThrows;
  Baths& baths;
  ButterflyCalls& butterflyCalls;
  FocusTimer& focusTimer;

  // The shared counters and the shared focus timer.
  static IntentTargets shared();
};

// A whole-number parameter of an intent.
struct IntentParameter {
  QString title;
  int64_t defaultValue = 0;
  int64_t lowerBound = 0;  // inclusive
  int64_t upperBound = 0;  // inclusive

  bool accepts(int64_t value) const { return value >= lowerBound && value <= upperBound; }
};

struct GiveTreatIntent {
  static QString title() { return QStringLiteral("Give a Treat"); }
  void perform(IntentTargets& targets) const { targets.treats.increment(); }
};

struct ThrowBallIntent {
  static QString title() { return QStringLiteral("Throw a Ball"); }
  void perform(IntentTargets& targets) const { targets.ballThrows.increment(); }
};

struct GiveBathIntent {
  static QString title() { return QStringLiteral("Give a Bath"); }
  void perform(IntentTargets& targets) const { targets.baths.increment(); }
};

struct CallButterflyIntent {
  static QString title() { return QStringLiteral("Call a Butterfly"); }
  void perform(IntentTargets& targets) const { targets.butterflyCalls.increment(); }
};

struct StartFocusSessionIntent {
  static QString title() { return QStringLiteral("Start a Focus Session"); }
  // "Minutes": 25 unless chosen, from 1 to 180.
  static const IntentParameter& minutesParameter();
  // "Start a " + minutes + "-minute focus session".
  static QString parameterSummary(const QString& minutes);

  int64_t minutes = minutesParameter().defaultValue;

  QString parameterSummary() const { return parameterSummary(QString::number(minutes)); }
  // Replaces a running session. A length outside the parameter's range starts nothing.
  void perform(IntentTargets& targets) const { targets.focusTimer.start(minutes); }
};

struct StopFocusSessionIntent {
  static QString title() { return QStringLiteral("Stop the Focus Session"); }
  // Ends the running session without counting it; without one, nothing changes.
  void perform(IntentTargets& targets) const { targets.focusTimer.stop(); }
};

using PetIntent =
    std::variant<GiveTreatIntent, ThrowBallIntent, GiveBathIntent, CallButterflyIntent,
                 StartFocusSessionIntent, StopFocusSessionIntent>;

QString title(const PetIntent& intent);
void perform(const PetIntent& intent, IntentTargets& targets);

// A spoken or typed phrase: text around the application's name.
struct ShortcutPhrase {
  QString beforeName;
  QString afterName;

  QString text(const QString& appName) const { return beforeName + appName + afterName; }
};

struct AppShortcut {
  PetIntent intent;
  std::vector<ShortcutPhrase> phrases;
  QString shortTitle;
  QString systemImageName;
};

struct KibbletShortcuts {
  // The name that stands in the phrases.
  static QString appName() { return QStringLiteral("Kibblet"); }
  // The six shortcuts: treat, ball, bath, butterfly, focus start (25 minutes), focus stop.
  static std::vector<AppShortcut> appShortcuts();
};

}  // namespace kibblet
