#pragma once
// The application's Focus filter: one switch, "Curl Up Quietly", that a Focus can carry so the
// pet keeps quiet while that Focus is on. What the filter says lands in FocusMode's filter input.
//
// The Linux desktop has no Focus filters: nothing offers, attaches or runs this one, and there is
// never a current filter. Its texts stay here for the places that describe it.
#include <QString>
#include <optional>
#include <vector>

namespace kibblet {

class FocusMode;

struct KibbletFocusFilter {
  // The switch: keep the pet quiet while the Focus is on.
  bool curlsUp = false;

  static QString title() { return QStringLiteral("Keep Kibblet Quiet"); }
  static QString description() {
    return QStringLiteral(
        "Your pet curls up quietly while this Focus is on: no sounds, bubbles or reactions until "
        "it ends.");
  }
  static QString curlsUpTitle() { return QStringLiteral("Curl Up Quietly"); }

  // How an instance shows itself: "Pet curls up quietly" or "Pet carries on as usual".
  QString displayTitle() const;

  // The filter offered for any Focus: the switch on.
  static std::vector<KibbletFocusFilter> suggestedFocusFilters();

  // The filter in force for the current Focus, when the desktop can say; never on Linux.
  static std::optional<KibbletFocusFilter> current() { return std::nullopt; }

  // What a run of the filter does, on the main thread: stores the switch as the filter input and,
  // when it is on, marks the filter as set up (which is never undone).
  void perform(FocusMode& focus) const;

  bool operator==(const KibbletFocusFilter&) const = default;
};

}  // namespace kibblet
