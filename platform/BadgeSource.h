#pragma once
// Other applications' dock state: which of them ask for the user's attention and what badge their
// dock icons show.
#include <QString>
#include <optional>
#include <vector>

namespace kibblet::platform {

// One running application, or one of its windows, as the desktop sees it right now.
struct AppBadgeState {
  // The application's id (its desktop-file id where known); empty when it has none. This
  // application's own windows carry kApplicationId.
  QString bundleID;
  // An ordinary application the user sees on the dock or taskbar.
  bool isRegular = false;
  // It asks for attention (its dock icon bounces).
  bool wantsAttention = false;
  // The badge on its dock icon, if any.
  std::optional<QString> badgeLabel;

  bool operator==(const AppBadgeState&) const = default;
};

class BadgeSource {
 public:
  virtual ~BadgeSource() = default;
  // Every running application in the desktop's order; one application may appear more than once.
  virtual std::vector<AppBadgeState> applications() = 0;

  // The session's launcher entries and X windows, opened on first use.
  static BadgeSource& session();
};

}  // namespace kibblet::platform
