#pragma once
// Where the built-in resources (the corgi's sprite sheet among them) are found. The application's
// come compiled in; tests point a bundle at a folder of their own, or at none.
#include <QString>
#include <optional>

namespace kibblet {

struct Bundle {
  // The folder that holds the resources, if the bundle has one.
  std::optional<QString> resourceFolder;

  // The first folder of the shared resource locator (":/kibblet" for the compiled-in
  // resources), when it is one; no folder when none are linked in or the locator is emptied.
  static Bundle main();
};

}  // namespace kibblet
