#pragma once
// What a screen reader finds in the widget: the widget itself, a link to the Happiness Meter, and
// in it the hearts row ("Happiness 82 percent"), the texts and the buttons named by their titles.
// The pet's picture is left out.

namespace kibblet {

// Lets Qt's accessibility find the above for every PetWidgetView. Safe to call more than once.
void installPetWidgetAccessibility();

}  // namespace kibblet
