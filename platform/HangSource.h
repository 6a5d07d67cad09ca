#pragma once
// Whether other applications still answer the desktop.
#include <QString>
#include <vector>

namespace kibblet::platform {

// One running application, or one of its windows, as the desktop sees it right now.
struct AppResponsiveness {
  // The application's id; empty when it has none. kApplicationId for this application.
  QString bundleID;
  // An ordinary application the user sees on the dock or taskbar.
  bool isRegular = false;
  // It has stopped answering.
  bool isUnresponsive = false;

  bool operator==(const AppResponsiveness&) const = default;
};

class HangSource {
 public:
  virtual ~HangSource() = default;
  // Every running application in the desktop's order; one application may appear more than once.
  virtual std::vector<AppResponsiveness> applications() = 0;

  // The X session's client windows, opened on first use.
  static HangSource& session();
};

}  // namespace kibblet::platform
