/*
 * Carries out a chosen intent on the counters or the focus timer, and lists the phrases that
 * publish each intent. title() and perform() visit the variant and forward to the alternative it
 * holds. An alternative added to PetIntent must therefore offer both members, or these calls stop
 * compiling.
 */
#include "ui/PetIntents.h"

namespace kibblet {

IntentTargets IntentTargets::shared() {
  return {Treats::shared(), BallThrows::shared(), Baths::shared(), ButterflyCalls::shared(),
          FocusTimer::shared()};
}

// Built on the first call and kept until the program ends, so the returned reference stays valid.
// A new StartFocusSessionIntent takes its default length from here too.
const IntentParameter& StartFocusSessionIntent::minutesParameter() {
  static const IntentParameter parameter{QStringLiteral("Minutes"), 25, FocusTimer::kMinMinutes,
                                         FocusTimer::kMaxMinutes};
  return parameter;
}

QString StartFocusSessionIntent::parameterSummary(const QString& minutes) {
  return QStringLiteral("Start a ") + minutes + QStringLiteral("-minute focus session");
}

QString title(const PetIntent& intent) {
  return std::visit([](const auto& i) { return i.title(); }, intent);
}

void perform(const PetIntent& intent, IntentTargets& targets) {
  std::visit([&targets](const auto& i) { i.perform(targets); }, intent);
}

// Each phrase is split where the name goes: with "Kibblet", the treat's two read "Give my pet a
// treat in Kibblet" and "Kibblet treat".
std::vector<AppShortcut> KibbletShortcuts::appShortcuts() {
  return {
      {GiveTreatIntent{},
       {{QStringLiteral("Give my pet a treat in "), {}}, {{}, QStringLiteral(" treat")}},
       QStringLiteral("Give a Treat"),
       QStringLiteral("fork.knife")},
      {ThrowBallIntent{},
       {{QStringLiteral("Throw a ball in "), {}}, {QStringLiteral("Play fetch in "), {}}},
       QStringLiteral("Throw a Ball"),
       QStringLiteral("tennisball.fill")},
      {GiveBathIntent{},
       {{QStringLiteral("Give my pet a bath in "), {}}},
       QStringLiteral("Give a Bath"),
       QStringLiteral("bathtub.fill")},
      {CallButterflyIntent{},
       {{QStringLiteral("Call a butterfly in "), {}}},
       QStringLiteral("Call a Butterfly"),
       QStringLiteral("ladybug.fill")},
      {StartFocusSessionIntent{},
       {{QStringLiteral("Start a focus session in "), {}},
        {QStringLiteral("Start focusing in "), {}}},
       QStringLiteral("Start Focusing"),
       QStringLiteral("timer")},
      {StopFocusSessionIntent{},
       {{QStringLiteral("Stop the focus session in "), {}}},
       QStringLiteral("Stop Focusing"),
       QStringLiteral("stop.circle")},
  };
}

}  // namespace kibblet
