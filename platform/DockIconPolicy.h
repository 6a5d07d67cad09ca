#pragma once
// Whether Kibblet's windows show in the taskbar and pager (the "regular" policy, with the
// application icon) or not ("accessory"). Windows already open follow a change at once, and
// every window opened later follows the current policy.
namespace kibblet::platform {

class DockIconPolicy {
 public:
  enum class Policy { regular, accessory };

  // The application's policy; needs a QGuiApplication. Starts regular.
  static DockIconPolicy& application();

  Policy policy() const { return policy_; }
  // Applies `policy` to every window of the application.
  void setPolicy(Policy policy);
  // Brings the application's front window forward and asks for the focus.
  void activate();

 private:
  DockIconPolicy();
  Policy policy_ = Policy::regular;
};

}  // namespace kibblet::platform
