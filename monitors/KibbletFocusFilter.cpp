/*
 * Provides the filter's display text and its suggested form, and passes its switch on to a
 * FocusMode.
 */
#include "monitors/KibbletFocusFilter.h"

#include "monitors/FocusMode.h"

namespace kibblet {

QString KibbletFocusFilter::displayTitle() const {
  return curlsUp ? QStringLiteral("Pet curls up quietly")
                 : QStringLiteral("Pet carries on as usual");
}

std::vector<KibbletFocusFilter> KibbletFocusFilter::suggestedFocusFilters() {
  return {KibbletFocusFilter{.curlsUp = true}};
}

// A run with the switch off matters too: it clears the flag an earlier run set.
void KibbletFocusFilter::perform(FocusMode& focus) const {
  focus.setFilterSaysOn(curlsUp);
  if (curlsUp) focus.setIsFilterSetUp(true);
}

}  // namespace kibblet
