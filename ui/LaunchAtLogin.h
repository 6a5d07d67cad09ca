#pragma once
// The "Launch at login" switch as a small state machine over the login item: what the switch
// shows, the item's status and the error of the last failed change. The switch shows the real
// state whenever the tab is shown (refresh), so an entry removed outside Kibblet shows as off.
#include <QString>
#include <optional>

#include "platform/LoginItemService.h"

namespace kibblet {

class LaunchAtLogin {
 public:
  static constexpr const char* kApprovalDetail =
      "Approve Kibblet in System Settings \u203a General \u203a Login Items.";

  // Reads the status once.
  explicit LaunchAtLogin(platform::LoginItemService& item);

  // What the switch shows.
  bool isOn() const { return isOn_; }
  platform::LoginItemStatus status() const { return status_; }
  // The text of the last failed change, until a change succeeds.
  const std::optional<QString>& error() const { return error_; }
  // The approval text while the item waits for approval.
  std::optional<QString> detail() const;

  // Reads the real state again: the switch and the status follow it.
  void refresh();
  // The user switched to `wish`. Nothing happens when the item already is so; else it is
  // registered or unregistered, and on a failure the error is kept and the switch returns to
  // the real state. The status is read again in both cases.
  void apply(bool wish);

 private:
  platform::LoginItemService& item_;
  bool isOn_ = false;
  platform::LoginItemStatus status_ = platform::LoginItemStatus::notRegistered;
  std::optional<QString> error_;
};

}  // namespace kibblet
